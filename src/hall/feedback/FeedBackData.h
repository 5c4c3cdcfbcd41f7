#pragma once

#include "data/records/JsonFields.h"

/// A message of the player to the support, with its answer if one has come.
struct FeedBackData : JsonInterface {
    std::int32_t feedbackType = 0;
    std::string feedbackTime;
    std::int32_t recordType = 0;
    std::string content;
    std::string answer;
    std::string answerTime;

    bool decode(const engine::Json& json) override {
        JsonFields(json)
            .text("feedback_type", feedbackType)
            .text("feedback_time", feedbackTime)
            .text("record_type", recordType)
            .text("content", content)
            .text("recontent", answer)
            .text("retime", answerTime);
        return true;
    }
};
