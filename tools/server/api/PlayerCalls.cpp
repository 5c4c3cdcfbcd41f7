/*
 * Answers what the client asks about players: their own profile, the public profiles of others,
 * and where they are at the moment. The contents come from the helpers in Profiles.
 */
#include "server/api/Areas.h"
#include "server/api/Profiles.h"

namespace server {
namespace {

Reply profiles(Call& call) {
    JsonText list = JsonText::array();
    // An id that is malformed or belongs to nobody is left out, so the list can be shorter than
    // the request.
    for (const Json& id : call.param["player_ids"].items())
        if (const Player* player = call.world.players.find(id.asInt().value_or(0)))
            list.push(publicProfile(call.world, *player, call.player));
    return list;
}

Reply status(Call& call) {
    const Whereabouts place = whereaboutsOf(call.world, call.player);
    return texts({{"online_status", place.status}, {"game_host", place.gameHost}, {"playing_room_id", place.roomId}});
}

} // namespace

void addPlayerCalls(Api& api) {
    api.add("Userinfo.getuserinfo", [](Call& call) { return ownProfile(call.world, call.player); });
    api.add("Userinfo.getuserinfoAll", profiles);
    api.add("Userinfo.getuserstatus", status);
}

} // namespace server
