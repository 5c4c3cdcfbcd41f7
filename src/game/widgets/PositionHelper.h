#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// Where the cards of the discard pool and of the four meld areas stand on this screen.
class PositionHelper {
public:
    PositionHelper();

    float poolLeft() const { return m_window.width / 2 - m_areaWidth; }
    /// Of one position's meld area, which is half of the pool's.
    float areaWidth() const { return m_areaWidth; }

    std::vector<engine::Vec2> makePoolCardsPosition(int count) const;
    /// The slots of a meld of `count` cards, which is number `row` of the `total` melds of the position `area`.
    std::vector<engine::Vec2> makeCheckoutPokerPosition(int area, int row, int count, int total) const;

private:
    engine::Vec2 areaOrigin(int area) const;

    engine::Size m_window;
    float m_areaWidth = 286;
    /// From this many cards on, a meld is squeezed.
    int m_rowCapacity = 4;
};
