/*
 * Decodes the login answer, its rewards, the player's seat and the social login data. The two
 * login decoders fill optional members in a fixed order and return at the first required one that
 * is missing, so the order of the reads decides what a failed decode leaves behind.
 */
#include "data/records/LoginRecords.h"

#include "app/StringUtils.h"
#include "data/records/JsonFields.h"

using namespace engine;

namespace {

/// A member that must be there: false when it is not, else it is decoded, whatever it holds, into `record`.
template <class Record>
bool readRequired(const Json& member, std::optional<Record>& record, Record start = {}) {
    if (!member)
        return false;
    // The result is ignored on purpose of the contract above: a malformed member still yields a
    // record, holding whatever `start` had.
    start.decode(member);
    record = std::move(start);
    return true;
}

} // namespace

bool LoginReply::decode(const Json& json) {
    // A refusal also returns true, so callers must look at `refusal` before they expect a profile.
    if (json["code"] && json["msg"].isString()) {
        refusal = json["msg"].asString();
        return true;
    }
    if (UserBaseInfo base; base.decode(json["baseInfo"]))
        profile = std::move(base);
    else
        return false;
    if (!json["version"])
        return false;
    // The version has to be there, but one that is not an object does not stop the login.
    if (json["version"].isObject())
        onlineVersion = decodeRecord<VersionData>(json["version"]);
    if (!json["initinfo"])
        return false;
    inviteAward = json["initinfo"]["invited_award"].asInt64();
    token = json["qb_token"].asString();
    if (!token || !json["fbReturn"])
        return false;
    inviterName = json["fbReturn"]["user_name"].asString();
    return true;
}

bool LoginRewards::decode(const Json& json) {
    // The order matters, as || stops at the first failure: without "registerAwardInfo", `signIn`
    // is set and `login` is not.
    if (!readRequired(json["signAwardInfo"], signIn) || !readRequired(json["registerAwardInfo"], registration) ||
        !readRequired(json["loginAwardInfo"], login))
        return false;
    if (json["boxaward"])
        box = decodeRecord<CountBoxAwardInfo>(json["boxaward"]);
    // Starts from the player's own data, so counts that the answer leaves out survive.
    if (!readRequired(json["freechipsTipInfo"], freeChips, m_playersOwn))
        return false;
    newActivities = json["freechipsTipInfo"]["newactivity"].asDouble();
    bankruptcyDiscount = json["isbankrupt"].asDouble();
    feedbackAnswers = json["feedback"].asInt();
    hasMessageAward = json["msgreward"].asInt().value_or(0) != 0;
    return true;
}

bool SeatState::decode(const Json& json) {
    // 0 and 1 are off line and in the lobby.
    const std::string status = json["online_status"].asString().value_or("0");
    const auto host = json["game_host"].asString();
    const auto room = json["playing_room_id"].asString();
    if (status == "0" || status == "1" || !host || !room)
        return false;
    gameHost = *host;
    roomId = convertStrToInt(*room);
    return true;
}

bool SocialLoginSwitch::decode(const Json& json) {
    // Starts empty to tell a missing "fb" from a false one; when missing, `isOpen` keeps its value
    // and the decode fails.
    std::optional<bool> open;
    JsonFields(json).boolean("fb", open).text("reason", reason);
    isOpen = open.value_or(isOpen);
    return open.has_value();
}

bool SocialProfile::decode(const Json& json) {
    JsonFields(json).text("id", id).text("name", name).text("gender", gender).text("email", email);
    JsonFields(json["picture"]["data"]).text("url", pictureUrl);
    return json.isObject();
}
