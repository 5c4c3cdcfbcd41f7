#include "server/World.h"
#include "server/api/Areas.h"

namespace server {
namespace {

bool isFriend(const Player& player, std::int64_t otherId) {
    return std::ranges::count(player.friends, otherId) > 0;
}

Reply addFriend(Call& call) {
    const Player* other = call.world.players.find(call.number("friendid"));
    if (!other || other == &call.player)
        return Reply::refused("no such player");
    if (!isFriend(call.player, other->id))
        call.player.friends.push_back(other->id);
    return Text(1);
}

} // namespace

void addFriendCalls(Api& api) {
    api.add("Friend.addfriend", addFriend);
    api.add("Friend.isfriend",
            [](Call& call) -> Reply { return Text(int{isFriend(call.player, call.number("player_id"))}); });
}

} // namespace server
