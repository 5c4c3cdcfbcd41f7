#pragma once

#include "engine/widgets/Menu.h"
#include "ui/widgets/ClickCallback.h"

/// A menu item that each click checks or unchecks. Any of its nodes may be null.
class CheckBoxMenuItemSprite : public engine::MenuItemSprite {
public:
    bool init(Node* normal, Node* selected, Node* checkMark, ClickCallback onChecked = {},
              ClickCallback onUnchecked = {});

    void setCallbackChecked(ClickCallback callback) { m_checkedCallback = std::move(callback); }
    void setCallbackUnChecked(ClickCallback callback) { m_uncheckedCallback = std::move(callback); }

    bool isChecked() const { return m_checked; }
    /// Neither calls back.
    void check();
    void uncheck();

    void selected() override;
    void unselected() override;

protected:
    void onClick() override;
    /// Shows the first of these that is not null, and no other.
    virtual void showFirstOf(std::initializer_list<Node*> looks);
    Node* addMark(Node* mark);
    Node* checkMark() const { return m_checkMark; }

private:
    ClickCallback m_checkedCallback;
    ClickCallback m_uncheckedCallback;
    Node* m_checkMark = nullptr;
    bool m_checked = false;
};

/// A check box with a look of its own for being pressed while checked.
class CheckBoxButton : public CheckBoxMenuItemSprite {
public:
    bool init(Node* normal, Node* selected, Node* checkMark, Node* pressedMark, ClickCallback onChecked = {},
              ClickCallback onUnchecked = {});

    void selected() override;

protected:
    void showFirstOf(std::initializer_list<Node*> looks) override;

private:
    Node* m_pressedMark = nullptr;
};
