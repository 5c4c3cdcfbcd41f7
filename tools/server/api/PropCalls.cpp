#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Props.h"

namespace server {
namespace {

Reply listProps(Call& call) {
    JsonText props = JsonText::array();
    for (const Json& kind : call.world.content["props"].items())
        if (const std::int64_t count = propCount(call.player, kind["card_id"].asInt().value_or(0)); count > 0)
            props.push(describeProp(kind, count));
    return JsonText::object({{"props", props}});
}

Reply useProp(Call& call) {
    const std::int64_t used = call.number("card_count");
    const std::int64_t held = propCount(call.player, call.number("card_id"));
    if (used <= 0 || used > held)
        return Reply::refused("too few cards");
    addProps(call.player, call.number("card_id"), -used);
    return texts({{"count", held - used}});
}

} // namespace

void addPropCalls(Api& api) {
    api.add("Props.index", listProps);
    api.add("Props.useprop", useProp);
}

} // namespace server
