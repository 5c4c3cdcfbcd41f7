#pragma once

#include "data/records/JsonInterface.h"

/// One prop that an activity awards, and how many.
struct CommomAward : JsonInterface {
    /// Chips, coins, a VIP card, an expression card and so on; see `ActionMaker::showAward`.
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int64_t amount = 0;

    bool decode(const engine::Json& json) override;
};
