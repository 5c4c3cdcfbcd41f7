#pragma once

#include "engine/scene/Node.h"

#include <array>

/// Where the cards of the four hands stand at the new-ways table, before and after a draw.
class TraySlots {
public:
    static constexpr int kPositions = 4;

    struct Slot {
        engine::Vec2 at;
        float rotation = 0;
    };
    using Row = std::vector<Slot>;

    TraySlots() = default;
    /// Reads them from the tray's layout, for hands of 7 or 10 cards.
    TraySlots(engine::Node& layout, int handSize);

    const Row& normal(int position) const { return m_normal.at(position); }
    const Row& plusOne(int position) const { return m_plusOne.at(position); }
    const Row& forHand(int position, std::size_t count) const {
        return count > normal(position).size() ? plusOne(position) : normal(position);
    }
    Slot middle(int position) const { return normal(position)[normal(position).size() / 2]; }

private:
    std::array<Row, kPositions> m_normal;
    std::array<Row, kPositions> m_plusOne;
};
