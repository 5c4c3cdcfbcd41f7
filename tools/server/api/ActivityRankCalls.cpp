#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/NumberText.h"
#include "server/api/Prizes.h"
#include "server/api/Winnings.h"

#include <algorithm>

// The ranked activity: the chips won at the tables, ranked today and, with awards for the best three, yesterday.
// The winner's award is goods, which wait for the winner to say where to send them.

namespace server {
namespace {

/// The only ranked activity, which the activity list offers as activity 2.
constexpr int kRankType = 1;
constexpr int kActivityId = 2;
constexpr int kListedPlaces = 20;

/// Goods, or else chips.
struct Prize {
    std::int64_t chips = 0;
    const char* goods = nullptr;
};
constexpr Prize kPrizes[] = {{.goods = "a pair of headphones"}, {.chips = 20'000}, {.chips = 10'000}};

enum Tab { kToday, kYesterday };
enum ValueKind { kGold = 1 };
enum AwardState { kNothing = 0, kCollect = 1, kStatus = 2 };
enum ButtonType { kClose = 1 };
/// The kinds of award picture.
enum AwardPicture { kChipsPicture = 1, kGoodsPicture = 3 };
/// The award that the winner must give an address for.
constexpr int kSentGoods = 4;

/// The last day whose award the player has collected, and the last one told of at login.
struct RankAwards {
    static constexpr auto kName = "rankAwards";

    std::int64_t collectedDay = 0;
    std::int64_t toldDay = 0;

    static void fields(auto& m, auto& io) { io("collectedDay", m.collectedDay)("toldDay", m.toldDay); }
};

std::string ordinal(int place) {
    constexpr const char* kEndings[] = {"st", "nd", "rd"};
    return std::to_string(place) + (place >= 1 && place <= 3 ? kEndings[place - 1] : "th");
}

struct Placing {
    Player* player;
    std::int64_t chips;
};

/// Everybody, best first; equal winnings by id.
std::vector<Placing> rankingOf(World& world, int daysAgo) {
    std::vector<Placing> ranking;
    for (Player& player : world.players.allToChange())
        ranking.push_back({&player, wonAtTables(world, player, daysAgo)});
    std::ranges::stable_sort(ranking, std::ranges::greater(), &Placing::chips);
    return ranking;
}

/// From 1; 0 for a player who won nothing.
int placeOf(const std::vector<Placing>& ranking, const Player& player) {
    const auto found = std::ranges::find(ranking, &player, &Placing::player);
    return found == ranking.end() || found->chips <= 0 ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

/// The place won yesterday whose award still waits, or 0.
int awardedPlace(World& world, Player& player) {
    const int place = placeOf(rankingOf(world, 1), player);
    const bool waits = player.areas.get<RankAwards>().collectedDay != world.agenda.today() - 1;
    return waits && place >= 1 && place <= std::ssize(kPrizes) ? place : 0;
}

JsonText row(const Player& player, int place, std::int64_t chips, AwardState state, const std::string& text) {
    const std::string rank =
        place == 0 || place > kListedPlaces ? std::to_string(kListedPlaces) + "+" : std::to_string(place);
    return JsonText::array({player.id, rank, player.imageId, player.headUrl, int{kGold}, grouped(chips), player.name,
                            int{state}, text, ""});
}

/// The player's own row, which heads the list.
JsonText ownRow(World& world, Player& player, int tab, const std::vector<Placing>& ranking) {
    const int place = placeOf(ranking, player);
    const std::int64_t chips = wonAtTables(world, player, tab == kYesterday ? 1 : 0);
    if (tab == kToday)
        return row(player, place, chips, kStatus, "In progress");
    if (awardedPlace(world, player) != 0)
        return row(player, place, chips, kCollect, "Collect");
    const bool collected = place >= 1 && place <= std::ssize(kPrizes);
    return row(player, place, chips, kStatus, collected ? "Collected" : "No award");
}

/// Yesterday's goods are known by the day of their race.
int goodsPrizeId(const World& world) {
    return static_cast<int>(world.agenda.today() - 1);
}

/// Where the goods go, once the winner has said.
JsonText goodsInfo(const World& world, Player& player, const char* goods, const std::string& picture) {
    const int id = goodsPrizeId(world);
    const auto& contacts = player.areas.get<PrizeContacts>().byPrize;
    const auto saved = contacts.find(std::to_string(id));
    const PrizeContact contact = saved == contacts.end() ? PrizeContact() : saved->second;
    return JsonText::object({{"awardtype", kSentGoods},
                             {"issave", int{saved != contacts.end()}},
                             {"grid", id},
                             {"goodsname", goods},
                             {"tel", contact.tel},
                             {"email", contact.email},
                             {"bigimg", picture}});
}

JsonText award(World& world, Player& player, int place, const std::string& note) {
    const Prize& prize = kPrizes[place - 1];
    const std::int64_t chips = wonAtTables(world, player, 1);
    const std::string picture = world.pictureUrl(prize.goods ? "rank_award_goods@2x.png" : "rank_award_chips@2x.png");
    return JsonText::object({{"type", +(prize.goods ? kGoodsPicture : kChipsPicture)},
                             {"rankno", std::to_string(place)},
                             {"imgid", 1},
                             {"title", "Chip race"},
                             {"imgurl", picture},
                             {"desc1", grouped(chips) + " chips won"},
                             {"desc2", "Your " + ordinal(place) + " place wins "},
                             {"desc3", prize.goods ? std::string(prize.goods) : grouped(prize.chips) + " chips"},
                             {"desc4", note},
                             {"btntype", int{kClose}},
                             {"btntitle", "OK"},
                             {"awardinfo", prize.goods ? goodsInfo(world, player, prize.goods, picture)
                                                       : JsonText::object({{"awardtype", 0}})}});
}

Reply information(Call& call) {
    const int tab = call.number("tab") == kYesterday ? kYesterday : kToday;
    const std::vector<Placing> ranking = rankingOf(call.world, tab == kYesterday ? 1 : 0);
    JsonText rows = JsonText::array({ownRow(call.world, call.player, tab, ranking)});
    for (int place = 1; place <= std::min<int>(kListedPlaces, std::ssize(ranking)); ++place) {
        const Placing& placing = ranking[static_cast<std::size_t>(place - 1)];
        rows.push(row(*placing.player, place, placing.chips, kNothing, ""));
    }
    return JsonText::object(
        {{"c", JsonText::object({{"id", kActivityId}, {"tab", JsonText::array({"Today", "Yesterday"})}})},
         {"d", rows}});
}

/// Pays yesterday's award once; there is nothing to collect today, nor a second time.
Reply reward(Call& call) {
    JsonText awards = JsonText::array();
    const int place = call.number("tab") == kYesterday ? awardedPlace(call.world, call.player) : 0;
    if (place == 0)
        return awards;
    call.player.areas.get<RankAwards>().collectedDay = call.world.agenda.today() - 1;
    if (const std::int64_t chips = kPrizes[place - 1].chips; chips > 0)
        call.world.addChips(call.player, chips, ChipsReason::Award);
    return awards.push(award(call.world, call.player, place, ""));
}

/// Where the ranking counts, and once a day the award that waits.
Reply loginTips(Call& call) {
    JsonText blinds = JsonText::array();
    for (const Room& room : call.world.rooms)
        blinds.push(std::to_string(room.blind));
    JsonText rewards = JsonText::array();
    RankAwards& told = call.player.areas.get<RankAwards>();
    if (const int place = awardedPlace(call.world, call.player);
        place != 0 && told.toldDay != call.world.agenda.today()) {
        told.toldDay = call.world.agenda.today();
        rewards.push(award(call.world, call.player, place, "Collect them in the Activities."));
    }
    return JsonText::object({{"display", JsonText::object({{"blind", blinds}, {"type", JsonText::array({kRankType})}})},
                             {"reward", rewards}});
}

} // namespace

void addActivityRankCalls(Api& api) {
    api.add("Famerank.actrank", [](Call& call) -> Reply {
        const std::string act = call.text("act");
        if (act == "loginTips")
            return loginTips(call);
        if (call.number("type") != kRankType)
            return Reply::refused();
        if (act == "getInfo")
            return information(call);
        if (act == "getReward")
            return reward(call);
        return Reply::refused();
    });
}

} // namespace server
