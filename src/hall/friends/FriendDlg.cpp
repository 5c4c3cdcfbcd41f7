/*
 * Runs the friends tab and the messages tab of one mailbox. Shortly after it opens, two separate
 * requests fetch friends and messages, and each reply fills its own page. A deletion takes its row
 * out at once and then waits for an answer, a timeout or the dialog's exit, whichever comes first.
 * Request callbacks hold a reference to the dialog, so a late reply still finds it alive and
 * checks whether there is anything left to show.
 */
#include "hall/friends/FriendDlg.h"

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "data/PlayerInfoMgr.h"
#include "data/records/SocialRecords.h"
#include "hall/LobbyTimes.h"
#include "hall/friends/FriendListItem.h"
#include "hall/friends/LoadingFriendsTipsItem.h"
#include "hall/friends/RequestFriendsItem.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

enum Tab { kFriendsTab, kMessagesTab };

constexpr char kDeleteTimer[] = "query_del_friend_timer";
constexpr float kDeleteTimeoutSeconds = 5;

// Clears the friend flag in the stored profile and writes it back. A player without a stored
// profile is skipped.
void forgetFriendship(std::int32_t userId) {
    if (auto profile = PlayerInfoMgr::instance().getPlayerInfo(userId)) {
        profile->isFriend = false;
        PlayerInfoMgr::instance().setPlayerInfo(userId, *profile);
    }
}

} // namespace

bool FriendDlg::init() {
    MailboxDlg::init("friends.tab_tile_vector", 388);
    titleNode->add(create<Sprite>("friend_dlg_title.png"), {.at = titleSize.center() - Vec2(0, 10)});
    createMyFriendPage();
    m_messagePage = contentLayer->add(create<InteractiveMessagePage>(contentSize), {.hidden = true});
    return true;
}

void FriendDlg::createMyFriendPage() {
    m_friendsPage = contentLayer->add(create<Node>());
    m_invitation =
        m_friendsPage->add(create<RequestFriendsItem>(contentSize.width, currentUserId()),
                           {.at = contentSize.at(anchor::top), .anchor = anchor::top, .name = "REQUEST_ITEM"});
    // The list takes the height the invitation leaves, so the invitation has to be created first.
    m_list = m_friendsPage->add(create<DeletableListView>(contentSize - Size(0, m_invitation->height())),
                                {.name = "friends"});
    m_noFriends = m_friendsPage->add(makeLabel(tr("friends.no_friends_tips"), 24, {144, 129, 120}),
                                     {.at = m_list->boundingBox().center(), .name = "noFriends", .hidden = true});
}

void FriendDlg::onEnter() {
    MailboxDlg::onEnter();
    timers().once("show_loading_item_timer", lobbyTimes::kFriendsRequestDelaySeconds, [this] {
        RequestMyFriendsListData();
        RequestInteractMsgData();
    });
}

// Ends a pending deletion as Done, which stops the timer without a tip. An answer that comes later
// then shows no tip either.
void FriendDlg::onExit() {
    requestDelFriendComplete(Deletion::Done);
    MailboxDlg::onExit();
}

void FriendDlg::OnTopTabChangeHandler(int tab) {
    m_friendsPage->setVisible(tab == kFriendsTab);
    m_messagePage->setVisible(tab == kMessagesTab);
    // Opening a tab clears its mark.
    markTab(tab, false);
}

void FriendDlg::ShowItemDeleteBtn(bool show) {
    m_list->ShowItemDeleteBtn(show);
    m_messagePage->ShowItemDeleteBtn(show);
}

void FriendDlg::RequestMyFriendsListData() {
    // Sets the flag and reads its old value in one step, so a call during a running request does
    // nothing.
    if (std::exchange(m_isLoading, true))
        return;
    // Counted before the loading row is added, or that row would shift the start: with 20 rows
    // listed the request must say 20, not 21.
    const int listed = m_list->itemCount();
    const RefPtr<Node> loadingRow = m_list->addItem(create<LoadingFriendsTipsItem>(contentSize.width));
    callApi("GetFriend", "Friend", "getfriendlist", {{"start", listed}},
            [self = RefPtr(this), loadingRow](const HttpResponseData& reply) {
                // The flag and the loading row are cleared before the reply is looked at, so a
                // failed or dropped page doesn't block the next request.
                self->m_isLoading = false;
                loadingRow->removeFromParent();
                // The page is dropped if the dialog is closed or a row is still sliding out, so no
                // rows are added during the slide.
                if (const auto page = reply.record<FriendListPage>();
                    page && self->parent() && !self->m_list->isSliding())
                    self->showFriends(*page);
            });
}

// Adds only players not listed yet, so overlapping pages do no harm: with 7 and 9 listed, a page
// of 9, 12 and 12 adds 12 once.
void FriendDlg::showFriends(const FriendListPage& page) {
    std::set<std::int32_t> listed;
    for (const FriendListItem* row : m_list->rows<FriendListItem>())
        listed.insert(row->userId());
    for (const MyFriend& player : page.friends)
        if (listed.insert(player.userId).second)
            addFriendRow(player);
    // A page without an amount leaves the invitation as it was.
    if (page.inviteMoney)
        m_invitation->setInviteMoney(*page.inviteMoney);
    // Counts friend rows only, so other kinds of row don't hide the label for an empty list.
    m_noFriends->setVisible(m_list->rows<FriendListItem>().empty());
}

void FriendDlg::addFriendRow(const MyFriend& player) {
    // The count is read before the row goes in, so the first row gets index 0, from which it picks
    // its stripe.
    auto* row = m_list->addItem(create<FriendListItem>(contentSize.width, m_list->itemCount(), this, player));
    row->setTraceCallback(traceCallback);
    row->setDeleteItemCallback([this, row] { DeleteItemcallback(*row); });
    // A row that arrives during delete mode has to show its button like the rows already there.
    if (isInDeleteMode())
        row->ShowDeleteBtn();
}

void FriendDlg::RequestInteractMsgData() {
    requestMessages("GetMsgData", MessageData::kInteraction,
                    [self = RefPtr(this)](const HttpResponseData& reply) { self->showMessages(reply); });
}

void FriendDlg::showMessages(const HttpResponseData& reply) {
    // As with the friends, new messages are not put in while the dialog is closed or a message is
    // sliding out.
    if (!parent() || m_messagePage->isItemSlideRemoving())
        return;
    // The tab is marked only if the reply could be read and the page reports true for it.
    if (const auto messages = reply.records<MessageData>(); messages && m_messagePage->SetMsgData(*messages))
        markTab(kMessagesTab, true);
    // Applied again after the update, so that the page's rows match the current mode.
    m_messagePage->ShowItemDeleteBtn(isInDeleteMode());
}

// The row slides out without waiting for the server; a failure brings only a tip. The flag and the
// timer are set before the request, so that its answer finds something to end.
void FriendDlg::DeleteItemcallback(FriendListItem& row) {
    m_list->slideOut(row);
    m_isDeleting = true;
    timers().once(kDeleteTimer, kDeleteTimeoutSeconds, [this] { requestDelFriendComplete(Deletion::NoAnswer); });
    requestDeleteFriend(row.userId());
}

void FriendDlg::requestDeleteFriend(std::int32_t userId) {
    callApi("deleteFriend", "Friend", "delfriend", {{"friendid", userId}},
            [self = RefPtr(this), userId](const HttpResponseData& reply) {
                // A failed reply with an empty success field counts as no answer, and one with any
                // text in it as a refusal.
                if (!reply.ok())
                    return self->requestDelFriendComplete(reply.success.empty() ? Deletion::NoAnswer
                                                                                : Deletion::Refused);
                self->requestDelFriendComplete(Deletion::Done);
                // Runs even if the timeout or the exit has already ended the wait, so a late
                // success still updates the stored profile.
                forgetFriendship(userId);
            });
}

// The answer, the timer and the exit all end here. The first one clears the flag, and the others
// return at once, so a deletion shows at most one tip.
void FriendDlg::requestDelFriendComplete(Deletion outcome) {
    if (!std::exchange(m_isDeleting, false))
        return;
    timers().cancel(kDeleteTimer);
    if (outcome != Deletion::Done)
        TipsHelper::makeTips(
            tr(outcome == Deletion::NoAnswer ? "common.common_network_err_tips" : "friends.delete_friend_failed"));
}
