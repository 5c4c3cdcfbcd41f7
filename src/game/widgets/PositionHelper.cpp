/*
 * Works out slots from the window's size and the screen's shape: the constructor picks the area
 * width and squeeze limit, and both makers measure from them. Slots come back in card order, and a
 * count of 0 gives an empty list.
 */
#include "game/widgets/PositionHelper.h"

#include "app/DeviceResolution.h"
#include "engine/render/Display.h"

using namespace engine;

PositionHelper::PositionHelper() : m_window(visibleSize()) {
    const DeviceResolutionType shape = GetDeviceResolutionType();
    if (shape <= DeviceResolutionType::Ratio3x2) {
        m_areaWidth = shape == DeviceResolutionType::Ratio3x2 ? 325 : 369;
        m_rowCapacity = 5;
    }
}

std::vector<Vec2> PositionHelper::makePoolCardsPosition(int count) const {
    // More cards stand closer: 14 at 35 span 455 points from first to last, 15 at 25 only 350.
    const int step = count < 10 ? 50 : count < 15 ? 35 : count < 20 ? 25 : 17;
    std::vector<Vec2> slots;
    for (int i = 0; i < count; ++i)
        slots.emplace_back(poolLeft() + 135 + i * step, 393);
    return slots;
}

std::vector<Vec2> PositionHelper::makeCheckoutPokerPosition(int area, int row, int count, int total) const {
    constexpr int kColumns = 3;
    constexpr int kAreaHeight = 160;
    constexpr int kStep = 18;
    const int lines = std::max(3, (total + kColumns - 1) / kColumns);
    const float columnWidth = (m_areaWidth - 20) / kColumns;
    const Vec2 first =
        areaOrigin(area) + Vec2(row % kColumns * columnWidth + kStep, row / kColumns * (-kAreaHeight / lines) - 20);
    // The second card always stands 18 after the first; only later ones are squeezed. With a width
    // of 286 and 4 cards the step is 40.67 / 3, cut to 13, so the slots lie at 0, 18, 31 and 44.
    // The limit is at least 4, so count - 1 can't be 0 here.
    const int laterStep = count < m_rowCapacity ? kStep : static_cast<int>((columnWidth - 48) / (count - 1));

    std::vector<Vec2> slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(first + Vec2(i == 0 ? 0 : kStep + (i - 1) * laterStep, 0));
    return slots;
}

// Area 0 is lower left, 1 upper left, 2 upper right, and any other value lower right.
Vec2 PositionHelper::areaOrigin(int area) const {
    const bool isLeft = area == 0 || area == 1;
    const bool isUpper = area == 1 || area == 2;
    return {(isLeft ? poolLeft() : m_window.width / 2) + 10, m_window.height - (isUpper ? 35 : 295)};
}
