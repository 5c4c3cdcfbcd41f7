#include "activity/tutorial/WizardHelper.h"
#include "app/ConfigHelpMgr.h"
#include "data/CurrentPlayerInfo.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "login/LoginLayer.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

namespace {

constexpr int kRepliesInAnAttempt = 3;

/// A status of 0 must not pass for success.
int failureCodeOf(const HttpResponse& reply) {
    return reply.status == LoginLayer::Success ? LoginLayer::Unreadable : reply.status;
}

/// Hands the record to the player-state hub. False when the member is missing.
template <class Record>
bool publish(const Json& member, Record record = {}) {
    if (!member)
        return false;
    record.decode(member);
    playerHub().notify_event(std::move(record));
    return true;
}

void takeLobbyFlags(const Json& rewards) {
    if (const auto count = rewards["freechipsTipInfo"]["newactivity"].asDouble())
        currentPlayer().set_activity_flag(*count >= 1 ? Activity_Flag::New : Activity_Flag::Seen);
    if (const auto bankrupt = rewards["isbankrupt"].asDouble())
        currentPlayer().setIsBankRuptcyDiscount(*bankrupt != 0);
    if (const auto answers = rewards["feedback"].asInt())
        currentPlayer().setHasNewFeedBack(*answers);
    playerHub().notify_has_new_msg(rewards["msgreward"].asInt().value_or(0) != 0);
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
    const Json reply = Json::parse(text);
    if (reply["code"] && reply["msg"].isString()) {
        m_refusal = *reply["msg"].asString();
        return Refused;
    }
    UserBaseInfo profile;
    if (!profile.decode(reply["baseInfo"]))
        return Unreadable;
    playerHub().notify_event(profile);

    const auto token = reply["qb_token"].asString();
    if (!reply["version"] || !reply["initinfo"] || !token || !reply["fbReturn"])
        return Unreadable;
    CurrentPlayerInfo& player = currentPlayer();
    player.setOnlineVersionData(decodeRecord<VersionData>(reply["version"]));
    if (const auto award = reply["initinfo"]["invited_award"].asInt64())
        player.setInviteFriendAwardNum(*award);
    player.set_user_token(*token);
    if (const auto inviter = reply["fbReturn"]["user_name"].asString())
        player.setInviteFriendName(*inviter);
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
    const Json rewards = Json::parse(text)["loginReward"];
    if (!publish<DailySignAwardInfo>(rewards["signAwardInfo"]) ||
        !publish<RegisterAwardInfo>(rewards["registerAwardInfo"]) ||
        !publish<LoginAwardInfo>(rewards["loginAwardInfo"]))
        return Unreadable;
    publish<CountBoxAwardInfo>(rewards["boxaward"]);
    if (!publish(rewards["freechipsTipInfo"], currentPlayer().get_free_chip_datas()))
        return Unreadable;
    takeLobbyFlags(rewards);
    return Success;
}

void LoginLayer::onHttpResponse(int code, const Reply& reply, bool decisive) {
    if (++m_replies >= kRepliesInAnAttempt || (code != Success && decisive))
        loginComplete(code, &reply);
}
