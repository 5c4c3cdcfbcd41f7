/*
 * Decodes a prop card and the reply to using cards; both accept any JSON object, whatever members
 * it lacks.
 */
#include "data/records/PropData.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool PropData::decode(const Json& json) {
    // Reset first, so that a reused record does not keep the VIP level of the card it held before.
    vipLevel = 0;
    return JsonFields(json)
        .text("card_id", cardId)
        .text("card_price", price)
        .text("buy_discount", buyDiscount)
        .text("can_sold", canBeSold)
        .text("sold_discount", sellDiscount)
        .text("duration_on_use", durationOnUse)
        .text("image_id", imageId)
        .text("is_visble", visible)
        .text("card_count", count)
        .text("card_type", cardType)
        .text("vip_level", vipLevel)
        .text("prop_name", name)
        .text("prop_desc", description)
        .isObject();
}

bool PropUseReply::decode(const Json& json) {
    // Direct assignment makes a missing member absent again, even if an earlier reply had set it.
    chips = json["state"].asString();
    cardsLeft = json["count"].asString();
    return json.isObject();
}
