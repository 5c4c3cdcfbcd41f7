#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Layout.h"

class ListViewX;
class UserInfoNewsExpandButton;

namespace engine {
class Label;
}

/// One line of news, as high as its text needs.
class DashBoardItem : public engine::Layout {
public:
    bool init(engine::Size size);
    void SetItemData(const std::string& text);

private:
    Node* m_icon = nullptr;
    engine::Label* m_label = nullptr;
};

/// A strip with the first line of news, which a tap opens downwards into the list of all lines.
class UserInfoNewsBox : public engine::Layer {
public:
    using StateCallback = std::function<void(bool expanded)>;

    bool init(engine::Size size, StateCallback onState);

    void SetData(const std::vector<std::string>& lines);
    void ExpandBox();
    void CloseBox();
    void CloseBoxNoAction();
    bool GetIsExpand() const { return m_expanded; }

    /// A touch elsewhere closes the box, and goes on to what it was meant for.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addFrame();
    void addList();
    void addStrip();
    void toggle() { m_expanded ? CloseBox() : ExpandBox(); }
    void OnThisTouchHandler(engine::TouchPhase phase);
    void OnNewsBoxTouchHandler(engine::TouchPhase phase);
    void showList(bool shown);
    /// The end of opening and of closing.
    void settle();

    StateCallback m_onState;
    bool m_expanded = false;
    UserInfoNewsExpandButton* m_frame = nullptr;
    Node* m_downArrow = nullptr;
    Node* m_upArrow = nullptr;
    ListViewX* m_list = nullptr;
    Node* m_icon = nullptr;
    engine::Label* m_firstLine = nullptr;
};
