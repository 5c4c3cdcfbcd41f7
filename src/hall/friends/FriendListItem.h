/*
 * Declares a list row that holds one friend's record and a delete button which the surrounding
 * list can show or hide. The row also answers for that friend's user id.
 */
#pragma once

#include "data/records/SocialRecords.h"
#include "engine/widgets/Button.h"
#include "hall/messages/DeletableListView.h"
#include "hall/rank/TraceCallback.h"

#include <optional>

/// One friend in the list. A tap opens the friend's card on the owner.
class FriendListItem : public engine::Button, public DeletableRow {
public:
    bool init(float width, int index, Node* owner, const MyFriend& player);

    std::int32_t userId() const { return m_friend.userId; }
    void setTraceCallback(TraceCallback callback) { m_traceCallback = std::move(callback); }
    // The callback goes straight to the button and no copy stays here. m_deleteButton starts out
    // null, so it must be set before this is called.
    void setDeleteItemCallback(std::function<void()> callback) { m_deleteButton->setOnClick(std::move(callback)); }

    void ShowDeleteBtn() override;
    void HideDeleteBtn() override;
    void setCtrlEnable(bool enabled) override { setEnabled(enabled); }
    void setStripe(int index) override;

private:
    void addNameAndMoney();
    void CreatePlayerStatus();
    void openCard(Node& owner);

    MyFriend m_friend;
    TraceCallback m_traceCallback;
    Node* m_content = nullptr;
    engine::Button* m_deleteButton = nullptr;
    std::optional<DeleteSlide> m_deleteMode;
};
