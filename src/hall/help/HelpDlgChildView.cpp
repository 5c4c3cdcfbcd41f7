/*
 * Puts a column of titles beside a stack of lists, one per title, that share the same place with
 * one shown at a time. Choosing a title passes its index to showListViewByIndex, and getListView
 * checks the range for the calls that take an index.
 */
#include "hall/help/HelpDlgChildView.h"

#include "ui/widgets/ListViewX.h"
#include "ui/widgets/RightTabView.h"

using namespace engine;

namespace {

constexpr float kColumnWidth = 285;

} // namespace

bool HelpDlgChildView::init(Size size, const std::vector<std::string>& titles) {
    setSize(size);
    auto* column = add(create<RightTabView>("dlgbg-d-008.png", Rect(12, 12, 2, 2), Size(kColumnWidth, size.height),
                                            static_cast<int>(titles.size())),
                       {.z = 2});
    column->setItemsTitle(titles);
    column->setBounceEnabled(false);
    column->setLayoutCallback([this](int index) { showListViewByIndex(index); });
    // m_lists is still empty only for the first list, so that one starts visible and the others
    // hidden.
    while (m_lists.size() < titles.size())
        m_lists.push_back(place(create<ListViewX>(listSize()), m_lists.empty()));
    return true;
}

Size HelpDlgChildView::listSize() const {
    return size() - Size(kColumnWidth, 0);
}

ListView* HelpDlgChildView::place(ListView* list, bool shown) {
    list->setItemMargin(0);
    return add(list, {.at = {width(), 0}, .anchor = anchor::bottomRight, .z = 1, .hidden = !shown});
}

ListView* HelpDlgChildView::getListView(int index) const {
    return index >= 0 && index < std::ssize(m_lists) ? m_lists[index] : nullptr;
}

void HelpDlgChildView::pushItemToListView(Node* row, int index) {
    if (ListView* list = getListView(index); list && row)
        list->addItem(row);
}

void HelpDlgChildView::replaceListView(ListView* list, int index) {
    if (ListView* earlier = getListView(index)) {
        // The new list takes over the visibility of the earlier one, but not its rows, so rows
        // belong in it after the exchange.
        m_lists[index] = place(list, earlier->isVisible());
        earlier->removeFromParent();
    }
}

void HelpDlgChildView::showListViewByIndex(int index) {
    // An index out of range gives null, which equals no list, so the right side goes blank.
    for (ListView* list : m_lists)
        list->setVisible(list == getListView(index));
}
