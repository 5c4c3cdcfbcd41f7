#pragma once

#include "server/World.h"

namespace server {

/// What a person has won at the tables on one day, and on the day before.
struct DailyWinnings {
    static constexpr auto kName = "dailyWinnings";

    std::int64_t day = 0;
    std::int64_t chips = 0;
    std::int64_t dayBefore = 0;

    static void fields(auto& m, auto& io) { io("day", m.day)("chips", m.chips)("dayBefore", m.dayBefore); }
};

/// The chips that the player has won at the tables on a day: today (0 days ago) or yesterday (1). Bots play only in
/// company, so their days are made up.
std::int64_t wonAtTables(const World& world, Player& player, int daysAgo = 0);

} // namespace server
