/*
 * Reads the three replies of an attempt and passes their contents to the player's state. The
 * login's reply has to come first: once it is accepted, the requests for the game's configuration
 * and for the awards go out together and may be answered in either order. Each handler turns its
 * reply into a result code and gives it to onHttpResponse, which counts the replies and decides
 * when loginComplete is called.
 */
#include "activity/tutorial/WizardHelper.h"
#include "app/ConfigHelpMgr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/records/LoginRecords.h"
#include "login/LoginLayer.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

namespace {

constexpr int kRepliesInAnAttempt = 3;

/// A status of 0 must not pass for success.
int failureCodeOf(const HttpResponse& reply) {
    // A status of 0 becomes -1, while 500 stays 500. A 200 whose data is not ok stays 200, which
    // still differs from Success.
    return reply.status == LoginLayer::Success ? LoginLayer::Unreadable : reply.status;
}

/// Hands the player-state hub each record that was read, in the order given.
template <class... Records>
void handOn(const std::optional<Records>&... records) {
    // The fold runs from left to right, and a record that is empty is skipped.
    const auto one = [](const auto& record) {
        if (record)
            playerHub().notify_event(*record);
    };
    (one(records), ...);
}

// A member that the reply lacks leaves the earlier value standing. A count of 0 new activities
// gives Seen, 1 or more gives New; the message flag is passed on in either case.
void takeLobbyFlags(const LoginRewards& rewards) {
    if (const auto count = rewards.newActivities)
        playerNotices().set_activity_flag(*count >= 1 ? Activity_Flag::New : Activity_Flag::Seen);
    if (const auto bankrupt = rewards.bankruptcyDiscount)
        playerAwards().setIsBankRuptcyDiscount(*bankrupt != 0);
    if (const auto answers = rewards.feedbackAnswers)
        playerNotices().setHasNewFeedBack(*answers);
    playerHub().notify_has_new_msg(rewards.hasMessageAward);
}

} // namespace

void LoginLayer::onBaseInfoHttpMsgResponse(const Reply& reply) {
    const HttpResponseData data = HttpRequestHelper::parseApiResponseData(reply);
    if (!data.ok())
        return onHttpResponse(failureCodeOf(reply), reply, true);
    // The hub is set up before decoding, because DecodeLoginResponseInfo already hands it the
    // profile.
    playerHub().init();
    if (const int code = DecodeLoginResponseInfo(data.success); code != Success)
        return onHttpResponse(code, reply, true);

    playerHub().initPropsMgr();
    // Counts as the first of the three replies, so it can't end the attempt; the two requests
    // below bring the others.
    onHttpResponse(Success, reply, true);
    requestGameConfig();
    requestAwards();
    WizardHelper::getInstance().queryWizardInfoFromServer();
}

int LoginLayer::DecodeLoginResponseInfo(const std::string& text) {
    LoginReply reply;
    const bool whole = reply.decode(Json::parse(text));
    // A refusal is looked at before completeness: nothing else is taken from the answer, and
    // loginComplete shows the text.
    if (reply.refusal) {
        m_refusal = *reply.refusal;
        return Refused;
    }
    // What came before a missing member stays taken, in the order that the answer gives it.
    handOn(reply.profile);
    if (reply.onlineVersion)
        playerNotices().setOnlineVersionData(*reply.onlineVersion);
    if (reply.inviteAward)
        playerAwards().setInviteFriendAwardNum(*reply.inviteAward);
    if (reply.token)
        playerProfile().set_user_token(*reply.token);
    if (reply.inviterName)
        playerAwards().setInviteFriendName(*reply.inviterName);
    return whole ? Success : Unreadable;
}

void LoginLayer::requestGameConfig() {
    send(HttpRequestHelper::makeHttpRequestApi("getGameConfig", "Client", "getgameinfo"),
         &LoginLayer::onGameConfigHttpMsgResponse);
}

void LoginLayer::onGameConfigHttpMsgResponse(const Reply& reply) {
    const HttpResponseData data = HttpRequestHelper::parseApiResponseData(reply);
    // What initFromServer returns is used as the attempt's code, so it has to be 0 for success;
    // any other value ends the attempt.
    onHttpResponse(data.ok() ? ConfigHelpMgr::getInstance().initFromServer(data.success) : failureCodeOf(reply), reply,
                   true);
}

void LoginLayer::requestAwards() {
    send(HttpRequestHelper::makeHttpRequestApi("awards", "Core", "loginReward"), &LoginLayer::onAwardsHttpMsgResponse);
}

void LoginLayer::onAwardsHttpMsgResponse(const Reply& reply) {
    const HttpResponseData data = HttpRequestHelper::parseApiResponseData(reply);
    onHttpResponse(data.ok() ? DecodeAwardsResponseInfo(data.success) : AwardsFailure, reply, false);
}

int LoginLayer::DecodeAwardsResponseInfo(const std::string& text) {
    LoginRewards rewards(playerAwards().get_free_chip_datas());
    const bool whole = rewards.decode(Json::parse(text)["loginReward"]);
    // The awards before a missing one are handed on all the same.
    handOn(rewards.signIn, rewards.registration, rewards.login, rewards.box, rewards.freeChips);
    // Unlike the records above, the lobby flags are taken only from a complete answer.
    if (!whole)
        return Unreadable;
    takeLobbyFlags(rewards);
    return Success;
}

void LoginLayer::onHttpResponse(int code, const Reply& reply, bool decisive) {
    // The count goes up for each reply, whatever its code. A decisive failure ends the attempt at
    // once; otherwise the third reply ends it, with that reply's own code. Failed awards arriving
    // second therefore end nothing.
    if (++m_replies >= kRepliesInAnAttempt || (code != Success && decisive))
        loginComplete(code, &reply);
}
