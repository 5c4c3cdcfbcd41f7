/*
 * Answers the activity center's calls from the content's "activities" list and keeps each person's
 * progress in the daily games. A round that ends reaches countGame through roundObservers; it
 * raises the count until the target makes the award claimable, and claim then pays it. These
 * methods share the record that gamesOf returns, which is renewed at the first look on a new day.
 * Other activities only carry a mark of having been seen.
 */
#include "server/api/Activities.h"
#include "server/api/Areas.h"

namespace server {
namespace {

constexpr std::int32_t kGamesActivity = 1;
constexpr int kRunning = 2;
constexpr int kClaimable = 3;
constexpr int kClosed = 4;
/// The awards that wait in the center once the daily games are done: theirs is the only one.
constexpr char kOneAwardWaiting[] = "1";
/// What "getstatus" answers for an activity that counts nothing more.
constexpr int kNothingToCount = -1;

/// The activities that a person has looked at.
struct SeenActivities {
    static constexpr auto kName = "seenActivities";

    // Holds no id twice and never the daily activity's, whose mark lives in DailyGames and so
    // lapses with the day.
    std::vector<std::int32_t> ids;

    static void fields(auto& m, auto& io) { io("ids", m.ids); }
};

/// The content's description of the activity. The daily one has a target "c" and its chips in "reward".
Json listed(const World& world, std::int32_t id) {
    // The first match wins. With no match the result is an empty Json, which callers test for
    // before they use it.
    for (const Json& activity : world.content["activities"].items())
        if (activity["a"].asInt() == id)
            return activity;
    return {};
}

// A description without "c" has target 0, which statusOf takes as reached.
int target(const Json& activity) {
    return activity["c"].asInt().value_or(0);
}

bool isNew(World& world, Player& player, std::int32_t id) {
    if (id == kGamesActivity)
        return !gamesOf(world, player).seen;
    return std::ranges::count(player.areas.get<SeenActivities>().ids, id) == 0;
}

int statusOf(const Json& activity, const DailyGames& games) {
    // The claim is looked at first, since a claimed record still has its full count and would
    // otherwise be claimable again.
    if (games.claimed)
        return kClosed;
    return games.games >= target(activity) ? kClaimable : kRunning;
}

/// The activity as the client reads it, with this person's progress.
JsonText describe(World& world, Player& player, const Json& activity) {
    const std::int32_t id = activity["a"].asInt().value_or(0);
    JsonText out = JsonText::object();
    // Four keys are held back: "k" and "l" are worked out below, "claim" serves only as a button
    // label, and "reward" stays out of the description.
    for (const auto& [key, value] : activity.members())
        if (key != "k" && key != "claim" && key != "reward" && key != "l")
            out.add(key, JsonText(value));
    out.add("k", int{isNew(world, player, id)});
    std::string button = activity["l"].asString().value_or("");
    if (id == kGamesActivity) {
        const DailyGames& games = gamesOf(world, player);
        const int status = statusOf(activity, games);
        out.add("m", std::min(games.games, target(activity))).add("n", status);
        if (status == kClaimable)
            button = activity["claim"].asString().value_or(button);
    }
    return out.add("l", button);
}

Reply activityList(Call& call) {
    JsonText list = JsonText::array();
    for (const Json& activity : call.world.content["activities"].items())
        list.push(describe(call.world, call.player, activity));
    return list;
}

Reply markSeen(Call& call) {
    std::vector<std::int32_t>& seen = call.player.areas.get<SeenActivities>().ids;
    const auto id = static_cast<std::int32_t>(call.number("aid"));
    if (id == kGamesActivity)
        gamesOf(call.world, call.player).seen = true;
    else if (std::ranges::count(seen, id) == 0)
        seen.push_back(id);
    return Text(1);
}

/// 0 when the award waits; otherwise the games still wanted, or nothing to count.
Reply statusReply(Call& call) {
    const Json activity = listed(call.world, kGamesActivity);
    if (call.number("aid") != kGamesActivity || !activity)
        return Text(kNothingToCount);
    const DailyGames& games = gamesOf(call.world, call.player);
    if (games.claimed)
        return Text(kNothingToCount);
    // With target 5 and 3 games played the answer is 2.
    return Text(std::max(target(activity) - games.games, 0));
}

Reply claim(Call& call) {
    const Json activity = listed(call.world, kGamesActivity);
    DailyGames& games = gamesOf(call.world, call.player);
    if (call.number("aid") != kGamesActivity || !activity || statusOf(activity, games) != kClaimable)
        return Reply::refused();
    const std::int64_t chips = activity["reward"].asInt64().value_or(0);
    // Set before describe runs, so that the reply already shows the activity as closed. From here
    // on the status check above refuses a second claim that day.
    games.claimed = true;
    call.world.addChips(call.player, chips, ChipsReason::Award);
    return JsonText::object({{"status", describe(call.world, call.player, activity)},
                             {"gift", JsonText::object({{"chips", chips}})},
                             {"msg", "Collected"}});
}

// With target 3, the first two rounds send an update each, the third sends an update and the award
// notice, and a fourth changes nothing because the status is no longer running.
void countGame(World& world, Player& player) {
    const Json activity = listed(world, kGamesActivity);
    DailyGames& games = gamesOf(world, player);
    if (!activity || statusOf(activity, games) != kRunning)
        return;
    ++games.games;
    world.dataCenter.notify(player.id, DataCenter::Notice::ActivityUpdate, 0, describe(world, player, activity).text());
    if (statusOf(activity, games) == kClaimable)
        world.dataCenter.notify(player.id, DataCenter::Notice::ActivityAward, 0, kOneAwardWaiting);
}

/// The daily games start again, as new, for everybody.
void announceNewDay(World& world) {
    if (!listed(world, kGamesActivity))
        return;
    // No record is touched here, as gamesOf renews each one when it is next read.
    for (const Player& player : world.players.all())
        if (world.dataCenter.isOnline(player.id))
            world.dataCenter.notify(player.id, DataCenter::Notice::NewActivity);
}

} // namespace

DailyGames& gamesOf(const World& world, Player& player) {
    const std::int64_t today = world.agenda.today();
    DailyGames& games = player.areas.get<DailyGames>();
    // The old record is replaced whole, so an award left unclaimed yesterday is gone. The
    // reference leads into the player's own area, and callers change the record through it.
    if (games.day != today)
        games = {today};
    return games;
}

void addActivityCalls(Api& api) {
    api.add("Activitycenter.getactivitylist", activityList);
    api.add("Activitycenter.setisnew", markSeen);
    api.add("Activitycenter.getstatus", statusReply);
    api.add("Activitycenter.getreward", claim);
    api.world().roundObservers.push_back(
        [&world = api.world()](Player& player, const RoundResult&) { countGame(world, player); });
    api.world().dayObservers.push_back([&world = api.world()] { announceNewDay(world); });
}

} // namespace server
