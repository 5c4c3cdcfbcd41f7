#include "server/api/Areas.h"

namespace server {
namespace {

Reply gameConfig(Call& call) {
    JsonText limits = JsonText::object();
    JsonText costs = JsonText::object();
    for (const Room& room : call.world.rooms) {
        limits.add(std::to_string(room.blind), JsonText::object({{"min", room.min}, {"max", room.max}}));
        costs.add(std::to_string(room.blind), JsonText::object({{"face", room.faceCost}, {"prop", room.propCost}}));
    }
    JsonText config = call.world.content["game_config"];
    return config.add("roomlimit", limits).add("propCostCfg", costs).add("dcenterhost", call.world.dataCenterAddress());
}

} // namespace

void addLobbyCalls(Api& api) {
    api.add("Client.getgameinfo", gameConfig);
    api.add("Client.getdirtyword", [](Call& call) { return JsonText(call.world.content["dirty_words"]); });
    api.add("Roomlist.getroominfo", [](Call& call) { return JsonText(call.world.content["room_badges"]); });
}

} // namespace server
