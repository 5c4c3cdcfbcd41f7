/*
 * Lays out a pot, digit cells and commas from left to right, then fits the widget's width to them.
 * Each cell holds a rolling column that is registered with the base class.
 */
#include "ui/widgets/ThreeChipRoller.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kPadding = 10;
constexpr float kGap = 3;

} // namespace

bool ThreeChipRoller::init(int count) {
    if (count < 1)
        return false;
    const Size board = picture("roller_total_bg.png").size();
    float right = kPadding;
    const auto append = [&](Node* node) {
        // Each part starts where the last one ended plus the gap.
        right += add(node, {.at = {right, board.height / 2}, .anchor = anchor::left})->width() + kGap;
    };

    auto* pot = create<Sprite>("roller_pot_bg.png");
    pot->add(create<Sprite>("roller_pot.png"), {.at = pot->size().center()});
    append(pot);
    for (int left = count; left > 0; --left) {
        append(makeCell());
        // Seven digits get commas after the first and the fourth, as in 1,234,567; the last digit
        // gets none.
        if (left > 1 && left % 3 == 1)
            append(create<Sprite>("roller_comma.png"));
    }

    // Takes back the gap after the last part.
    setSize({right - kGap + kPadding, board.height});
    setBackground("roller_total_bg.png");
    setEnableFirstCharForNumber(true);
    setEnableFirstCharRolling(true);
    return true;
}

Node* ThreeChipRoller::makeCell() {
    std::vector<std::string> digits;
    for (int digit = 0; digit <= 9; ++digit)
        digits.push_back(fmt::format("roller_char_{}.png", digit));
    auto* cell = create<Sprite>("roller_char_bg.png");
    cell->setClip(Clip::Rectangle);
    auto* column = create<RollerItemImage>(cell->size(), std::move(digits));
    // The cell does the clipping, as the column is set off from its centre.
    column->setClip(Clip::None);
    addColumn(cell->add(column, {.at = cell->size().center() - Vec2(0, RollerItemImage::kLift)}));
    return cell;
}
