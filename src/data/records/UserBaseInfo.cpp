/*
 * Decodes a player's profile from two forms of answer: the full one with long keys, and the short
 * one of the batch query with one-letter keys. Numbers arrive as texts in both, and the type of
 * each field decides how its text is read. The short form overrides the full decoder and does not
 * call it, so the two key lists must be kept in step by hand.
 */
#include "data/records/UserBaseInfo.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool UserBaseInfo::decode(const Json& json) {
    // This test comes before any field is written, so a failure leaves the profile whole. The id
    // must be a text: {"user_id": "5"} decodes, {"user_id": 5} does not.
    if (!json["user_id"].isString())
        return false;
    return JsonFields(json)
        .text("user_id", userId)
        .text("user_type", userType)
        .text("user_account", account)
        .text("user_name", name)
        .text("email", email)
        .text("user_image_id", imageId)
        .text("user_sex", sex)
        .text("user_chips", chips)
        .text("user_coins", coins)
        .text("user_level", level)
        .text("user_exp", exp)
        .text("user_exp_upgrade", expUpgrade)
        .text("user_vip_level", vipLevel)
        .text("user_charm_level", charmLevel)
        .text("user_charm", charm)
        .text("user_charm_upgrade", charmUpgrade)
        .text("user_total_win_rounds", winRounds)
        .text("user_total_lose_rounds", loseRounds)
        .text("user_max_chips", maxChips)
        .text("user_max_winpot", maxWinPot)
        .text("user_escape_count", escapeCount)
        .text("user_mtt_wins", tournamentWins)
        .text("user_sng_wins", sitAndGoWins)
        .text("user_bank_chips", bankChips)
        .text("lastest_login_time", latestLoginTime)
        .text("have_new_msg", hasNewMessage)
        .text("online_status", onlineStatus)
        .text("game_host", gameHost)
        .text("playing_room_id", playingRoomId)
        .text("head_url", headUrl)
        .text("user_status", userStatus)
        .text("isRegister", isRegister)
        .text("isAdmin", isAdmin)
        .isObject();
}

// There is no test for a user id here, so an object without "a" still succeeds and userId keeps
// its value. Fields that the short form does not carry, such as email and bankChips, stay as they
// were too.
bool UserBaseInfoS::decode(const Json& json) {
    return JsonFields(json)
        .text("a", userId)
        .text("b", userType)
        .text("c", account)
        .text("d", name)
        .text("e", imageId)
        .text("f", headUrl)
        .text("g", sex)
        .text("h", chips)
        .text("i", coins)
        .text("j", level)
        .text("k", exp)
        .text("l", expUpgrade)
        .text("m", vipLevel)
        .text("n", charmLevel)
        .text("o", charm)
        .text("p", charmUpgrade)
        .text("q", winRounds)
        .text("r", loseRounds)
        .text("s", maxChips)
        .text("t", maxWinPot)
        .text("u", giftPictureId)
        .nonZeroText("v", isFriend)
        .text("w", giftPictureUrl)
        .text("x", escapeCount)
        .isObject();
}
