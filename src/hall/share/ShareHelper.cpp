/*
 * Runs invitations and posts through the social plugin and tells the player how they ended. A
 * share goes from `createShareDialog`, by way of `ShareEntryDlg` for a guest, to
 * `makeFbShareDialog`, which logs in if needed, and then to `post`. Both ends of that path pass
 * through `endShare`, which removes the loading sign and calls the requester. An invitation's
 * result is instead held in one shared listener until the game is in the foreground again.
 * `imageShare` goes its own way, without the loading sign.
 */
#include "hall/share/ShareHelper.h"

#include "activity/center/GameCountManager.h"
#include "app/AppEvents.h"
#include "app/ConfigHelpMgr.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "data/records/SocialRecords.h"
#include "engine/scene/Director.h"
#include "hall/share/ShareEntryDlg.h"
#include "net/http/Api.h"
#include "platform/Platform.h"
#include "ui/ZOrder.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;
using platform::kSucceeded;
using platform::social;

namespace {

/// The result of an invitation, while it waits for the player's return.
struct PendingInvite {
    // There is one slot for the whole game, so only the latest invitation's result is kept here.
    Subscription foregroundListener;
};

Subscription& foregroundListener() {
    return shared<PendingInvite>().foregroundListener;
}

/// The message is the request's id and those of the friends, joined by "&".
void saveInvitedRequests(const std::string& message) {
    // With "77&12&34" the pieces are 77, 12 and 34, and the server is sent the ids "77_12" and
    // "77_34". A message without a friend's part leaves nothing to save, and no call is made.
    const std::vector<std::string> pieces = str_split(message, "&");
    if (pieces.size() < 2)
        return;
    JsonText ids = JsonText::array();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (!pieces[i].empty())
            ids.push(pieces[0] + "_" + pieces[i]);
    callApi("saveInvitedRequests", "Friend", "fbfriend", {{"act", "save"}, {"requestid", ids}});
}

void onInvited(int result, const std::string& message) {
    // The result is copied into the listener, because the tip is shown long after this function
    // has returned.
    foregroundListener() = events().listen(kEnterForegroundReady, [result, message] {
        if (result == kSucceeded) {
            saveInvitedRequests(message);
            TipsHelper::makeSuccessFloatTips(tr("common.invite_success_tips"));
        } else {
            TipsHelper::makeFailuerFloatTips(tr("common.invite_fail_tips"));
        }
        // One return to the game is enough. Without this, each later return would save the
        // requests and show the tip again.
        foregroundListener().cancel();
    });
}

// Every share begun by `makeFbShareDialog` must end here exactly once, or the loading sign would
// stay and the requester would hear nothing.
void endShare(const ShareCommonParam& share, int result, const std::string& message) {
    LoadingHelper::getInstance().HideLoading();
    notify(share.callback, result, message);
}

// The request is copied into the result handler, since the caller's object, such as the one in
// `ShareEntryDlg`, may be gone by then. The requester hears the result before the player sees the
// tip, and only a success is reported to the statistics.
void post(const ShareCommonParam& share) {
    social().share({{"name", share.name}, {"count", share.count}, {"image", share.pic}, {"des", share.desc}},
                   [share](int result, const std::string& message) {
                       endShare(share, result, message);
                       if (result != kSucceeded)
                           return TipsHelper::makeFailuerFloatTips(tr("common.share_fail_tips"));
                       TipsHelper::makeSuccessFloatTips(tr("common.share_success_tips"));
                       reportFeed();
                   });
}

/// Ends a share that counts towards the activities.
void onFeedResult(int result, const std::string&) {
    // A success shows no tip here: `post` shows its own, and `imageShare` leaves that to the
    // award's reply.
    if (result != kSucceeded)
        return TipsHelper::makeFailuerFloatTips(tr("common.feed_fail_tips"));
    GameCountManager::getInstance().commonCountReport(STATISTICS_SHARE, 1);
}

void onOpenGraphAward(const HttpResponseData& reply) {
    if (!reply.ok())
        return TipsHelper::makeTips(tr("freechip.active_award_fail"));
    // A reply that arrived but holds no readable award ends quietly. Otherwise the next award, if
    // given, is stored before the tip appears.
    const auto award = reply.record<ShareAward>();
    if (!award)
        return;
    if (award->nextChips)
        ConfigHelpMgr::getInstance().setBigWinShareAward(*award->nextChips);
    // An award of 0 chips gets the text without an amount.
    TipsHelper::makeTips(award->chips != 0 ? tr("room.final_report_share_success_tips", award->chips)
                                           : tr("room.final_report_share_success_tips2"));
}

} // namespace

CommonPopupDlgBase* ShareHelper::createInviteDialog() {
    auto* dialog = create<CommonPopupDlgBase>(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    dialog->addTitle(tr("common.common_tip_label"));
    Node* content = dialog->getContainer();
    const float middle = content->width() / 2;
    content->add(makeWrappedLabel(tr("login.fb_invited_content"), 32, ink::body, 503, Align::Center),
                 {.at = {middle, popupSize::small.height / 2 + 70}});
    auto* button = content->add(create<Button>("feed_entry_fb_icon1.png", "feed_entry_fb_icon2.png"),
                                {.at = {middle, 50}, .anchor = anchor::bottom, .name = "invite"});
    // The handler only starts the invitation and does not close the popup.
    button->setOnClick(&inviteFriends);
    dialog->showOnScene(zOrder::invitation);
    return dialog;
}

void ShareHelper::inviteFriends() {
    // A result still waiting from an earlier invitation is dropped, or it could be shown as the
    // answer to this one.
    foregroundListener().cancel();
    social().invite({{"message", "welcome to kelvo!"}, {"uid", std::to_string(playerProfile().get_user_id())}},
                    onInvited);
}

void ShareHelper::createShareDialog(const ShareCommonParam& share, int loginType) {
    // `create` builds the dialog first and the request follows at once, before the player can
    // press its button. A login type other than these two shares nothing.
    if (loginType == UserBaseInfo::kGuest)
        runningScene()->add(create<ShareEntryDlg>(), {.z = zOrder::shareEntry})->setShareParams(share);
    else if (loginType == UserBaseInfo::kFacebook)
        makeFbShareDialog(share);
}

void ShareHelper::makeFbShareDialog(const ShareCommonParam& share) {
    // The sign goes up before the login, so that it covers both the login and the post. A failed
    // login goes straight to `endShare`: the requester is told, but no tip is shown from here.
    LoadingHelper::getInstance().ShowSmallLoading(false);
    if (social().isLoggedIn())
        return post(share);
    social().login([share](int result, const std::string& message) {
        if (result == kSucceeded)
            post(share);
        else
            endShare(share, result, message);
    });
}

void ShareHelper::createInvitionShare() {
    ShareCommonParam share;
    share.name = tr("friends.fb_share_dlg_name", playerProfile().get_user_id());
    share.caption = tr("friends.fb_share_dlg_caption");
    share.desc = tr("friends.fb_share_dlg_desc");
    share.pic = ConfigHelpMgr::getInstance().get_phpsvr_hostname() + "/images/feed_img/feed_invite_u_game2.jpg";
    // With this callback a successful invitation post also counts towards the activities.
    share.callback = onFeedResult;
    createShareDialog(share, playerProfile().get_user_type());
}

void ShareHelper::imageShare(const std::string& path) {
    if (!social().isLoggedIn())
        return;
    social().share({{"capture", path}, {"silent", "true"}, {"description", tr("room.final_report_share_description")}},
                   [](int result, const std::string& message) {
                       // There is no `endShare` here, because no loading sign was shown and no
                       // requester waits. A success is counted first, and then the award is asked
                       // for; its reply goes to `onOpenGraphAward`.
                       onFeedResult(result, message);
                       if (result == kSucceeded)
                           callApi("openGraphAward ", "Activitycenter", "openGraph", {}, onOpenGraphAward);
                   });
}

void reportFeed() {
    if (ConfigHelpMgr::getInstance().getFeedSwitch())
        callApi("applyReportFeed", "Statistics", "feed", {{"feed_id", 1}});
}
