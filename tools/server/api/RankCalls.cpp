/*
 * Ranks players by their chips or by what they won at tables today, and keeps the daily winnings
 * that this needs. A round observer adds each player's gains, and winningsOf moves the record on
 * to a new day whenever it is read or changed. Bots get a computed figure instead of a record.
 */
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Profiles.h"
#include "server/api/Winnings.h"

namespace server {
namespace {

constexpr int kDailyRanking = 1;
constexpr int kListedPlaces = 20;

DailyWinnings& winningsOf(const World& world, Player& person) {
    DailyWinnings& winnings = person.areas.get<DailyWinnings>();
    // A record of day 100 with 500 chips becomes, on day 101, a new one with dayBefore 500. If it
    // isn't touched until day 102, dayBefore is 0, because nothing was won on day 101.
    if (const std::int64_t day = world.agenda.today(); winnings.day != day)
        winnings = {.day = day, .dayBefore = winnings.day == day - 1 ? winnings.chips : 0};
    return winnings;
}

JsonText describe(Call& call, Player& player, int rank) {
    World& world = call.world;
    const Whereabouts place = whereaboutsOf(world, player);
    return texts({{"p", rank},
                  {"a", player.id},
                  {"b", player.name},
                  {"c", player.imageId},
                  {"d", player.headUrl},
                  {"e", player.sex},
                  {"f", player.chips},
                  {"h", world.progress.levelAt(player.experience)},
                  {"l", place.status},
                  {"m", place.roomId},
                  {"n", place.blind},
                  {"o", place.gameHost},
                  {"r", wonAtTables(world, player)},
                  {"s", std::ranges::count(call.player.friends, player.id)},
                  {"t", player.experience},
                  {"u", world.progress.nextLevelAt(player.experience)}});
}

Reply ranking(Call& call) {
    const bool daily = call.number("ranktype") == kDailyRanking;
    // Sorted from the largest amount down. Players with equal amounts keep the order they were
    // added in, and still get different ranks.
    std::multimap<std::int64_t, Player*, std::greater<>> byAmount;
    for (Player& player : call.world.players.allToChange())
        byAmount.emplace(daily ? wonAtTables(call.world, player) : player.chips, &player);

    JsonText list = JsonText::array();
    // Stays "20+" unless the caller turns up among the listed places.
    std::string ownRank = std::to_string(kListedPlaces) + "+";
    for (int rank = 0; const auto& [amount, player] : byAmount) {
        if (++rank > kListedPlaces)
            break;
        list.push(describe(call, *player, rank));
        if (player == &call.player)
            ownRank = std::to_string(rank);
    }
    return JsonText::object({{"ranklist", list}, {"myrank", ownRank}});
}

} // namespace

std::int64_t wonAtTables(const World& world, Player& player, int daysAgo) {
    // The share depends on the day and the id, so it holds for a whole day. On day 100, id 3 gives
    // 103 * 7 % 17 = 7, so 8 percent; 5,050 chips divide to 50 and yield 400.
    if (player.isBot()) // 1 to 17 percent of their chips
        return player.chips / 100 * (1 + (world.agenda.today() - daysAgo + player.id) * 7 % 17);
    const DailyWinnings& winnings = winningsOf(world, player);
    // One earlier day is kept, so any daysAgo other than 0 gets yesterday's figure.
    return daysAgo == 0 ? winnings.chips : winnings.dayBefore;
}

void addRankCalls(Api& api) {
    api.add("Famerank.getrank", ranking);
    api.world().roundObservers.push_back([&world = api.world()](Player& player, const RoundResult& result) {
        // Losses count as 0, so rounds of +300, -200 and +100 add up to 400.
        winningsOf(world, player).chips += std::max<std::int64_t>(result.chips, 0);
    });
}

} // namespace server
