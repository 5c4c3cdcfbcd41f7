/*
 * Stacks three nine-slices that fill the box and shows its state by toggling their visibility. The
 * height changes either through a tagged tween, whose values arrive in onTween, or at once on
 * closing; both ways end in setFrameHeight.
 */
#include "ui/widgets/UserInfoNewsExpandButton.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Size kCollapsedSize{351, 52};
constexpr const char* kHeightKey = "size.height";
constexpr int kResizeTag = 0;

} // namespace

bool UserInfoNewsExpandButton::init() {
    Layout::init(kCollapsedSize);
    CreateBoxFrame();
    return true;
}

void UserInfoNewsExpandButton::CreateBoxFrame() {
    const auto addLook = [this](const char* name, const char* pictureName, bool hidden) {
        auto* look = add(create<NineSlice>(pictureName), {.name = name, .hidden = hidden});
        look->setPin(kFillParent);
        return look;
    };
    m_normal = addLook("NORMAL", "user_info_message_background.png", false);
    m_pressed = addLook("DOWN", "user_info_message_background_down.png", true);
    m_selected = addLook("SELECT", "user_info_message_background.png", true);
}

void UserInfoNewsExpandButton::restyle(std::string_view look, const std::string& pictureName, const Rect& insets) {
    require<NineSlice>(look)->init(pictureName, size(), insets);
}

void UserInfoNewsExpandButton::SetSelected(bool selected) {
    m_pressed->setVisible(false);
    m_selected->setVisible(selected);
    // Selecting leaves the normal look as it was: still shown after init, but hidden after
    // SetDown. Deselecting always brings it back.
    if (!selected)
        m_normal->setVisible(true);
}

void UserInfoNewsExpandButton::SetDown() {
    m_pressed->setVisible(true);
    m_selected->setVisible(false);
    m_normal->setVisible(false);
}

void UserInfoNewsExpandButton::resize(float from, float to, std::function<void()> done) {
    // The callback is part of the tagged sequence, so stopping a running one also drops its
    // pending callback.
    stopAction(kResizeTag);
    run(act::sequence(act::tween(0.2f, kHeightKey, from, to), act::call(std::move(done))), kResizeTag);
}

void UserInfoNewsExpandButton::CloseButton() {
    // Without this, a running tween would set the height again on its next step.
    stopAction(kResizeTag);
    setFrameHeight(kCollapsedSize.height);
}

void UserInfoNewsExpandButton::onTween(std::string_view key, float value) {
    if (key == kHeightKey)
        setFrameHeight(value);
}

void UserInfoNewsExpandButton::setFrameHeight(float height) {
    // Anchored at its top left, the box keeps its top edge and grows downwards.
    setAnchor(anchor::topLeft);
    setSize({width(), height});
}
