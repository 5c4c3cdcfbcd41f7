/*
 * Lays out a pass button and five numbers on a wheel, and raises the player's pick as an event.
 * The choices stay disabled until the opening is over, and are disabled again as soon as closing
 * starts. A pick and destroy both go through close, which raises the event only when it was given
 * an answer.
 */
#include "ui/dialogs/NumberSelectorView.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Size kPanelSize{340, 340};
constexpr int kViewTag = 9101;
constexpr int kHighest = 9;
constexpr float kSettleDistance = 8;
constexpr float kCloseSeconds = 0.2f;

ActionPtr shrinkAway(float scale) {
    return act::spawn(act::scaleTo(kCloseSeconds, scale), act::fadeOut(0.15f));
}

} // namespace

bool NumberSelectorView::init() {
    ModelDlgBase::init();
    setName("numberSelector");
    addWheel(kPanelSize);
    addPassButton();
    addNumberButtons();
    return true;
}

void NumberSelectorView::addPassButton() {
    const std::string dimmed = "room_selector_bt_pass2.png";
    const std::string dimmedLabel = "room_selector_bt_pass_label2.png";
    auto* button = create<ButtonEx>("room_selector_bt_pass.png", dimmed, dimmed);
    addChoice(button, kPassed, {kPanelSize.width / 2, button->height() / 2}, 180,
              {"room_selector_bt_pass_label.png", dimmedLabel, dimmedLabel});
}

void NumberSelectorView::addNumberButtons() {
    // Needs the pass button to be among the choices already, hence the order in init.
    const float top = kPanelSize.height - m_choices.front()->height() / 2;
    const std::tuple<int, Vec2, float> places[] = {
        {5, {275, 112}, 120}, {6, {275, 228}, 60}, {7, {170, top}, 0}, {8, {65, 228}, -60}, {9, {65, 112}, -120}};
    for (const auto& [number, position, angle] : places) {
        const auto label = [n = number](int look) { return fmt::format("room_selector_bt_lb_{}_{}.png", n, look); };
        auto* button =
            create<ButtonEx>("room_selector_bt_back2.png", "room_selector_bt_back1.png", "room_selector_bt_back3.png");
        // The 9 shows its second look again in the third place.
        addChoice(button, number, position, angle, {label(1), label(2), label(number == kHighest ? 2 : 3)});
    }
    m_choices.back()->setTouchAreaScale(0.9f, 0.9f);
}

void NumberSelectorView::show(int lowest, bool passAllowed, float elapsedSeconds) {
    open(kViewTag, kSettleDistance, elapsedSeconds, kNumberChosen);
    enableChoices([](int) { return false; }, true);
    // Waits out the opening, so that the ring and the touches start together. With lowest 7 and no
    // pass, only 7, 8 and 9 are enabled.
    timers().once(kOpenSeconds, [=, this] {
        startRing(elapsedSeconds);
        enableChoices([&](int value) { return value == kPassed ? passAllowed : value >= lowest; }, true);
    });
}

void NumberSelectorView::close(std::optional<int> answer) {
    if (std::exchange(m_closing, true))
        return;
    // Otherwise, in a close during the opening, the timer could still start the ring and enable
    // the choices again.
    timers().cancelAll();
    enableChoices([](int) { return false; }, true);
    m_ring->stopAllActions();
    m_wheel->run(shrinkAway(0.166f));
    m_ringBack->run(shrinkAway(0.9f));
    // Waits as long as the shrinking takes; the fade, at 0.15 seconds, is over sooner.
    run(act::after(kCloseSeconds, [this, answer] {
        removeFromParent();
        if (answer)
            events().raise(kNumberChosen, *answer);
    }));
}
