/*
 * Pays three kinds of free award: one for each of the first days after registration, several a day
 * for logging in, with waits between them, and one for each sign-in of a month. The amounts come
 * from the content's "awards", and what a player has taken is kept in one AwardState. The info
 * functions and the claims read it through the same helpers, so what is shown as open is what a
 * claim accepts. A claim records itself in the state before it pays.
 */
#include "server/api/Awards.h"

#include "server/World.h"
#include "server/api/Props.h"

#include <chrono>

namespace server {
namespace {

// Days count from 0 at registration, so days 0 to 4 can be claimed.
constexpr int kRegisterDays = 5;
/// What the client reads as a day of the register award that was claimed.
constexpr int kTaken = 2;
constexpr int kMissed = 1;
// The "propid" by which a sign-in gift means chips and not props.
constexpr int kChipsProp = 1000;

struct AwardState {
    static constexpr auto kName = "awards";
    std::vector<int> registerDaysTaken;
    /// The day of the login awards below.
    std::int64_t loginDay = -1;
    // Also the index of the next award in the content's login list.
    int loginAwardsTaken = 0;
    std::int64_t lastLoginAward = 0;
    // Starts at -1, which no present day equals, so a new player can sign in at once.
    std::int64_t lastSignDay = -1;
    /// The year and month of the sign-ins below.
    std::int64_t signMonth = -1;
    // Holds only while signMonth is the present month, so read it through the function
    // signsThisMonth.
    int signsThisMonth = 0;

    static void fields(auto& m, auto& io) {
        io("registerDaysTaken", m.registerDaysTaken)("loginDay", m.loginDay)("loginAwardsTaken", m.loginAwardsTaken);
        io("lastLoginAward", m.lastLoginAward)("lastSignDay", m.lastSignDay)("signMonth", m.signMonth);
        io("signsThisMonth", m.signsThisMonth);
    }
};

bool isTaken(const AwardState& state, std::int64_t day) {
    return std::ranges::find(state.registerDaysTaken, day) != state.registerDaysTaken.end();
}

/// Days since the player's registration.
std::int64_t dayOf(World& world, const Player& player) {
    // Counts full 24-hour spans from the moment of registration, not calendar days: 90,000 seconds
    // afterwards it is day 1, whatever the hour.
    return (world.agenda.wallSeconds() - player.registerTime) / Agenda::kSecondsPerDay;
}

AwardState& stateOf(World& world, Player& player) {
    AwardState& state = player.areas.get<AwardState>();
    // The day's login awards start again at the first look on a new day. The time of the last
    // award stays, but loginStep ignores it until one has been taken that day.
    if (state.loginDay != world.agenda.today()) {
        state.loginDay = world.agenda.today();
        state.loginAwardsTaken = 0;
    }
    return state;
}

bool isRegisterDayOpen(World& world, Player& player) {
    const std::int64_t day = dayOf(world, player);
    // Only the present day can be claimed; an earlier day that was missed stays lost.
    return day < kRegisterDays && !isTaken(stateOf(world, player), day);
}

std::int64_t monthNow(World& world) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds(seconds(world.agenda.wallSeconds())))};
    // Numbers months in one unbroken row, so the same month of two years differs, and January is
    // one more than the December before it.
    return int{date.year()} * 12 + static_cast<int>(unsigned{date.month()});
}

unsigned daysInMonth(World& world) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds(seconds(world.agenda.wallSeconds())))};
    return unsigned{year_month_day_last(date.year(), month_day_last(date.month())).day()};
}

int signsThisMonth(World& world, Player& player) {
    const AwardState& state = stateOf(world, player);
    // A count left from another month reads as 0, though the stored number is still there.
    return state.signMonth == monthNow(world) ? state.signsThisMonth : 0;
}

bool hasSignedToday(World& world, Player& player) {
    return stateOf(world, player).lastSignDay == world.agenda.today();
}

struct LoginStep {
    /// 1 to the number of awards a day; one more once they are all taken.
    int step = 0;
    std::int64_t secondsLeft = 0;
    std::int64_t chips = 0;
    // The part of the chips above that is owed to a Facebook player, not a sum to add to them.
    std::int64_t extra = 0;
};

LoginStep loginStep(World& world, Player& player) {
    const std::vector<Json> awards = world.content["awards"]["login"].items();
    const AwardState& state = stateOf(world, player);
    LoginStep next{.step = state.loginAwardsTaken + 1};
    // With three awards all taken this gives step 4 and 0 chips, which isLoginAwardOpen reads as
    // closed.
    if (state.loginAwardsTaken >= std::ssize(awards))
        return next;
    const Json award = awards[state.loginAwardsTaken];
    // The first award of a day has no wait. Later ones count from the last claim: taken at second
    // 1000 with a wait of 300, it has 200 left at second 1100.
    if (state.loginAwardsTaken > 0)
        next.secondsLeft = std::max<std::int64_t>(0, state.lastLoginAward + award["wait"].asInt64().value_or(0) -
                                                         world.agenda.wallSeconds());
    if (player.type == Player::kFacebook)
        next.extra = award["facebook"].asInt64().value_or(0);
    next.chips = award["chips"].asInt64().value_or(0) + next.extra;
    return next;
}

JsonText loginStepJson(const LoginStep& step) {
    return JsonText::object(
        {{"step", step.step}, {"chips", step.chips}, {"fbadd", step.extra}, {"outtime", step.secondsLeft}});
}

bool isLoginAwardOpen(World& world, Player& player) {
    const LoginStep next = loginStep(world, player);
    return next.chips > 0 && next.secondsLeft <= 0;
}

Reply claimRegisterAward(Call& call) {
    World& world = call.world;
    if (!isRegisterDayOpen(world, call.player))
        return JsonText::object({{"is_award", 0}});
    const std::int64_t day = dayOf(world, call.player);
    const Json award = world.content["awards"]["register"].at(static_cast<std::size_t>(day));
    // Marked before the payment, with the day counted from 0, while the reply's "award_day" counts
    // from 1.
    stateOf(world, call.player).registerDaysTaken.push_back(static_cast<int>(day));
    world.addChips(call.player, award["chips"].asInt64().value_or(0), ChipsReason::Award);
    addProps(call.player, kInteractCard, award["props"].asInt64().value_or(0));
    return JsonText::object({{"is_award", 1}, {"award_day", day + 1}});
}

Reply claimLoginAward(Call& call) {
    World& world = call.world;
    // Taken before the state moves on, since loginStep describes the following award once the
    // count has risen.
    const LoginStep claimed = loginStep(world, call.player);
    if (!isLoginAwardOpen(world, call.player))
        return Reply::refused("not yet");
    AwardState& state = stateOf(world, call.player);
    ++state.loginAwardsTaken;
    state.lastLoginAward = world.agenda.wallSeconds();
    world.addChips(call.player, claimed.chips, ChipsReason::Award);
    const LoginStep next = loginStep(world, call.player);
    // Joins two steps: the number and wait of the next award, with the chips that were just paid.
    return loginStepJson({next.step, next.secondsLeft, claimed.chips, claimed.extra});
}

void paySignGift(World& world, Player& player, const Json& gift) {
    const std::int64_t count = gift["count"].asInt64().value_or(0);
    const std::int64_t prop = gift["propid"].asInt64().value_or(0);
    if (prop == kChipsProp)
        world.addChips(player, count, ChipsReason::Award);
    else
        addProps(player, prop, count);
}

} // namespace

JsonText freeChipSummary(World& world, Player& player) {
    // "loginaward" carries the number of the open step, or 0, where its neighbours are plain 0 or
    // 1.
    JsonText summary =
        JsonText::object({{"sigaward", int{!hasSignedToday(world, player)}},
                          {"loginaward", isLoginAwardOpen(world, player) ? loginStep(world, player).step : 0},
                          {"regaward", int{isRegisterDayOpen(world, player)}}});
    for (const char* key : {"task", "activity_center", "boxaward", "newactivity"})
        summary.add(key, 0);
    return summary;
}

JsonText registerAwardInfo(World& world, Player& player) {
    const std::int64_t day = dayOf(world, player);
    JsonText states = JsonText::array();
    JsonText days = JsonText::object();
    const std::vector<Json> awards = world.content["awards"]["register"].items();
    for (int index = 0; index < std::ssize(awards); ++index) {
        // On day 2, with only day 0 taken, the states of five days are 2, 1, 0, 0, 0: taken,
        // missed, and then today and those to come.
        states.push(isTaken(stateOf(world, player), index) ? kTaken : index < day ? kMissed : 0);
        days.add(std::to_string(index + 1),
                 JsonText::object({{"1000", awards[index]["chips"]}, {"8000", awards[index]["props"]}}));
    }
    // "award_day" runs from 1 and stops at 6, which stands for any time after the last day that
    // can be claimed.
    return JsonText::object({{"is_award", int{isRegisterDayOpen(world, player)}},
                             {"award_day", std::min<std::int64_t>(day, kRegisterDays) + 1},
                             {"award_cont", states},
                             {"award_array", days}});
}

JsonText loginAwardInfo(World& world, Player& player) {
    return loginStepJson(loginStep(world, player));
}

// With signIn it signs the player in, at most once a day, and then reports; without it, it only
// reports.
JsonText signAwardInfo(World& world, Player& player, bool signIn) {
    const std::vector<Json> gifts = world.content["awards"]["sign"].items();
    const bool signsNow = signIn && !hasSignedToday(world, player);
    if (signsNow) {
        AwardState& state = stateOf(world, player);
        // The count must be read before signMonth is set. After 20 sign-ins last month it reads as
        // 0 and becomes 1; with the month set first, the old 20 would count and give 21.
        state.signsThisMonth = signsThisMonth(world, player) + 1;
        state.signMonth = monthNow(world);
        state.lastSignDay = world.agenda.today();
        // The gift goes by the number of sign-ins, not by the date: the third one pays gifts[2]
        // even late in the month. Sign-ins beyond the list are counted but pay nothing.
        if (state.signsThisMonth <= std::ssize(gifts))
            paySignGift(world, player, gifts[state.signsThisMonth - 1]);
    }
    JsonText month = JsonText::array();
    // The list is cut to the length of the present month, so a month of 30 days shows at most 30
    // gifts.
    for (std::size_t day = 0; day < std::min<std::size_t>(gifts.size(), daysInMonth(world)); ++day)
        month.push(gifts[day]);
    // After a sign-in, "is_award" tells whether this very call signed the player in; otherwise it
    // tells whether today's sign-in is still open.
    return JsonText::object({{"signin_awards_this_month", month},
                             {"is_award", int{signIn ? signsNow : !hasSignedToday(world, player)}},
                             {"signin_times_this_month", signsThisMonth(world, player)}});
}

void addAwardCalls(Api& api) {
    constexpr int kSignIn = 2;
    api.add("Loginaward.logininfo", [](Call& call) { return loginAwardInfo(call.world, call.player); });
    api.add("Loginaward.getaward", claimLoginAward);
    api.add("Regaward.getreginfo", [](Call& call) { return registerAwardInfo(call.world, call.player); });
    api.add("Regaward.getregaward", claimRegisterAward);
    // One call serves both uses: type 2 signs in, and another or no type only asks.
    api.add("Signinaward.signininfoAPP",
            [](Call& call) { return signAwardInfo(call.world, call.player, call.number("type") == kSignIn); });
}

} // namespace server
