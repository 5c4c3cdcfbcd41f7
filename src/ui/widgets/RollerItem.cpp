#include "ui/widgets/RollerItem.h"

#include "engine/actions/Actions.h"

#include <algorithm>

using namespace engine;

bool RollerItem::init(Size size) {
    setSize(size);
    setAnchor(anchor::center);
    setClip(Clip::Rectangle);
    m_strip = add(create<Node>());
    for (int slot = 0; slot < kSlots; ++slot)
        m_labels[slot] = m_strip->add(create<Label>(), {.at = size.at({0.5, slot - 0.5})});
    setCharFont(kDefaultFont, kDefaultFontSize, kDefaultColor);
    reset(kBlank);
    return true;
}

void RollerItem::setRollingChars(std::string chars) {
    m_rollingChars = std::move(chars);
    setShowChar(m_showChar);
    reset(charAt(0));
}

void RollerItem::setCharFont(const std::string& name, int size, Color color) {
    for (Label* each : m_labels)
        each->init(each->text(), name, static_cast<float>(size), color);
}

void RollerItem::setRollingRate(RollRate rate) {
    constexpr std::array kSecondsPerStep{0.04f, 0.08f, 0.12f};
    if (const auto index = static_cast<std::size_t>(rate); index < kSecondsPerStep.size())
        m_rollingRate = kSecondsPerStep[index];
}

void RollerItem::setShowChar(char character) {
    m_showChar = indexOf(character) >= 0 ? character : charAt(0);
}

char RollerItem::charAt(int index) const {
    return m_rollingChars.empty() ? ' ' : m_rollingChars[(index + m_rollingChars.size()) % m_rollingChars.size()];
}

int RollerItem::indexOf(char character) const {
    const auto found = m_rollingChars.find(character);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

void RollerItem::reset(char character) {
    m_strip->stopAllActions();
    m_strip->setY(0);
    m_stepsLeft = 0;
    moveWindowTo(std::max(indexOf(character), 0));
}

void RollerItem::runTo(char character) {
    const char target = character > 0 ? character : m_showChar;
    if (!canStart() || indexOf(target) < 0 || target == currentChar())
        return;
    m_showChar = target;
    const int cycle = static_cast<int>(m_rollingChars.size());
    m_stepsLeft = (cycle + indexOf(target) - indexOf(currentChar())) % cycle + 1;
    runRepeatRolling();
}

void RollerItem::runRolling(float duration, float delay) {
    if (!canStart())
        return;
    m_stepsLeft = std::max(static_cast<int>(duration / m_rollingRate), 1);
    if (delay > 0)
        m_strip->run(act::after(delay, [this] { runRepeatRolling(); }));
    else
        runRepeatRolling();
}

void RollerItem::runRepeatRolling() {
    if (--m_stepsLeft <= 0)
        return reset(m_showChar);
    moveWindowTo(m_index + 1);
    m_strip->setY(height());
    m_strip->run(act::sequence(act::moveTo(m_rollingRate, {}), act::call([this] { runRepeatRolling(); })));
}

void RollerItem::moveWindowTo(int index) {
    m_index = index;
    showInSlot(0, charAt(index - 1));
    showInSlot(1, charAt(index));
}

void RollerItem::showInSlot(int slot, char character) {
    m_labels[slot]->setText(std::string(1, character));
}

bool RollerItemImage::init(Size size, std::vector<std::string> imageNames) {
    RollerItem::init(size);
    m_imageNames = std::move(imageNames);
    for (int slot = 0; slot < kSlots; ++slot)
        m_images[slot] = strip()->add(create<Sprite>(), {.at = label(slot)->position() + Vec2(0, kLift), .z = 5});
    setRollingChars(std::string(kDigits).substr(0, m_imageNames.size()));
    return true;
}

void RollerItemImage::showInSlot(int slot, char character) {
    RollerItem::showInSlot(slot, character);
    const int digit = character - '0';
    const bool hasImage = digit >= 0 && digit < std::ssize(m_imageNames);
    label(slot)->setVisible(!hasImage);
    if (Sprite* image = m_images[slot]) {
        image->setPicture(hasImage ? m_imageNames[digit] : "");
        image->setScale(image->width() > width() ? width() / image->width() : 1);
    }
}
