#pragma once

#include "data/records/BankRecords.h"
#include "engine/core/Shared.h"

/// What the bank's last answer said; all its dialogs share it.
struct BankState {
    bool hasPwd = false;
    /// In hand.
    std::int64_t chips = 0;
    std::int64_t deposit = 0;

    void take(const BankIndexData& balances) {
        chips = balances.chips;
        deposit = balances.deposit;
    }
};

inline BankState& bankState() {
    return engine::shared<BankState>();
}
