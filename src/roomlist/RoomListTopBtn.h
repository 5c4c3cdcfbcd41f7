/*
 * Declares a heading button that remembers its sort state; the three SetBtnState methods also
 * update the arrow, through one helper.
 */
#pragma once

#include "engine/widgets/Button.h"

/// A column's heading, with an arrow for the order in which it is sorted.
class RoomListTopBtn : public engine::Button {
public:
    // Up is 101 and Down 102, following on from None.
    enum class MENU_BTN_ICON_STATE_TYPE { None = 100, Up, Down };

    bool init(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {});

    void SetBtnText(std::string text);
    void SetBtnStateUp() { showState(MENU_BTN_ICON_STATE_TYPE::Up, true); }
    void SetBtnStateDown() { showState(MENU_BTN_ICON_STATE_TYPE::Down, true); }
    // Hides the arrow but records Up, not None, so GetIconState returns Up afterwards.
    void SetBtnStateNormal() { showState(MENU_BTN_ICON_STATE_TYPE::Up, false); }
    // Changes the recorded state alone; the arrow keeps its look.
    void SetIconState(MENU_BTN_ICON_STATE_TYPE state) { m_state = state; }
    MENU_BTN_ICON_STATE_TYPE GetIconState() const { return m_state; }

private:
    void showState(MENU_BTN_ICON_STATE_TYPE state, bool withArrow);

    MENU_BTN_ICON_STATE_TYPE m_state = MENU_BTN_ICON_STATE_TYPE::None;
    engine::Label* m_label = nullptr;
    engine::Sprite* m_arrow = nullptr;
};
