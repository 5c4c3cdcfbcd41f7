#pragma once

#include "activity/center/ActivitData.h"

/// The answer to claiming an activity's award: the activity as it now stands, and what the award gave.
struct ActivityAwardClaim : JsonInterface {
    /// A prop, gift, recharge card or goods of the award. Each list names its caption by a key of its own.
    struct Prize : JsonInterface {
        /// A 64-bit JSON integer; -1 when there is none.
        std::int64_t id = -1;
        std::string desc;
        std::string title;
        std::string cardNumber;
        std::string imageUrl;

        bool decode(const engine::Json& json) override;
    };

    /// What the award gave, in the answer's lists.
    struct Award {
        std::optional<std::int64_t> chips;
        std::vector<Prize> props;
        std::vector<Prize> gifts;
        std::vector<Prize> cards;
        std::vector<Prize> goods;
    };

    std::optional<ActivitData> status;
    /// Absent when the answer has no award to present.
    std::optional<Award> award;

    bool decode(const engine::Json& json) override;
};
