/*
 * Decodes the answer to a claim into the activity's new state and the prizes, each optional by
 * itself.
 */
#include "activity/center/ActivityAwardClaim.h"

#include "data/records/JsonFields.h"

using namespace engine;

// An entry that is no object is reported as false.
bool ActivityAwardClaim::Prize::decode(const Json& json) {
    return JsonFields(json)
        .integer64("id", id)
        .text("desc", desc)
        .text("title", title)
        .text("cardnum", cardNumber)
        .text("imgurl", imageUrl)
        .isObject();
}

bool ActivityAwardClaim::decode(const Json& json) {
    if (const Json activity = json["status"]; activity.isObject())
        status = decodeRecord<ActivitData>(activity);
    if (const Json given = json["gift"]; given.isObject()) {
        // Any "gift" object creates an award, even with nothing in it; without one award stays
        // empty and presentAward shows no presentation.
        Award& prizes = award.emplace();
        prizes.chips = given["chips"].asInt64();
        JsonFields(given)
            .records("hd", prizes.props)
            .records("gift", prizes.gifts)
            .records("card", prizes.cards)
            .records("goods", prizes.goods);
    }
    return json.isObject();
}
