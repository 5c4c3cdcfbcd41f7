/*
 * Lets the player pick one of four suits on a wheel and raises kColorChosen with the choice. The
 * buttons and the countdown ring start only when the wheel has opened. A choice removes the view
 * at once, while destroy() lets it shrink and fade; both first go through disableComponents().
 */
#include "game/table/ColorSelectorView.h"

#include "cards/PokerCard.h"
#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"

#include <fmt/format.h>

using namespace engine;

bool ColorSelectorView::init() {
    ChoiceWheel::init();
    setName("colorSelector");
    addWheel({310, 300});
    const std::tuple<POKERCOLOR, Vec2, float> places[] = {
        {kDiamond, {236, 69}, 135}, {kHeart, {236, 230}, 45}, {kSpade, {74, 226}, -45}, {kClub, {74, 74}, -135}};
    for (const auto& [color, position, angle] : places) {
        // The first look of a button shows sign 1, and the other two share sign 2.
        const auto sign = [letter = getColorType(color)](int look) {
            return fmt::format("room_selector_color_{}_{}.png", letter, look);
        };
        addChoice(
            create<ButtonEx>("room_selector_bt_back2.png", "room_selector_bt_back1.png", "room_selector_bt_back3.png"),
            color, position, angle, {sign(1), sign(2), sign(2)});
    }
    return true;
}

void ColorSelectorView::show(float elapsedSeconds) {
    constexpr int kViewTag = 9102;
    open(kViewTag, 10, elapsedSeconds, kColorChosen);
    m_ring->setVisible(true);
    timers().once(kOpenSeconds, [this, elapsedSeconds] {
        startRing(elapsedSeconds);
        enableChoices([](int) { return true; }, false);
    });
}

void ColorSelectorView::destroy() {
    disableComponents();
    m_wheel->run(act::scaleTo(tableTimes::kColorWheelShrink, 0.197f));
    // The delay lasts as long as the shrinking, so the fade begins when that ends.
    run(act::sequence(act::delay(tableTimes::kColorWheelShrink), act::fadeOut(tableTimes::kColorChooserFade),
                      act::remove()));
}

void ColorSelectorView::onChosen(int color) {
    disableComponents();
    removeFromParent();
    events().raise(kColorChosen, color);
}

void ColorSelectorView::disableComponents() {
    // Also drops the pending opening timer, which would otherwise enable the buttons again on a
    // view that is closing.
    timers().cancelAll();
    enableChoices([](int) { return false; }, false);
    m_ring->stopAllActions();
    m_ring->setVisible(false);
}
