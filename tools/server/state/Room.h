#pragma once

#include <cstdint>

namespace server {

/// A stake at which tables of either mode are opened.
struct Room {
    std::int64_t blind = 0;
    /// The tab of the room list, from 1.
    std::uint8_t group = 1;
    /// Picks the entry's art, 1 to 4.
    std::uint8_t level = 1;
    /// The chips that a player needs, and the most they may have; 0 for no upper limit.
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t faceCost = 0;
    std::int64_t propCost = 0;

    bool isOutgrownBy(std::int64_t chips) const { return max != 0 && chips > max; }

    static void fields(auto& m, auto& io) {
        io("blind", m.blind)("group", m.group)("level", m.level)("min", m.min)("max", m.max);
        io("faceCost", m.faceCost)("propCost", m.propCost);
    }
};

} // namespace server
