#include "ui/widgets/NumberRollerView.h"

#include "app/PlayAudioHelper.h"
#include "engine/actions/Actions.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kCountTag = 1;
constexpr float kGap = 2;

std::string digitPicture(char digit) {
    return fmt::format("room_check_roller_{}.png", digit);
}

} // namespace

bool NumberRollerView::init(int largest) {
    setAnchor(anchor::center);
    m_digits.resize(std::to_string(std::max(largest, 0)).size());
    for (Sprite*& digit : m_digits)
        digit = add(create<Sprite>(digitPicture('0')), {.anchor = anchor::left, .hidden = true});
    m_addSign = add(create<Sprite>("room_check_roller_add.png"), {.anchor = anchor::left});
    return true;
}

void NumberRollerView::show(float seconds, int target, int start) {
    stopAction(kCountTag);
    start = std::max(start, 0);
    showValue(start);
    if (target <= start)
        return;
    // Not a timer, which could count only one step a frame.
    const auto count = [this, start, steps = static_cast<double>(target - start)](float progress) {
        if (const int value = start + static_cast<int>(steps * progress); value != m_current)
            showValue(value);
    };
    run(act::tween(seconds, 0, 1, count), kCountTag);
}

void NumberRollerView::showValue(int value) {
    m_current = value;
    std::string text = std::to_string(value);
    if (text.size() > m_digits.size())
        text.assign(m_digits.size(), '9');

    Size extent;
    for (std::size_t place = 0; place < m_digits.size(); ++place) {
        Sprite& digit = *m_digits[place];
        digit.setVisible(place < text.size());
        if (!digit.isVisible())
            continue;
        digit.setPicture(digitPicture(text[place]));
        digit.setX(extent.width);
        extent = {extent.width + digit.width() + kGap, std::max(extent.height, digit.height())};
    }
    m_addSign->setX(extent.width);
    for (Node* sign : children())
        sign->setY(extent.height / 2);
    setSize(extent + Size(m_addSign->width(), 0));
    playEffect("audio/ani_roundRoller.ogg");
}
