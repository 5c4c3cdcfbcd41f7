#pragma once

#include "server/state/Player.h"

namespace server {

/// One prize that a person won at the lucky wheel.
struct WheelWin {
    int reward = 0;
    std::int64_t time = 0;

    static void fields(auto& m, auto& io) { io("reward", m.reward)("time", m.time); }
};

/// A person's spins of the lucky wheel, saved with the player.
struct WheelSpins {
    static constexpr auto kName = "wheel";
    /// The prizes that the latest wins come in the ticker.
    static constexpr std::size_t kWinsKept = 5;

    std::int64_t day = 0;
    int freeUsed = 0;
    /// Of the spins that purchases gave.
    int boughtUsed = 0;
    /// The dialog type of a prize that still waits for the winner's contact, or 0.
    int awaitingContact = 0;
    std::vector<WheelWin> wins;
    /// The rewards that the next spins give, in this order, before chance decides again; tests set it.
    std::vector<int> riggedRewards;

    static void fields(auto& m, auto& io) {
        io("day", m.day)("freeUsed", m.freeUsed)("boughtUsed", m.boughtUsed)("awaitingContact", m.awaitingContact);
        io("wins", m.wins)("riggedRewards", m.riggedRewards);
    }
};

} // namespace server
