/*
 * Logs players in as guests or through Facebook, logs them out, and answers a few small calls
 * around that. Both login calls meet in logIn, which finds or registers the player, ends whatever
 * session they had and replies with their profile, a release notice and a fresh token. Handlers
 * that take an OpenCall get no player and look one up themselves, while those that take a Call are
 * handed the player. addLoginCalls ties the handlers to the names the client calls.
 */
#include "app/cipher/UrlCoding.h"
#include "net/protocol/LobbyMessages.h"
#include "server/api/Areas.h"
#include "server/api/Profiles.h"
#include "server/api/Push.h"

namespace server {
namespace {

/// Null when the player can't be kept.
Player* registerPlayer(OpenCall& call, int type) {
    World& world = call.world;
    Player* player = world.players.add({.type = type,
                                        .account = call.text("user_account"),
                                        .registerTime = world.agenda.wallSeconds(),
                                        .name = call.text("user_name"),
                                        .email = call.text("fb_email"),
                                        .sex = call.number("user_sex", 1) != 0,
                                        .headUrl = UrlDecode(call.text("head_url")),
                                        .chips = world.progress.startingChips});
    if (!player)
        return nullptr;
    // The fallback name needs the id, so it can't be chosen until the player has been added. A
    // blank or overlong name becomes, for id 57, "Guest 57".
    if (player->name.empty() || player->name.size() > Player::kLongestName)
        player->name = fmt::format("Guest {}", player->id);
    // The remainder plus one stays within 1 to kChoosableHeads, so a player without a picture
    // address gets a valid built-in head. With ten heads, id 23 would get head 4.
    player->imageId = player->headUrl.empty() ? player->id % Player::kChoosableHeads + 1 : Player::kOwnPicture;
    return player;
}

// Doesn't touch the player's table; logOut does that itself.
void endSession(World& world, Player& player) {
    player.tokenDigest.clear();
    world.dataCenter.logOut(player.id);
    world.gameServer.logOut(player.id);
}

/// A client takes any version name as an update, its own too.
JsonText releaseFor(const OpenCall& call) {
    const Json release = call.world.content["release"];
    // A blank name tells a client that already has this release that there is nothing to update
    // to.
    if (release["version_name"].asString() == call.text("version_name"))
        return texts({{"version_name", ""}});
    return release;
}

Reply logIn(OpenCall& call, int type) {
    World& world = call.world;
    if (call.text("user_account").empty())
        return Reply::refused("no account");
    // Login type and account together identify a player, so the same account text under another
    // type is somebody else.
    Player* found = world.players.findByAccount(type, call.text("user_account"));
    if (!found)
        found = registerPlayer(call, type);
    // The file can't keep a new player's id now.
    if (!found)
        return Reply::refused("can't register now");
    Player& player = *found;
    if (player.banned)
        return JsonText::object({{"code", 1}, {"msg", "This account has been suspended."}});

    // The notice goes out while the earlier session is still logged in to the data center, since
    // endSession logs it out there. endSession also has to run before the new token is issued
    // below, because it clears the token digest.
    world.dataCenter.push(player.id, QB_PlayerLoginElsewhere_Request());
    endSession(world, player);
    // Must be set before ownProfile runs, which compares it with registerTime to fill in
    // isRegister.
    player.loginTime = world.agenda.wallSeconds();
    return JsonText::object({{"baseInfo", ownProfile(world, player)},
                             {"version", releaseFor(call)},
                             {"initinfo", JsonText::object()},
                             {"qb_token", Players::issueToken(player)},
                             {"fbReturn", JsonText::object()}});
}

Reply logOut(Call& call) {
    endSession(call.world, call.player);
    call.world.tables.leave(call.player.id);
    return JsonText(1);
}

/// This call is enciphered and carries no token, so the user id names the player.
Reply keepPushRegistration(OpenCall& call) {
    // A missing or non-numeric id turns into 0 and goes through the same lookup.
    Player* player = call.world.players.find(call.request["user_id"].asInt().value_or(0));
    if (!player)
        return Reply::refused("no such player");
    player->areas.get<PushRegistration>().id = call.text("registration");
    return JsonText(1);
}

// Answers 1 whatever the client sent and keeps nothing of it.
Reply acknowledge(OpenCall&) {
    return JsonText(1);
}

} // namespace

void addLoginCalls(Api& api) {
    api.addEnciphered("Core.indexs", [](OpenCall& call) { return logIn(call, Player::kGuest); });
    api.addEnciphered("Core.facebooks", [](OpenCall& call) { return logIn(call, Player::kFacebook); });
    api.add("Userinfo.onuserlogout", logOut);
    api.addOpen("Client.login", [](OpenCall&) { return JsonText::object({{"fb", true}}); });
    api.addEnciphered("Push.saveUserRegs", keepPushRegistration);
    for (const char* diagnostics : {"Other.debug", "Other.debugLogin", "Other.debugRec"})
        api.addOpen(diagnostics, acknowledge);
}

} // namespace server
