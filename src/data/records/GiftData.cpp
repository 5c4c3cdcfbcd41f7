/*
 * Maps the server's one-letter keys to a gift's fields, and orders gifts for display. Nearly all
 * values arrive as texts.
 */
#include "data/records/GiftData.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool GiftData::decode(const Json& json) {
    // Reset first, so that these two never keep a value from an earlier decode.
    extra = -1;
    timed = -1;
    return JsonFields(json)
        .text("a", giftId)
        .text("b", category)
        .text("c", currency)
        .text("d", name)
        .text("e", price)
        .text("f", buyDiscount)
        .text("g", canBeSold)
        .text("h", resalePercent)
        .text("i", validMinutes)
        .text("j", addedCharm)
        .text("k", pictureId)
        .text("l", rowId)
        .text("m", shown)
        .text("n", extra)
        .text("o", timed)
        .text("p", minutesLeft)
        .text("q", pictureUrl)
        .integer("s", mark)
        .isObject();
}

bool SortByGiftPrice(const GiftData& a, const GiftData& b) {
    if (a.currency != b.currency)
        return a.currency > b.currency;
    // Compared as unsigned, a negative price sorts after every other price in its currency. Equal
    // gifts give false, as std::sort requires.
    return static_cast<std::uint64_t>(a.price) < static_cast<std::uint64_t>(b.price);
}

bool GiftPurchaseReply::decode(const Json& json) {
    return JsonFields(json).integer64("l", rowId).text("i", minutes).isObject();
}
