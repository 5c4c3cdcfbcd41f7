#include "ui/dialogs/NumberSelectorView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/widgets/ActionHelp.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Size kPanelSize{340, 340};
constexpr int kViewTag = 9101;
constexpr int kHighest = 9;
constexpr float kCountdownSeconds = 9.5f;
constexpr float kGrowSeconds = 0.22f;
constexpr float kSettleSeconds = 0.18f;
constexpr float kSettleDistance = 8;
constexpr float kCloseSeconds = 0.2f;

ActionPtr shrinkAway(float scale) {
    return act::spawn(act::scaleTo(kCloseSeconds, scale), act::fadeOut(0.15f));
}

} // namespace

bool NumberSelectorView::init() {
    ModelDlgBase::init();
    setName("numberSelector");
    m_panel = container->add(create<Node>(),
                             {.at = container->size().center(), .anchor = anchor::center, .size = kPanelSize});
    addPassButton();
    addNumberButtons();
    addRing();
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
    const float top = kPanelSize.height - m_choices.front()->height() / 2;
    const std::tuple<int, Vec2, float> places[] = {
        {5, {275, 112}, 120}, {6, {275, 228}, 60}, {7, {170, top}, 0}, {8, {65, 228}, -60}, {9, {65, 112}, -120}};
    for (const auto& [number, position, angle] : places) {
        const auto label = [n = number](int look) { return fmt::format("room_selector_bt_lb_{}_{}.png", n, look); };
        auto* button =
            create<ButtonEx>("room_selector_bt_back2.png", "room_selector_bt_back1.png", "room_selector_bt_back3.png");
        addChoice(button, number, position, angle, {label(1), label(2), label(number == kHighest ? 2 : 3)});
    }
    m_choices.back()->setTouchAreaScale(0.9f, 0.9f);
}

void NumberSelectorView::addChoice(ButtonEx* button, int value, Vec2 position, float angle,
                                   const std::array<std::string, 3>& labels) {
    const std::array looks{button->normalLook(), button->pressedLook(), button->disabledLook()};
    for (std::size_t i = 0; i < looks.size(); ++i)
        looks[i]->add(create<Sprite>(labels[i]), {.at = looks[i]->size().center()})->setRotation(-angle);
    button->setRotation(angle);
    button->setCallBack([this, value] { close(value); });
    m_choices.push_back(m_panel->add(button, {.at = position, .tag = value, .name = fmt::format("choice{}", value)}));
}

void NumberSelectorView::addRing() {
    m_ringBack = container->add(create<Sprite>("room_selector_counter_back.png"), {.at = container->size().center()});
    m_ring = m_ringBack->add(create<Progress>("room_selector_counter.png"),
                             {.at = m_ringBack->size().center(), .tag = 100, .hidden = true});
    m_ring->setColor(colors::green);
    m_ring->setReversed(true);
    m_ring->setPercent(100);
}

void NumberSelectorView::show(int lowest, bool passAllowed, float elapsedSeconds) {
    runningScene()->add(this,
                        {.at = size().center(), .anchor = anchor::center, .z = zOrder::dialog + 1, .tag = kViewTag});
    enableChoices([](int) { return false; });
    m_panel->setScale(0.167f);
    m_panel->run(act::scaleTo(kGrowSeconds, 1));
    for (ButtonEx* button : m_choices) {
        const Vec2 inwards = kPanelSize.center() - button->position();
        button->run(act::sequence(act::delay(kGrowSeconds),
                                  act::moveBy(kSettleSeconds, inwards * (kSettleDistance / inwards.length()))));
    }

    timers().once(kGrowSeconds + kSettleSeconds, [=, this] {
        m_ring->setVisible(true);
        m_ring->run(ActionHelp::makeProgressAction(m_ring, kCountdownSeconds, elapsedSeconds));
        enableChoices([&](int value) { return value == kPassed ? passAllowed : value >= lowest; });
    });
    timers().once(kCountdownSeconds - elapsedSeconds, [this] {
        destroy();
        events().raise(kNumberChosen, kTimedOut);
    });
}

void NumberSelectorView::enableChoices(const std::function<bool(int value)>& isAllowed) {
    for (ButtonEx* button : m_choices)
        button->setEnabled(isAllowed(button->tag()), true);
}

void NumberSelectorView::close(std::optional<int> answer) {
    if (std::exchange(m_closing, true))
        return;
    timers().cancelAll();
    enableChoices([](int) { return false; });
    m_ring->stopAllActions();
    m_panel->run(shrinkAway(0.166f));
    m_ringBack->run(shrinkAway(0.9f));
    run(act::after(kCloseSeconds, [this, answer] {
        removeFromParent();
        if (answer)
            events().raise(kNumberChosen, *answer);
    }));
}
