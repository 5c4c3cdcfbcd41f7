/*
 * Draws a check box with a text beside it, whose picture and colour follow the pressed and
 * selected states through updateLook.
 */
#include "roomlist/RoomSelectBtn.h"

#include "app/Tr.h"
#include "engine/core/Notify.h"

using namespace engine;

bool RoomSelectBtn::init(int id, const std::string& text, bool rich, std::function<void(RoomSelectBtn&)> action) {
    constexpr float kHeight = 40;
    constexpr float kGap = 24;
    m_id = id;
    m_picturePrefix = rich ? "rich_check_box_" : "single_check_box_";
    m_box = add(create<Sprite>(), {.at = {0, kHeight / 2}, .anchor = anchor::left});
    m_label = add(create<Label>(text, localFont(), 24), {.anchor = anchor::left});
    updateLook();
    // The box gets its width from the picture that updateLook has just set, so the text can be
    // placed after that call and not before.
    m_label->setPosition({m_box->width() + kGap, kHeight / 2});
    setAnchor(anchor::bottomLeft);
    setSize({m_label->boundingBox().maxX(), kHeight});
    setOnClick([this, action = std::move(action)] { notify(action, *this); });
    return true;
}

void RoomSelectBtn::SetBtnSelect(bool selected) {
    m_selected = selected;
    updateLook();
}

void RoomSelectBtn::updateLook() {
    // Pressed wins over selected: a selected box shows the down picture while it is held.
    m_box->setPicture(m_picturePrefix + (isPressed() ? "down.png" : m_selected ? "select.png" : "normal.png"));
    m_label->setColor(isPressed() ? colors::white : m_selected ? Color(255, 238, 55) : Color(146, 152, 165));
}
