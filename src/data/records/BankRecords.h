#pragma once

#include "data/records/StoreRecords.h"

/// The state of the chip bank.
struct BankIndexData : JsonInterface {
    /// In hand.
    std::int64_t chips = 0;
    std::int64_t deposit = 0;
    /// The player has never used the bank.
    bool isFirst = false;

    bool decode(const engine::Json& json) override;
};

/// The discounted chips offered to a player who has run out.
struct BankruptcyData : JsonInterface {
    /// The store has goods whose discount is counting down.
    static constexpr std::int32_t kCountingDown = 3;

    std::int32_t state = 0;
    /// Seconds that the offer has left.
    std::int32_t time = -1;
    bool isFirstPay = false;
    /// One offer for each pay channel.
    std::vector<StoreChipData> list;

    bool decode(const engine::Json& json) override;
    bool isCountingDown() const { return state == kCountingDown && time > 0; }
};
