/*
 * Declares a mailbox dialog with two pages, whose requests and single pending deletion are tracked
 * by flags.
 */
#pragma once

#include "hall/messages/MailboxDlg.h"
#include "hall/messages/MessagePage.h"
#include "hall/rank/TraceCallback.h"

class FriendListItem;
class RequestFriendsItem;
struct FriendListPage;
struct MyFriend;

/// The player's friends under an invitation on one tab, and the interaction messages on the other.
class FriendDlg : public MailboxDlg {
public:
    // Handed to each row as it is added, so it has to be set before the first friends arrive.
    TraceCallback traceCallback;

    bool init();

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Done shows no tip, which is why closing the dialog uses it too. The other two differ only in
    // their tip.
    enum class Deletion { Done, NoAnswer, Refused };

    void createMyFriendPage();
    void OnTopTabChangeHandler(int tab) override;
    void ShowItemDeleteBtn(bool show) override;

    void RequestMyFriendsListData();
    void showFriends(const FriendListPage& page);
    void addFriendRow(const MyFriend& player);
    void RequestInteractMsgData();
    void showMessages(const HttpResponseData& reply);

    void DeleteItemcallback(FriendListItem& row);
    void requestDeleteFriend(std::int32_t userId);
    void requestDelFriendComplete(Deletion outcome);

    Node* m_friendsPage = nullptr;
    RequestFriendsItem* m_invitation = nullptr;
    DeletableListView* m_list = nullptr;
    Node* m_noFriends = nullptr;
    MessagePage* m_messagePage = nullptr;
    // True from a request for friends until its reply; further requests are ignored meanwhile.
    bool m_isLoading = false;
    // True while a deletion waits for its outcome. Whatever ends the wait clears it.
    bool m_isDeleting = false;
};
