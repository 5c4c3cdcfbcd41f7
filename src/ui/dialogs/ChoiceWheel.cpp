/*
 * Builds a wheel of answer buttons about a countdown ring, and runs its opening and its timeout. A
 * subclass calls `addWheel` first, because `addChoice` hangs the buttons on `m_wheel`, and then
 * `open`, which leaves the buttons disabled. In this class only `enableChoices` turns them on
 * again, and the ring stays hidden until `startRing`.
 */
#include "ui/dialogs/ChoiceWheel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/widgets/ActionHelp.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.22f;

} // namespace

void ChoiceWheel::addWheel(Size size) {
    const Vec2 middle = container->size().center();
    m_wheel = container->add(create<Node>(), {.at = middle, .anchor = anchor::center, .size = size});
    m_ringBack = container->add(create<Sprite>("room_selector_counter_back.png"), {.at = middle});
    m_ring = m_ringBack->add(create<Progress>("room_selector_counter.png"),
                             {.at = m_ringBack->size().center(), .tag = 100, .hidden = true});
    m_ring->setColor(colors::green);
    m_ring->setReversed(true);
    m_ring->setPercent(100);
}

void ChoiceWheel::addChoice(ButtonEx* button, int value, Vec2 position, float angle,
                            const std::array<std::string, 3>& labels) {
    const std::array looks{button->normalLook(), button->pressedLook(), button->disabledLook()};
    // Each label is turned back by the angle its button is turned: 90 and -90 leave the text at 0.
    for (std::size_t i = 0; i < looks.size(); ++i)
        looks[i]->add(create<Sprite>(labels[i]), {.at = looks[i]->size().center()})->setRotation(-angle);
    button->setRotation(angle);
    button->setCallBack([this, value] { onChosen(value); });
    m_choices.push_back(m_wheel->add(button, {.at = position, .tag = value, .name = fmt::format("choice{}", value)}));
}

void ChoiceWheel::open(int tag, float settleDistance, float elapsedSeconds, Event<int> answer) {
    runningScene()->add(this, {.at = size().center(), .anchor = anchor::center, .z = zOrder::dialog + 1, .tag = tag});
    m_wheel->setScale(0.167f);
    m_wheel->run(act::scaleTo(kGrowSeconds, 1));
    for (ButtonEx* button : m_choices) {
        const float angle = radians(button->rotation());
        // At rotation 0 this is (0, -settleDistance), straight down; at 90 it is (-settleDistance,
        // 0), to the left.
        const Vec2 inwards = Vec2(std::sin(angle), std::cos(angle)) * -settleDistance;
        button->setEnabled(false);
        // The move waits until the wheel has its full size, and then takes 0.4 - 0.22 = 0.18
        // seconds.
        button->run(act::sequence(act::delay(kGrowSeconds), act::moveBy(kOpenSeconds - kGrowSeconds, inwards)));
    }
    // Time already spent comes off the countdown: with 2 seconds elapsed, 7.5 remain.
    timers().once(kCountdownSeconds - elapsedSeconds, [this, answer] {
        destroy();
        events().raise(answer, kTimedOut);
    });
}

void ChoiceWheel::startRing(float elapsedSeconds) {
    m_ring->setVisible(true);
    m_ring->run(ActionHelp::makeProgressAction(m_ring, kCountdownSeconds, elapsedSeconds));
}

void ChoiceWheel::enableChoices(const std::function<bool(int value)>& isAllowed, bool changeLook) {
    for (ButtonEx* button : m_choices)
        button->setEnabled(isAllowed(button->tag()), changeLook);
}
