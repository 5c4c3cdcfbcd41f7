#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Profiles.h"

namespace server {
namespace {

constexpr int kDailyRanking = 1;
constexpr int kListedPlaces = 20;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// What a person has won at the tables on one day.
struct DailyWinnings {
    static constexpr auto kName = "dailyWinnings";

    std::int64_t day = 0;
    std::int64_t chips = 0;

    static void fields(auto& m, auto& io) { io("day", m.day)("chips", m.chips); }
};

std::int64_t today(const World& world) {
    return world.agenda.wallSeconds() / kSecondsPerDay;
}

std::int64_t& winningsOf(const World& world, Player& person) {
    DailyWinnings& winnings = person.areas.get<DailyWinnings>();
    if (winnings.day != today(world))
        winnings = {today(world)};
    return winnings.chips;
}

/// Bots play only in company, so their day is made up: 1 to 17 percent of their chips.
std::int64_t wonToday(const World& world, Player& player) {
    return player.isBot() ? player.chips / 100 * (1 + (today(world) + player.id) * 7 % 17) : winningsOf(world, player);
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
                  {"r", wonToday(world, player)},
                  {"s", std::ranges::count(call.player.friends, player.id)},
                  {"t", player.experience},
                  {"u", world.progress.nextLevelAt(player.experience)}});
}

Reply ranking(Call& call) {
    const bool daily = call.number("ranktype") == kDailyRanking;
    std::multimap<std::int64_t, Player*, std::greater<>> byAmount;
    for (Player& player : call.world.players.all())
        byAmount.emplace(daily ? wonToday(call.world, player) : player.chips, &player);

    JsonText list = JsonText::array();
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

void addRankCalls(Api& api) {
    api.add("Famerank.getrank", ranking);
    api.world().roundObservers.push_back([&world = api.world()](Player& player, const RoundResult& result) {
        winningsOf(world, player) += std::max<std::int64_t>(result.chips, 0);
    });
}

} // namespace server
