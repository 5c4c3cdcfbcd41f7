/*
 * Reads a message and the award details nested in its "info". The message's own members are mostly
 * texts, even the numbers and flags.
 */
#include "data/records/MessageData.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool MessageData::decode(const Json& json) {
    // The outcome here is not checked, so a message without "info" still decodes and `info` keeps
    // what it held.
    JsonFields(json["info"])
        .integer("id", info.id)
        .integer("state", info.state)
        .text("tel", info.tel)
        .text("email", info.email)
        .text("goodsname", info.goodsName)
        .text("imgurl", info.imageUrl);
    return JsonFields(json)
        .text("msg_id", id)
        .text("msg_type", type)
        .text("msg_time", time)
        .text("msg_content", content)
        .text("msg_award_status", awardUntaken)
        .text("msg_award", award)
        .text("is_friend", isFriend)
        .text("friend_id", friendId)
        .text("msg_status", unread)
        .text("interact_type", interactType)
        .text("is_ram", isRam)
        .text("img_url", imageUrl)
        .integer("btn_type", buttonType)
        .text("card_num", cardNumber)
        .isObject();
}
