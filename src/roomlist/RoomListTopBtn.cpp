/*
 * Draws a heading as a label with a sort arrow beside it. The arrow's place follows from the
 * label's, so texts are changed through SetBtnText.
 */
#include "roomlist/RoomListTopBtn.h"

#include "app/Tr.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

bool RoomListTopBtn::init(const std::string& normal, const std::string& selected, const std::string& disabled) {
    Button::init(normal, selected, disabled);
    m_label = add(create<Label>("", localFont(), 24, Color(106, 160, 207)), {.tag = 1});
    m_arrow = add(create<Sprite>("room_hall_list_menu_btn_arrow_down.png"), {.tag = 0, .hidden = true});
    SetBtnText(" ");
    return true;
}

void RoomListTopBtn::SetBtnText(std::string text) {
    m_label->setText(std::move(text));
    m_label->setPosition(size().center());
    // Must follow the label's move: a right edge at 130 puts the arrow at 140.
    m_arrow->setPosition({m_label->boundingBox().maxX() + 10, height() / 2});
}

void RoomListTopBtn::showState(MENU_BTN_ICON_STATE_TYPE state, bool withArrow) {
    m_state = state;
    m_arrow->setVisible(withArrow);
    // One picture serves both orders, turned over for Up.
    m_arrow->setFlippedY(state == MENU_BTN_ICON_STATE_TYPE::Up);
}
