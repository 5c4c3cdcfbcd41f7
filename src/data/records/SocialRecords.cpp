/*
 * Decodes friend list and rich rank entries, the pages that hold them, and the award for sharing.
 * Both kinds of entry fill the shared ListedPlayer fields, but from different keys. Success means
 * only that the JSON was an object, so callers must check the optional fields themselves.
 */
#include "data/records/SocialRecords.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool MyFriend::decode(const Json& json) {
    return JsonFields(json)
        .text("rank_no", rank)
        .text("user_id", userId)
        .text("user_name", name)
        .text("user_image_id", imageId)
        .text("head_url", headUrl)
        .text("user_sex", sex)
        .text("user_chips", chips)
        .text("user_coins", coins)
        .text("user_vip_level", vipLevel)
        .text("user_charm_level", charmLevel)
        .text("user_charm", charm)
        .text("online_status", onlineStatus)
        .text("playing_room_id", playingRoomId)
        .text("small_blind", smallBlind)
        .text("game_host", gameHost)
        .nonZeroText("is_friend", isFriend)
        .text("user_level", level)
        .text("user_exp", exp)
        .text("user_exp_upgrade", expUpgrade)
        .isObject();
}

// The rich ranks use one-letter keys for the fields that MyFriend reads by long names. The two are
// not interchangeable: a friend entry decoded here would return true with its fields unfilled.
bool WorldRankFamous::decode(const Json& json) {
    return JsonFields(json)
        .text("a", userId)
        .text("b", name)
        .text("c", imageId)
        .text("d", headUrl)
        .text("e", sex)
        .text("f", chips)
        .text("g", coins)
        .text("h", level)
        .text("i", vipLevel)
        .text("j", charmLevel)
        .text("k", charm)
        .text("l", onlineStatus)
        .text("m", playingRoomId)
        .text("n", smallBlind)
        .text("o", gameHost)
        .text("p", rank)
        .text("r", dailyAmount)
        .nonZeroText("s", isFriend)
        .text("t", exp)
        .text("u", expUpgrade)
        .isObject();
}

// The money is a JSON integer here, unlike the entries' own numbers, which come as texts.
bool FriendListPage::decode(const Json& json) {
    return JsonFields(json).records("list", friends).integer("money", inviteMoney).isObject();
}

bool FameRanking::decode(const Json& json) {
    return JsonFields(json).records("ranklist", entries).text("myrank", ownRank).isObject();
}

bool ShareAward::decode(const Json& json) {
    // Both amounts are assigned outright, so an answer without them resets chips to 0 and makes
    // nextChips absent, whatever the record held.
    chips = json["currentAward"].asInt().value_or(0);
    nextChips = json["nextAward"].asInt();
    return json.isObject();
}
