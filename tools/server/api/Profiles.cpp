/*
 * Builds the records that describe a player to the client: the full one for the player, and a
 * shorter one for others. whereaboutsOf works out where someone is from the tables and the data
 * center, and ownProfile includes its result. Levels are derived from experience on each call.
 */
#include "server/api/Profiles.h"

namespace server {

// A seat counts before the connection, so a player at a table is reported there even when the data
// center has them offline.
Whereabouts whereaboutsOf(World& world, const Player& player) {
    if (const Table* table = world.tables.of(player.id))
        return {table->isPlaying() ? Whereabouts::kPlaying : Whereabouts::kSeated, table->id(), table->room().blind,
                world.gameAddress()};
    // Room, blind and host keep their defaults of 0 and empty. A bot has no connection to check,
    // so away from a table it counts as in the lobby.
    return {player.isBot() || world.dataCenter.isOnline(player.id) ? Whereabouts::kInLobby : Whereabouts::kOffline};
}

// isRegister is true while the last login carries the same second as the registration. A login 40
// seconds later makes it false, so loginTime must be up to date before this is called.
JsonText ownProfile(World& world, const Player& player) {
    const Whereabouts place = whereaboutsOf(world, player);
    return texts({
        {"user_id", player.id},
        {"user_type", player.type},
        {"user_account", player.account},
        {"user_name", player.name},
        {"email", player.email},
        {"user_image_id", player.imageId},
        {"head_url", player.headUrl},
        {"user_sex", player.sex},
        {"user_chips", player.chips},
        {"user_coins", player.coins},
        {"user_bank_chips", player.bankChips},
        {"user_level", world.progress.levelAt(player.experience)},
        {"user_exp", player.experience},
        {"user_exp_upgrade", world.progress.nextLevelAt(player.experience)},
        {"user_vip_level", player.vipLevel},
        {"user_charm", player.charm},
        {"user_total_win_rounds", player.wins},
        {"user_total_lose_rounds", player.losses},
        {"user_max_chips", player.mostChips},
        {"user_max_winpot", player.biggestPot},
        {"user_escape_count", player.escapes},
        {"lastest_login_time", player.loginTime},
        {"isRegister", player.loginTime == player.registerTime},
        {"online_status", place.status},
        {"game_host", place.gameHost},
        {"playing_room_id", place.roomId},
    });
}

// A bot is reported as a guest under "b", so its real type isn't shown. "v" counts the player's id
// among the viewer's friends, which gives 0 for a stranger.
JsonText publicProfile(World& world, const Player& player, const Player& viewer) {
    // The account, "c", stays private: it is all that a guest needs to log in.
    return texts({
        {"a", player.id},
        {"b", player.isBot() ? Player::kGuest : player.type},
        {"d", player.name},
        {"e", player.imageId},
        {"f", player.headUrl},
        {"g", player.sex},
        {"h", player.chips},
        {"i", player.coins},
        {"j", world.progress.levelAt(player.experience)},
        {"k", player.experience},
        {"l", world.progress.nextLevelAt(player.experience)},
        {"m", player.vipLevel},
        {"o", player.charm},
        {"q", player.wins},
        {"r", player.losses},
        {"s", player.mostChips},
        {"t", player.biggestPot},
        {"u", player.shownGiftPicture},
        {"v", std::ranges::count(viewer.friends, player.id)},
        {"w", player.shownGiftUrl},
        {"x", player.escapes},
    });
}

} // namespace server
