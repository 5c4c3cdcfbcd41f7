/*
 * Carries a face and its seat as JSON; writing goes through the static encode(), as the inherited
 * one just returns false.
 */
#pragma once

#include "data/records/JsonInterface.h"

/// An advanced face shown at a seat.
struct AdvancedEmotionMsg : JsonInterface {
    std::int32_t seatId = -1;
    std::int32_t faceId = -1;

    static std::string encode(std::int32_t seatId, std::int32_t faceId);
    bool encode(engine::JsonText&) const override { return false; }
    bool decode(std::string_view text) { return decode(engine::Json::parse(text)); }
    bool decode(const engine::Json& json) override;
};
