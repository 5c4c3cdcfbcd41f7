#pragma once

#include "data/records/MessageData.h"
#include "engine/widgets/Layout.h"
#include "hall/messages/DeletableListView.h"

/// A scrolling list of the messages of one type.
class MessagePage : public engine::Layout {
public:
    bool init(engine::Size size, int messageType);

    /// Shows those that are of the page's type, and returns whether one of them is unread.
    bool SetMsgData(std::vector<MessageData> messages);
    void ShowItemDeleteBtn(bool show) { m_list->ShowItemDeleteBtn(show); }
    void SetMsgHasRead();
    bool isItemSlideRemoving() const { return m_list->isSliding(); }

private:
    void resizeList(int rowCount);

    int m_messageType = 0;
    DeletableListView* m_list = nullptr;
    Node* m_emptyLabel = nullptr;
};

template <int Type>
class MessagePageOf : public MessagePage {
public:
    bool init(engine::Size size) { return MessagePage::init(size, Type); }
};

using SystemMessagePage = MessagePageOf<MessageData::kSystem>;
using InteractiveMessagePage = MessagePageOf<MessageData::kInteraction>;
using FriendMessagePage = MessagePageOf<MessageData::kFriend>;
