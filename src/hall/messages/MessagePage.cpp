/*
 * Lists the messages of one type and reuses its rows from one load to the next. SetMsgData filters
 * the messages, fits the number of rows to them and then refills the rows in order.
 */
#include "hall/messages/MessagePage.h"

#include "app/Tr.h"
#include "hall/messages/MessageListItem.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool MessagePage::init(Size size, int messageType) {
    Layout::init(size);
    m_messageType = messageType;
    m_list = add(create<DeletableListView>(size), {.name = "messages"});
    m_emptyLabel =
        add(makeLabel(tr("message.no_message_label"), 28, {89, 98, 123}), {.at = size.center(), .hidden = true});
    return true;
}

// Takes a copy, because it erases the other types while the caller passes the same list to further
// pages.
bool MessagePage::SetMsgData(std::vector<MessageData> messages) {
    std::erase_if(messages, [this](const MessageData& message) { return message.type != m_messageType; });
    m_emptyLabel->setVisible(messages.empty());
    m_list->setVisible(!messages.empty());
    // A row that is on its way out would take another message with it.
    if (isItemSlideRemoving())
        resizeList(0);
    resizeList(static_cast<int>(messages.size()));
    // The list was just resized to the number of messages, so the iterator stays in step with the
    // rows.
    for (auto message = messages.begin(); MessageListItem * row : m_list->rows<MessageListItem>())
        row->SetMsgItemData(*message++);
    m_list->scrollToStart();
    return std::ranges::any_of(messages, &MessageData::unread);
}

void MessagePage::resizeList(int rowCount) {
    // Removing from the end keeps the remaining stripes right: going from 5 rows to 3 drops index
    // 4, then 3.
    while (m_list->itemCount() > rowCount)
        m_list->removeItem(m_list->itemCount() - 1);
    while (m_list->itemCount() < rowCount) {
        auto* row = m_list->addItem(create<MessageListItem>(width(), m_list->itemCount()));
        // The row holds this callback itself, so the captured row pointer is valid whenever it
        // runs.
        row->setDeleteItemCallback([this, row] { m_list->slideOut(*row); });
    }
}

void MessagePage::SetMsgHasRead() {
    for (MessageListItem* row : m_list->rows<MessageListItem>())
        row->SetMsgHasRead();
}
