#include "data/records/LoginRecords.h"

#include "app/StringUtils.h"
#include "data/records/JsonFields.h"

using namespace engine;

namespace {

/// A member that must be there and decode.
template <class Record>
bool decodeRequired(const Json& member, Record& record) {
    return member && record.decode(member);
}

} // namespace

bool LoginReply::decode(const Json& json) {
    if (json["code"] && json["msg"].isString()) {
        refusal = json["msg"].asString();
        return true;
    }
    const auto sessionToken = json["qb_token"].asString();
    if (!decodeRequired(json["baseInfo"], profile) || !json["version"] || !json["initinfo"] || !sessionToken ||
        !json["fbReturn"])
        return false;
    onlineVersion = decodeRecord<VersionData>(json["version"]);
    inviteAward = json["initinfo"]["invited_award"].asInt64();
    token = *sessionToken;
    inviterName = json["fbReturn"]["user_name"].asString();
    return true;
}

bool LoginRewards::decode(const Json& json) {
    if (!decodeRequired(json["signAwardInfo"], signIn) || !decodeRequired(json["registerAwardInfo"], registration) ||
        !decodeRequired(json["loginAwardInfo"], login))
        return false;
    // The timed box may be left out, and one that is not a box is left out too.
    if (CountBoxAwardInfo boxAward; boxAward.decode(json["boxaward"]))
        box = std::move(boxAward);
    if (!decodeRequired(json["freechipsTipInfo"], freeChips))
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
