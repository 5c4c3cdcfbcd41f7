#pragma once

#include "server/World.h"

namespace server {

/// A person's games towards the daily activity; it starts again each day, as new.
struct DailyGames {
    static constexpr auto kName = "dailyGames";

    std::int64_t day = 0;
    int games = 0;
    bool claimed = false;
    bool seen = false;

    static void fields(auto& m, auto& io) { io("day", m.day)("games", m.games)("claimed", m.claimed)("seen", m.seen); }
};

/// Today's record.
DailyGames& gamesOf(const World& world, Player& player);

} // namespace server
