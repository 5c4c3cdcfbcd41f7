/*
 * Lists the cards a player holds and lets them use some, with the counts kept by propCount and
 * addProps.
 */
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Props.h"

namespace server {
namespace {

Reply listProps(Call& call) {
    JsonText props = JsonText::array();
    // Goes through the kinds in the content, so a held card without an entry there isn't listed.
    for (const Json& kind : call.world.content["props"].items())
        if (const std::int64_t count = propCount(call.player, kind["card_id"].asInt().value_or(0)); count > 0)
            props.push(describeProp(kind, count));
    return JsonText::object({{"props", props}});
}

Reply useProp(Call& call) {
    const std::int64_t used = call.number("card_count");
    const std::int64_t held = propCount(call.player, call.number("card_id"));
    // A zero or negative count must stop here, because the negation below would turn -2 into two
    // extra cards.
    if (used <= 0 || used > held)
        return Reply::refused("too few cards");
    addProps(call.player, call.number("card_id"), -used);
    JsonText result = texts({{"count", held - used}});
    if (call.number("card_id") == kRandomChipCard) {
        // One draw serves the whole batch: three cards and a draw of 2000 pay 6000 chips.
        const std::int64_t chips = used * std::uniform_int_distribution(1000, 9999)(call.world.random);
        call.world.addChips(call.player, chips, ChipsReason::Award);
        result.add("state", Text(chips));
    }
    return result;
}

} // namespace

void addPropCalls(Api& api) {
    api.add("Props.index", listProps);
    api.add("Props.useprop", useProp);
}

} // namespace server
