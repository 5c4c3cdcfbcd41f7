/*
 * Fills one award from JSON; the amount is read as text and stays unchanged when there is none.
 */
#include "activity/center/CommomAward.h"

#include "app/StringUtils.h"
#include "data/records/JsonFields.h"

bool CommomAward::decode(const engine::Json& json) {
    JsonFields(json).integer("prop_type", type).integer("prop_id", id);
    if (const auto text = json["prop_amount"].asString())
        amount = static_cast<std::int64_t>(convertStrToi64(*text));
    return true;
}
