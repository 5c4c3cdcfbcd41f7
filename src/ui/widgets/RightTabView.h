#pragma once

#include "engine/widgets/ListView.h"

/// An upright strip of tabs. The selected one reaches out to the right, towards its page.
class RightTabView : public engine::Node {
public:
    bool init(const std::string& backgroundImage = "dlgbg-d-008.png", const engine::Rect& capInsets = {12, 12, 2, 2},
              engine::Size size = {292, 458}, int tabCount = 3);

    engine::Node* getContentNode() const { return m_contentNode; }
    /// Tabs beyond the last title keep theirs.
    void setItemsTitle(const std::vector<std::string>& titles);
    /// Both count from the next change of look.
    void setSelectTitleColor(engine::Color color) { m_selectColor = color; }
    void setNormalTitleColor(engine::Color color) { m_normalColor = color; }
    void setLayoutCallback(std::function<void(int index)> callback) { m_callback = std::move(callback); }
    void setBounceEnabled(bool bounce) { m_list->setBounce(bounce); }

    /// A tab without a title, for `pushbackItemToListView`.
    engine::Layout* createTabItem(engine::Node* selectedLook, engine::Node* pressedLook, engine::Node* normalLook,
                                  engine::Size size);
    /// The first tab starts out selected.
    void pushbackItemToListView(engine::Layout* tab);
    Children getItems() const { return m_list->items(); }
    int getItemsSize() const { return m_list->itemCount(); }
    void removeAllItems() { m_list->removeAllItems(); }
    void removeLastItem() { m_list->removeItem(getItemsSize() - 1); }
    void removeItemByIndex(int index) { m_list->removeItem(index); }

    /// These change only that tab's look.
    void setSelectItem(engine::Node* tab) const;
    void setNormalItem(engine::Node* tab) const;

private:
    engine::Layout* createTitledTab();
    void onLayoutClickCallback(engine::Layout* tab, engine::TouchPhase phase);

    engine::Color m_selectColor = engine::colors::white;
    engine::Color m_normalColor{90, 73, 52};
    std::function<void(int)> m_callback;
    engine::Node* m_contentNode = nullptr;
    engine::ListView* m_list = nullptr;
};
