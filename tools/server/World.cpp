/*
 * Puts the server's state together and makes the changes to players that must also reach their
 * clients. The constructor loads keys, content and players, sets the clock, and adds the bots and
 * the API's calls. `addChips`, `addCoins` and `addExperience` mark the player for the store,
 * change the figure and push the new one through `dataCenter`. `bookRound` builds on them to
 * settle a finished round. Observers are called after a round with a human player and at each
 * midnight.
 */
#include "server/World.h"

#include "net/protocol/LobbyMessages.h"
#include "server/api/Areas.h"

namespace server {
namespace {

Keys readKeys(const std::filesystem::path& file) {
    Keys keys;
    if (!fromJson(Json::parse(engine::readFile(file).value_or("")), keys) || keys.networkPassPhrase.empty() ||
        keys.handshakeKey.empty() || keys.signatureWord.empty())
        throw std::runtime_error("can't read the keys in " + file.string());
    return keys;
}

/// Far more than anybody can win, and far from overflowing.
constexpr std::int64_t kLargestBalance = 1'000'000'000'000'000;

// Expects a balance from 0 to `kLargestBalance` and keeps it there. The limits are compared by
// subtraction before anything is added, so the sum can't overflow. With a balance of 100, an
// amount of -100 leaves 0, while -101 is refused and leaves 100.
bool addWithinBounds(std::int64_t& balance, std::int64_t amount) {
    if (amount < -balance || amount > kLargestBalance - balance)
        return false;
    balance += amount;
    return true;
}

} // namespace

// `apiUrl()` reads the member `options`, so that has to be initialized before `content`. The order
// of declaration in the class decides this, not the order of this list.
World::World(const Options& options)
    : options(options), keys(readKeys(options.keysFile)), random(options.seed.value_or(std::random_device()())),
      content(options.contentFolder, apiUrl() + "/pictures"), rooms(content.read<std::vector<Room>>("rooms")),
      progress(content.read<Progress>("progress")), players(options.stateFile) {
    // The clock is set before `awaitDay`, which works out the first midnight from it.
    if (options.steppedTime)
        agenda.setTime(*options.steppedTime);
    awaitDay(agenda.today() + 1);
    gameServer.slowDown(options.slowLine);
    addBots();
    addAllCalls(api);
    // Writing once at the start makes an unusable state file stop the server here, before anybody
    // has played.
    if (!players.saveEveryone())
        throw std::runtime_error("can't write the state file " + options.stateFile.string());
}

void World::addBots() {
    for (Player& bot : content.read<std::vector<Player>>("bots")) {
        // The name doubles as the account, by which a bot kept from an earlier run is found again
        // instead of being added twice.
        bot.account = bot.name;
        // Play never changes a bot's head, so a kept bot takes the one that it now has in the content.
        if (Player* known = players.findByAccount(Player::kBot, bot.account))
            known->imageId = bot.imageId;
        else if (!players.add(std::move(bot)))
            throw std::runtime_error("can't write the state file " + options.stateFile.string());
    }
}

void World::awaitDay(std::int64_t day) {
    // `day` is the number of the day that begins at the awaited midnight. At 172,700 seconds since
    // the epoch today is day 1, so day 2 is awaited and 172,800 - 172,700 leaves 100 seconds.
    const auto secondsLeft = static_cast<double>(day * Agenda::kSecondsPerDay - agenda.wallSeconds());
    m_nextDay.start(secondsLeft, [this, day] {
        // The next midnight is set up first and counted from `day`, not from the present, so a
        // late run doesn't shift it and a clock that is moved on by several days still stops at
        // each one.
        awaitDay(day + 1);
        for (const auto& observer : dayObservers)
            observer();
    });
}

std::string World::apiUrl() const {
    return fmt::format("http://{}:{}", kLoopback, options.ports.api);
}

std::string World::pictureUrl(std::string_view name) const {
    return fmt::format("{}/pictures/{}", apiUrl(), name);
}

std::string World::dataCenterAddress() const {
    return fmt::format("{}:{}", kLoopback, options.ports.dataCenter);
}

std::string World::gameAddress() const {
    return fmt::format("{}:{}", kLoopback, options.ports.game);
}

// Null when no room has this blind. The pointer leads into `rooms`, so it holds only as long as
// that list is unchanged.
const Room* World::findRoom(std::int64_t blind) const {
    const auto room = std::ranges::find(rooms, blind, &Room::blind);
    return room == rooms.end() ? nullptr : &*room;
}

bool World::save() {
    // A seat holds its player through the round, and changes it without asking the players again.
    for (const Table& table : tables.all())
        for (const Table::Seat& seat : table.seats() | std::views::values)
            players.mark(seat.player);
    return players.save();
}

// A negative amount takes chips away. When the result would leave the bounds, the answer is false,
// the balance stays and no notice is sent, so a caller that charges a player has to look at the
// result.
bool World::addChips(Player& player, std::int64_t amount, ChipsReason reason) {
    players.mark(player);
    if (!addWithinBounds(player.chips, amount))
        return false;
    player.mostChips = std::max(player.mostChips, player.chips);
    QB_PlayerChipsChange_Request change;
    change.userId = player.id;
    change.reason = static_cast<std::int8_t>(reason);
    change.totalChips = change.chipsOutsideRoom = player.chips;
    dataCenter.push(player.id, change);
    return true;
}

bool World::addCoins(Player& player, std::int64_t amount) {
    players.mark(player);
    if (!addWithinBounds(player.coins, amount))
        return false;
    QB_PlayerCoinsChange_Request change;
    change.value = player.id;
    change.coins = player.coins;
    dataCenter.push(player.id, change);
    return true;
}

void World::addExperience(Player& player, std::int64_t amount) {
    players.mark(player);
    // The level is read before the experience is added, as the comparison below needs the old one.
    // A gain that crosses several levels sends one notice, with the last level reached.
    const int levelBefore = progress.levelAt(player.experience);
    player.experience += amount;
    QB_PlayerUpgrade_Request upgrade;
    upgrade.userId = player.id;
    upgrade.level = progress.levelAt(player.experience);
    upgrade.experience = player.experience;
    upgrade.nextLevelExperience = progress.nextLevelAt(player.experience);
    if (upgrade.level > levelBefore)
        dataCenter.push(player.id, upgrade);
}

void World::bookRound(Player& player, const RoundResult& result) {
    // Only rank 1 counts as a win; every other rank is booked as a loss, with the experience for
    // one.
    const bool won = result.rank == 1;
    ++(won ? player.wins : player.losses);
    player.biggestPot = std::max(player.biggestPot, result.chips);
    addChips(player, result.chips, ChipsReason::Round);
    addExperience(player, won ? progress.winExperience : progress.lossExperience);
    if (won)
        dataCenter.announceWin(player, result.chips, result.room);
    // A bot's figures, chips and wins are booked like anybody's, but it gets no notice of the
    // round's end and the observers don't hear of it.
    if (player.isBot())
        return;

    QB_PlayerGameOver_Request over;
    over.value = player.id;
    over.gameValue1 = result.tableId;
    over.blind = result.room.blind;
    over.gameValue3 = result.room.level;
    over.gameValue4 = static_cast<std::uint8_t>(result.mode);
    over.result = result.chips;
    dataCenter.push(player.id, over);
    // After the notice of the round, so that the client has counted the round before the activities' own counts come.
    for (const auto& observer : roundObservers)
        observer(player, result);
}

} // namespace server
