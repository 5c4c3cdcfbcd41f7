#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Layout.h"

class ListViewX;
class UserInfoNewsExpandButton;

/// An entry of a `ListSelectControl`: a picture whose name holds "dark", and which has a "light" twin.
class ListSelectItem : public engine::Layout {
public:
    bool init(engine::Size size, std::string imageName);

    void setSelected(bool selected) { m_back->setVisible(selected); }
    /// The picture that stands for the entry in the control's head.
    std::string lightImageName() const;

private:
    std::string m_imageName;
    engine::NineSlice* m_back = nullptr;
};

/// A drop-down chooser: the head shows the chosen entry, and a box below it lists the others.
class ListSelectControl : public engine::Layer {
public:
    /// The callback hears the chosen index each time the box has closed, changed or not.
    bool init(const std::vector<ListSelectItem*>& items, std::function<void(int index)> callback);

    /// Does not call back. An index without an entry changes nothing.
    void setSelectedIndex(int index);
    bool GetIsExpand() const { return m_isExpand; }
    void ExpandBox();
    void CloseBox();
    void CloseBoxNoAction();

    /// Any touch elsewhere closes the box, and goes on to what lies under it.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void CreateBoxBtn();
    void CreateSelectList();
    void updateSelectList();
    void OnThisTouchHandler(engine::TouchPhase phase);
    void OnNewsBoxTouchHandler(engine::TouchPhase phase);
    void toggle() { m_isExpand ? CloseBox() : ExpandBox(); }
    void BoxExpandDone();
    void BoxCloseDone();
    void showLookOf(bool open);
    float openHeight() const;
    float listHeight() const;

    std::vector<engine::RefPtr<ListSelectItem>> m_items;
    std::function<void(int)> m_callback;
    int m_selected = 0;
    bool m_isExpand = false;
    UserInfoNewsExpandButton* m_expandButton = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_arrow = nullptr;
    ListViewX* m_list = nullptr;
};
