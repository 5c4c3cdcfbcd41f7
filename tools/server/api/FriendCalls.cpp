/*
 * Keeps each player's own list of friends, with calls to add, remove, list and check them, and
 * lets a player name the one who invited them. Friendship runs one way: adding someone changes
 * only the caller's list, and the other is told by a message. The list holds ids alone, so names,
 * chips and whereabouts are looked up afresh at each listing.
 */
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Messages.h"
#include "server/api/Profiles.h"

namespace server {
namespace {

constexpr int kInvitationAward = 300;

bool isFriend(const Player& player, std::int64_t otherId) {
    return std::ranges::count(player.friends, otherId) > 0;
}

Reply addFriend(Call& call) {
    Player* other = call.world.players.find(call.number("friendid"));
    if (!other || other == &call.player)
        return Reply::refused("no such player");
    // Adding a friend twice succeeds without a second entry or a second message.
    if (isFriend(call.player, other->id))
        return Text(1);
    call.player.friends.push_back(other->id);
    // Bots can be added, but get no message.
    if (!other->isBot())
        sendMessage(call.world, *other,
                    {.type = Message::kFriend,
                     .text = call.player.name + " has added you as a friend.",
                     .senderId = call.player.id});
    return Text(1);
}

/// Whom a player has named as the friend who invited them; each player names one at most.
struct Invitation {
    static constexpr auto kName = "invitation";
    // 0 while nobody has been named.
    PlayerId inviterId = 0;
    static void fields(auto& m, auto& io) { io("inviterId", m.inviterId); }
};

Reply registerInvitation(Call& call) {
    Player* inviter = call.world.players.find(call.number("friend_id"));
    if (!inviter || inviter == &call.player || inviter->isBot())
        return Reply::refused("no such player");
    Invitation& invitation = call.player.areas.get<Invitation>();
    if (invitation.inviterId != 0)
        return Reply::refused("already invited");
    // The stored id is what limits each caller to one award, so it is set before the chips are
    // given. They go to the inviter, not to the caller.
    invitation.inviterId = inviter->id;
    call.world.addChips(*inviter, kInvitationAward, ChipsReason::Award);
    return Text(1);
}

Reply deleteFriend(Call& call) {
    if (std::erase(call.player.friends, call.number("friendid")) == 0)
        return Reply::refused("no such friend");
    return Text(1);
}

// Serves the friends list alone, which is why `is_friend` is fixed at 1.
JsonText describe(World& world, const Player& player) {
    const Whereabouts place = whereaboutsOf(world, player);
    return texts({{"user_id", player.id},
                  {"user_name", player.name},
                  {"user_image_id", player.imageId},
                  {"head_url", player.headUrl},
                  {"user_sex", player.sex},
                  {"user_chips", player.chips},
                  {"user_level", world.progress.levelAt(player.experience)},
                  {"user_exp", player.experience},
                  {"user_exp_upgrade", world.progress.nextLevelAt(player.experience)},
                  {"online_status", place.status},
                  {"playing_room_id", place.roomId},
                  {"small_blind", place.blind},
                  {"game_host", place.gameHost},
                  {"is_friend", 1}});
}

Reply listFriends(Call& call) {
    JsonText list = JsonText::array();
    // `index` counts only the friends whose player is found, since the test of `player` comes
    // first. With friends 7, 8 and 9, where 8 is not found, a start of 1 skips 7 and lists 9.
    // Nothing caps the length: the list runs to the last friend.
    for (std::int64_t index = 0; const PlayerId id : call.player.friends)
        if (const Player* player = call.world.players.find(id); player && index++ >= call.number("start"))
            list.push(describe(call.world, *player));
    return JsonText::object({{"list", list}, {"money", kInvitationAward}});
}

/// No social network stands behind this server, so invitations and posts are only acknowledged, and earn nothing.
void addShareCalls(Api& api) {
    for (const char* name : {"Friend.fbfriend", "Statistics.feed"})
        api.add(name, [](Call&) -> Reply { return Text(1); });
    api.add("Activitycenter.openGraph", [](Call&) -> Reply {
        return JsonText::object({{"currentAward", 0}, {"nextAward", 0}});
    });
}

} // namespace

void addFriendCalls(Api& api) {
    api.add("Friend.addfriend", addFriend);
    api.add("Friend.delfriend", deleteFriend);
    api.add("Friend.getfriendlist", listFriends);
    api.add("Friend.reginvite", registerInvitation);
    api.add("Friend.isfriend",
            [](Call& call) -> Reply { return Text(int{isFriend(call.player, call.number("player_id"))}); });
    addShareCalls(api);
}

} // namespace server
