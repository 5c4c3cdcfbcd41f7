/*
 * Stacks several looks on one menu item and shows at most one of them. A click flips the checked
 * flag, which picks the look, and then calls the callback for the new state. Pressing and
 * releasing pass lists of looks in order of preference to showFirstOf, so a missing node falls
 * back to the next. The button variant adds a fourth look and extends both steps.
 */
#include "ui/widgets/CheckBoxMenuItemSprite.h"

using namespace engine;

bool CheckBoxMenuItemSprite::init(Node* normal, Node* selected, Node* checkMark, ClickCallback onChecked,
                                  ClickCallback onUnchecked) {
    MenuItemSprite::init(normal, selected);
    m_checkMark = addMark(checkMark);
    setCallbackChecked(std::move(onChecked));
    setCallbackUnChecked(std::move(onUnchecked));
    uncheck();
    return true;
}

void CheckBoxMenuItemSprite::check() {
    m_checked = true;
    unselected();
}

void CheckBoxMenuItemSprite::uncheck() {
    m_checked = false;
    unselected();
}

void CheckBoxMenuItemSprite::selected() {
    showFirstOf({selectedImage(), normalImage(), m_checkMark});
}

void CheckBoxMenuItemSprite::unselected() {
    if (m_checked)
        showFirstOf({m_checkMark, selectedImage(), normalImage()});
    else
        showFirstOf({normalImage()});
}

void CheckBoxMenuItemSprite::onClick() {
    m_checked ? uncheck() : check();
    // The flag has already changed, so the callback reads the new state from isChecked.
    notify(m_checked ? m_checkedCallback : m_uncheckedCallback, this);
}

void CheckBoxMenuItemSprite::showFirstOf(std::initializer_list<Node*> looks) {
    for (Node* look : {normalImage(), selectedImage(), m_checkMark})
        if (look)
            look->setVisible(false);
    // A null pointer counts as false here, so the search skips missing nodes; if all are null,
    // nothing is shown.
    if (const auto first = std::ranges::find_if(looks, std::identity()); first != looks.end())
        (*first)->setVisible(true);
}

Node* CheckBoxMenuItemSprite::addMark(Node* mark) {
    return add(mark, {.at = size().center(), .anchor = anchor::center});
}

bool CheckBoxButton::init(Node* normal, Node* selected, Node* checkMark, Node* pressedMark, ClickCallback onChecked,
                          ClickCallback onUnchecked) {
    CheckBoxMenuItemSprite::init(normal, selected, checkMark, std::move(onChecked), std::move(onUnchecked));
    m_pressedMark = addMark(pressedMark);
    // The base init chose the look before this mark existed, so the choice is made again to hide
    // it.
    uncheck();
    return true;
}

void CheckBoxButton::selected() {
    if (isChecked())
        showFirstOf({m_pressedMark, selectedImage(), checkMark(), normalImage()});
    else
        CheckBoxMenuItemSprite::selected();
}

void CheckBoxButton::showFirstOf(std::initializer_list<Node*> looks) {
    // The base does not hide this mark. It must be hidden before the base call, which may be about
    // to show it.
    if (m_pressedMark)
        m_pressedMark->setVisible(false);
    CheckBoxMenuItemSprite::showFirstOf(looks);
}
