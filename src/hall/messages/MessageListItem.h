#pragma once

#include "data/records/MessageData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "hall/messages/DeletableListView.h"

#include <optional>

struct HttpResponseData;

/// One message, with its time or with a button: to claim its award, see its prize, or make friends with its sender.
class MessageListItem : public engine::Layout, public DeletableRow {
public:
    bool init(float width, int index);

    void SetMsgItemData(const MessageData& message);
    void SetMsgHasRead() { m_badge->setVisible(false); }
    /// Runs as the row asks the server to delete its message.
    void setDeleteItemCallback(std::function<void()> callback) { m_onDelete = std::move(callback); }

    void ShowDeleteBtn() override;
    void HideDeleteBtn() override;
    void setCtrlEnable(bool enabled) override { setEnabled(enabled); }
    void setStripe(int index) override;

private:
    void addIconAndBadge();
    void addTextsAndButton();
    void addDeleteButton();
    void showIcon();
    /// The time shows in place of a button without a caption.
    void offerAction(const char* captionKey);
    const char* actionCaptionKey() const;
    bool hasAward() const { return m_message.award != 0 && m_message.awardUntaken; }
    /// Whether a reply about that message still concerns this row.
    bool shows(std::int32_t messageId) const { return isRunning() && m_message.id == messageId; }

    void onAction();
    void ReceiveAward();
    void onAwardReply(const HttpResponseData& reply);
    void AddFriend();
    void deleteMessage();

    MessageData m_message;
    std::function<void()> m_onDelete;
    engine::NineSlice* m_stripe = nullptr;
    Node* m_content = nullptr;
    Node* m_badge = nullptr;
    engine::Label* m_text = nullptr;
    engine::Label* m_time = nullptr;
    engine::Button* m_actionButton = nullptr;
    engine::Button* m_deleteButton = nullptr;
    std::optional<DeleteSlide> m_deleteMode;
};
