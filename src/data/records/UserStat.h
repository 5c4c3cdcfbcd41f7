#pragma once

#include "data/records/JsonInterface.h"

enum class UserStatType : std::int32_t { Day = 1, Week, Month, Quarter, Year };

/// A player's statistics over one period.
struct UserStat : JsonInterface {
    /// How often something happened at each stage of a hand.
    struct ByStage {
        std::uint32_t preFlop = 0;
        std::uint32_t flop = 0;
        std::uint32_t turn = 0;
        std::uint32_t river = 0;
        std::uint32_t showdown = 0;
    };

    UserStatType timeType = UserStatType::Day;
    std::uint32_t winRounds = 0;
    std::uint32_t lostRounds = 0;
    std::uint32_t allInWon = 0;
    std::uint32_t allInLost = 0;
    ByStage won;
    ByStage held;
    ByStage folded;
    std::uint32_t checks = 0;
    std::uint32_t folds = 0;
    std::uint32_t calls = 0;
    std::uint32_t raises = 0;

    bool decode(const engine::Json& json) override;
    void clear() { *this = {}; }
};

/// A player's achievements.
struct UserAch : JsonInterface {
    struct Entry {
        std::uint8_t obtained = 0;
        std::uint8_t awardTaken = 0;
    };

    std::vector<Entry> entries;

    /// Appends an entry for every achievement that there is.
    bool decode(const engine::Json& json) override;
    void clear() { entries.clear(); }
};
