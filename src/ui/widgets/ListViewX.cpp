/*
 * Turns the touches that ListView accepts into events of a row. Each handler lets the base class
 * act first and then passes a phase to itemSelected, which updates the click state before it
 * informs the listener or, without one, handleListItemClicked.
 */
#include "ui/widgets/ListViewX.h"

#include "ui/widgets/ListItem.h"

#include <algorithm>

using namespace engine;

bool ListViewX::init(Size size) {
    setBounce(true);
    setItemMargin(4);
    return ListView::init(size);
}

bool ListViewX::onTouchBegan(const Touch& touch) {
    if (!ListView::onTouchBegan(touch))
        return false;
    const auto row = std::ranges::find_if(items(), [&](const Node* each) { return each->containsWorld(touch.start); });
    m_isClick = m_isOnRow = row != items().end();
    if (m_isOnRow)
        m_selectedRow = row->get();
    itemSelected(TouchPhase::Began, touch);
    return true;
}

void ListViewX::onTouchMoved(const Touch& touch) {
    ListView::onTouchMoved(touch);
    itemSelected(TouchPhase::Moved, touch);
}

void ListViewX::onTouchEnded(const Touch& touch) {
    ListView::onTouchEnded(touch);
    // Lifting the finger off the row, or losing the row meanwhile, ends the touch as Cancelled.
    const Node* row = selectedRow();
    itemSelected(row && row->containsWorld(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void ListViewX::onTouchCancelled(const Touch& touch) {
    ListView::onTouchCancelled(touch);
    itemSelected(TouchPhase::Cancelled, touch);
}

void ListViewX::itemSelected(TouchPhase phase, const Touch& touch) {
    if (!m_isOnRow)
        return;
    m_lastTouchPoint = touch.location;
    // A lost click is not regained: with a reach of 10, moving 12 away and back to 3 remains a
    // drag.
    if (phase == TouchPhase::Cancelled || (touch.location - touch.start).length() > m_clickReach)
        m_isClick = false;
    if (m_rowListener)
        notify(m_rowListener, phase);
    else if (phase == TouchPhase::Ended && m_isClick)
        handleListItemClicked();
}

void ListViewX::handleListItemClicked() {
    auto* clicked = selectedRow<ListItem>();
    if (!clicked)
        return;
    clicked->handleAction();
    // A click that folded its row, or hit one that cannot expand, leaves the others alone.
    if (!clicked->isOpen())
        return;
    for (int i = 0; i < itemCount(); ++i)
        if (auto* other = item<ListItem>(i); other && other != clicked)
            other->hideDetailInfo();
}
