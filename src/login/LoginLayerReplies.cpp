#include "activity/tutorial/WizardHelper.h"
#include "app/ConfigHelpMgr.h"
#include "data/CurrentPlayerInfo.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/records/LoginRecords.h"
#include "login/LoginLayer.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

namespace {

constexpr int kRepliesInAnAttempt = 3;

/// A status of 0 must not pass for success.
int failureCodeOf(const HttpResponse& reply) {
    return reply.status == LoginLayer::Success ? LoginLayer::Unreadable : reply.status;
}

void takeLobbyFlags(const LoginRewards& rewards) {
    if (const auto count = rewards.newActivities)
        currentPlayer().set_activity_flag(*count >= 1 ? Activity_Flag::New : Activity_Flag::Seen);
    if (const auto bankrupt = rewards.bankruptcyDiscount)
        currentPlayer().setIsBankRuptcyDiscount(*bankrupt != 0);
    if (const auto answers = rewards.feedbackAnswers)
        currentPlayer().setHasNewFeedBack(*answers);
    playerHub().notify_has_new_msg(rewards.hasMessageAward);
}

} // namespace

void LoginLayer::onBaseInfoHttpMsgResponse(const Reply& reply) {
    const HttpResponseData data = HttpRequestHelper::parseApiResponseData(reply);
    if (!data.ok())
        return onHttpResponse(failureCodeOf(reply), reply, true);
    playerHub().init();
    if (const int code = DecodeLoginResponseInfo(data.success); code != Success)
        return onHttpResponse(code, reply, true);

    playerHub().initPropsMgr();
    onHttpResponse(Success, reply, true);
    requestGameConfig();
    requestAwards();
    WizardHelper::getInstance().queryWizardInfoFromServer();
}

int LoginLayer::DecodeLoginResponseInfo(const std::string& text) {
    LoginReply reply;
    if (!reply.decode(Json::parse(text)))
        return Unreadable;
    if (reply.refusal) {
        m_refusal = *reply.refusal;
        return Refused;
    }
    playerHub().notify_event(reply.profile);
    CurrentPlayerInfo& player = currentPlayer();
    player.setOnlineVersionData(reply.onlineVersion);
    if (reply.inviteAward)
        player.setInviteFriendAwardNum(*reply.inviteAward);
    player.set_user_token(reply.token);
    if (reply.inviterName)
        player.setInviteFriendName(*reply.inviterName);
    return Success;
}

void LoginLayer::requestGameConfig() {
    send(HttpRequestHelper::makeHttpRequestApi("getGameConfig", "Client", "getgameinfo"),
         &LoginLayer::onGameConfigHttpMsgResponse);
}

void LoginLayer::onGameConfigHttpMsgResponse(const Reply& reply) {
    const HttpResponseData data = HttpRequestHelper::parseApiResponseData(reply);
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
    LoginRewards rewards;
    rewards.freeChips = currentPlayer().get_free_chip_datas();
    if (!rewards.decode(Json::parse(text)["loginReward"]))
        return Unreadable;
    playerHub().notify_event(rewards.signIn);
    playerHub().notify_event(rewards.registration);
    playerHub().notify_event(rewards.login);
    if (rewards.box)
        playerHub().notify_event(*rewards.box);
    playerHub().notify_event(rewards.freeChips);
    takeLobbyFlags(rewards);
    return Success;
}

void LoginLayer::onHttpResponse(int code, const Reply& reply, bool decisive) {
    if (++m_replies >= kRepliesInAnAttempt || (code != Success && decisive))
        loginComplete(code, &reply);
}
