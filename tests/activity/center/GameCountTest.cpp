/*
 * Feeds finished games and other deeds straight into GameCountManager and checks which records
 * move, which tips are queued and when a record completes and leaves the pool. Games go in through
 * gameCountReport, which looks at blind, result and time of day; other deeds go in through
 * commonCountReport with a type and an amount. The fixture gives its records a callback that
 * writes to completed, and reads the tips from ActivityTipsHelper. The manager and the helper are
 * shared instances, so a test sees every record and tip it has caused so far. The last test goes
 * through two logins to show that neither outlives an account.
 */
#include "activity/center/ActivityTipsHelper.h"
#include "activity/center/GameCountManager.h"
#include "engine/core/Clock.h"
#include "support/Harness.h"
#include "support/Records.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

using namespace engine;
using namespace testing;

namespace {

struct GameCounting : Test {
    GameCounting() { game.showFelt(); }

    /// Registers a record of that activity, which notes every call of its callback.
    const StatisticsCountData& start(StatisticsCountData record) {
        // Overwrites a callback that the argument already has. A test that needs a record without
        // one, or with its own, calls startStatisticsCount itself.
        record.callback = [this](const StatisticsCountData& done) {
            completed.push_back(fmt::format("{} at {}/{}", done.activityId, done.count, done.target));
        };
        counter().startStatisticsCount(record);
        // Hands out the manager's own record, not the argument, so a count raised by a later
        // report shows through the reference. Don't use it once the record has completed or been
        // replaced.
        return held(record.activityId);
    }
    static const StatisticsCountData& held(std::int32_t activityId) {
        for (const StatisticsCountData& record : counter().records())
            if (record.activityId == activityId)
                return record;
        throw std::runtime_error("no record of that activity");
    }
    static bool holds(std::int32_t activityId) {
        return std::ranges::count(counter().records(), activityId, &StatisticsCountData::activityId) > 0;
    }

    void playGame(std::int64_t blind = 100, std::int64_t result = 0) {
        // Only the blind and the result vary between tests. The default result of 0 is not a loss,
        // so it also satisfies STATISTICS_GAME_NOT_LOST.
        counter().gameCountReport(7, blind, 1, 0, result, 1);
    }
    /// The tips shown and waiting, as "text count/target". None goes by, since the clock stands.
    static std::vector<std::string> tips() {
        std::vector<std::string> texts;
        for (const ActivityTipsData& tip : ActivityTipsHelper::getInstance().tips())
            texts.push_back(fmt::format("{} {}/{}", tip.text, tip.count, tip.target));
        return texts;
    }

    /// Moves the wall clock to that time of the local day.
    static void setTimeOfDay(int hour, int minute) {
        const std::time_t now = engine::clock().wallSeconds();
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        // Lets mktime work out daylight saving for the new time. The flag copied from the present
        // could be wrong for it and move the hour by one.
        local.tm_isdst = -1;
        engine::clock().useSteppedTime(std::mktime(&local));
    }

    static GameCountManager& counter() { return GameCountManager::getInstance(); }

    Harness game;
    std::vector<std::string> completed;
};

TEST_F(GameCounting, TipsAtAThirdTwoThirdsAndOneShortThenCompletesOnce) {
    start({.activityId = 4, .tipText = "Nine games", .type = STATISTICS_GAME, .target = 9});
    for (int games = 1; games <= 10; ++games)
        playGame();
    // With a target of 9 the tips come at the first game, at 9/3 = 3, at 6, at 9 - 1 = 8 and at 9.
    // The tenth game finds no record any more, so there is no tip for 10/9 and no second
    // completion.
    EXPECT_THAT(tips(),
                ElementsAre("Nine games 1/9", "Nine games 3/9", "Nine games 6/9", "Nine games 8/9", "Nine games 9/9"));
    EXPECT_THAT(completed, ElementsAre("4 at 9/9"));
    EXPECT_FALSE(holds(4));
}

TEST_F(GameCounting, SmallTargets) {
    start({.activityId = 1, .tipText = "One", .type = STATISTICS_GAME, .target = 1});
    start({.activityId = 2, .tipText = "Two", .type = STATISTICS_GAME, .target = 2});
    start({.activityId = 3, .tipText = "Half way", .type = STATISTICS_GAME, .count = 4, .target = 10});
    playGame();
    // Milestones that fall together give one tip: 1 of 1 is both first and last, 1 of 2 both first
    // and one short. For a target of 10 the thirds lie near 3.3 and 6.7 and one short is 9, so
    // going from 4 to 5 says nothing.
    EXPECT_THAT(tips(), ElementsAre("One 1/1", "Two 1/2")) << "5 of 10 is no milestone";
    EXPECT_THAT(completed, ElementsAre("1 at 1/1"));
    EXPECT_THAT(counter().records(), SizeIs(2));
}

TEST_F(GameCounting, BlindsAndResultsDecideWhichGamesCount) {
    struct Case {
        STATISTICS_TYPE type;
        std::vector<std::int64_t> blinds;
        std::int64_t blind;
        std::int64_t result;
        bool counts;
    };
    // An empty list of blinds accepts any blind, and for STATISTICS_GAME_NOT_LOST it also lets a
    // lost game count, as the row with -50 shows. With blinds given, that type needs both a listed
    // blind and a result of at least 0. The entry 5'000'000'100 does not fit in 32 bits and must
    // not match a game at 100.
    const Case cases[] = {
        {STATISTICS_GAME, {100, 200}, 200, -50, true},      {STATISTICS_GAME, {100, 200}, 300, 0, false},
        {STATISTICS_GAME, {5'000'000'100}, 100, 0, false},  {STATISTICS_GAME, {}, 300, -50, true},
        {STATISTICS_GAME_NOT_LOST, {100}, 100, -50, false}, {STATISTICS_GAME_NOT_LOST, {100}, 100, 0, true},
        {STATISTICS_GAME_NOT_LOST, {100}, 200, 10, false},  {STATISTICS_GAME_NOT_LOST, {}, 100, -50, true},
        {STATISTICS_BUY_GIFT, {}, 100, 0, false},           {STATISTICS_NONE, {}, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("type {}, {} blinds, blind {}, result {}", static_cast<int>(c.type), c.blinds.size(),
                                 c.blind, c.result));
        // Using id 1 again replaces the record of the case before, so each case starts from 0. The
        // target of 50 keeps the record in the pool while the reference is in use.
        const StatisticsCountData& record = start({.activityId = 1, .type = c.type, .blinds = c.blinds, .target = 50});
        playGame(c.blind, c.result);
        EXPECT_EQ(record.count, c.counts ? 1 : 0);
    }
}

TEST_F(GameCounting, GamesInDailyWindowsCountPastTheTarget) {
    setTimeOfDay(19, 30);
    // The time is written as hour * 100 + minute, so 19:30 becomes 1930, the same form as the ends
    // of the daily windows.
    EXPECT_EQ(GameCountManager::getcurrTime(), 1930);
    start({.activityId = 6,
           .tipText = "Evenings",
           .type = STATISTICS_GAME_IN_HOURS,
           .count = 9,
           .target = 10,
           .dailyWindows = {{800, 900}, {1800, 2200}}});
    start({.activityId = 7, .tipText = "Mornings", .type = STATISTICS_GAME_IN_HOURS, .dailyWindows = {{800, 900}}});
    playGame();
    playGame();
    // The record starts at 9 of 10, so the two games bring it to 10 and 11. Unlike
    // STATISTICS_GAME, this type neither completes at its target nor stops there, and it still
    // gives a tip past it.
    EXPECT_THAT(tips(), ElementsAre("Evenings 10/10", "Evenings 11/10"));
    EXPECT_THAT(completed, IsEmpty());
    EXPECT_EQ(held(7).count, 0);

    // 22:01 reads as 2201, one past the end of the window 1800 to 2200, so the count stays at 11.
    setTimeOfDay(22, 1);
    playGame();
    EXPECT_EQ(held(6).count, 11);
    setTimeOfDay(22, 0);
    playGame();
    EXPECT_EQ(held(6).count, 12) << "both ends are in the window";
}

TEST_F(GameCounting, OtherDeedsCountInsideTheirWindowWithoutTips) {
    const auto now = static_cast<std::uint32_t>(Harness::kStartTime);
    struct Case {
        STATISTICS_TYPE recordType;
        std::uint32_t start, end;
        bool counts;
    };
    // A window of 0 to 0 means no limit, but a single 0 does not leave that side open: 1000 to 0
    // and 0 to now + 100 both count nothing. Both ends belong to the window, so now to now counts,
    // while a window that starts at now + 1 or ends at now - 1 does not.
    const Case cases[] = {
        {STATISTICS_BUY_GIFT, 0, 0, true},
        {STATISTICS_BUY_GIFT, now, now, true},
        {STATISTICS_BUY_GIFT, now - 100, now + 100, true},
        {STATISTICS_BUY_GIFT, 1000, 0, false},
        {STATISTICS_BUY_GIFT, 0, now + 100, false},
        {STATISTICS_BUY_GIFT, now + 1, now + 100, false},
        {STATISTICS_BUY_GIFT, now - 100, now - 1, false},
        {STATISTICS_SHARE, 0, 0, false},
        {STATISTICS_GAME, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("type {}, window {} to {}", static_cast<int>(c.recordType), c.start, c.end));
        const StatisticsCountData& record = start({.activityId = 1,
                                                   .type = c.recordType,
                                                   .windowStart = c.start,
                                                   .windowEnd = c.end,
                                                   .count = 2,
                                                   .target = 9});
        counter().commonCountReport(STATISTICS_BUY_GIFT, 3);
        // The report adds its whole amount at once, 2 + 3 = 5, which stays below the target of 9.
        EXPECT_EQ(record.count, c.counts ? 5 : 2);
    }
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(GameCounting, ADeedReachingTheTargetCompletesOnlyWithACallback) {
    start({.activityId = 1, .type = STATISTICS_SHARE, .count = 1, .target = 2});
    StatisticsCountData silent{.activityId = 2, .type = STATISTICS_SHARE, .count = 1, .target = 2};
    // Registered directly because start would give it a callback. Without one the record stays in
    // the pool past its target, so two reports take it from 1 to 3.
    counter().startStatisticsCount(silent);
    counter().commonCountReport(STATISTICS_SHARE, 1);
    counter().commonCountReport(STATISTICS_SHARE, 1);
    EXPECT_THAT(completed, ElementsAre("1 at 2/2"));
    EXPECT_FALSE(holds(1));
    EXPECT_EQ(held(2).count, 3);
    EXPECT_THAT(tips(), IsEmpty());

    StatisticsCountData none{.activityId = 3, .type = STATISTICS_NONE, .count = 1};
    counter().startStatisticsCount(none);
    // STATISTICS_NONE is no deed, so even a report of that very type leaves the count at 1.
    counter().commonCountReport(STATISTICS_NONE, 5);
    EXPECT_EQ(held(3).count, 1);
}

TEST_F(GameCounting, ARecordOfTheSameActivityTakesTheOldOnesPlace) {
    start({.activityId = 1, .type = STATISTICS_GAME, .count = 2, .target = 5});
    start({.activityId = 2, .type = STATISTICS_SHARE, .target = 5});
    start({.activityId = 1, .tipText = "Again", .type = STATISTICS_GAME, .count = 0, .target = 3});
    ASSERT_THAT(counter().records(), SizeIs(2));
    // The new record takes over index 0 instead of going to the end, so the order of the pool
    // stays the same. Its count and target are the new ones; nothing is added to the old 2 of 5.
    EXPECT_EQ(counter().records()[0].tipText, "Again");
    EXPECT_EQ(counter().records()[0].target, 3);
    EXPECT_EQ(counter().records()[1].activityId, 2);

    counter().cleanCountPool();
    EXPECT_THAT(counter().records(), IsEmpty());
}

TEST_F(GameCounting, ACallbackMayStartTheActivityAgainAtOnce) {
    StatisticsCountData record{.activityId = 5, .tipText = "Again", .type = STATISTICS_GAME, .count = 1, .target = 2};
    record.callback = [](const StatisticsCountData& done) {
        StatisticsCountData next = done;
        next.count = 0;
        next.target = 3;
        // Runs while the manager is still inside gameCountReport, so completing the old record
        // must not remove the new one, which has the same id, nor count the current game for it.
        GameCountManager::getInstance().startStatisticsCount(next);
    };
    counter().startStatisticsCount(record);
    playGame();
    ASSERT_TRUE(holds(5));
    EXPECT_EQ(held(5).count, 0) << "the new record does not count the game that ended the old one";
    EXPECT_EQ(held(5).target, 3);
    playGame();
    EXPECT_THAT(tips(), ElementsAre("Again 2/2", "Again 1/3"));
}

TEST_F(GameCounting, ARecordIsMadeFromItsActivity) {
    // The title is preferred to "f" for the tip, "c" is the target and "m" the count so far.
    // Window times and blinds arrive as strings and have to become numbers; 4000000000 is too
    // large for a signed 32-bit field.
    const auto activity = decoded<ActivitData>(R"({"a":12,"b":1,"type":10,"f":"Old",
        "title":"Win at 1K","c":5,"m":2,"d":{"st":"1772400000","et":"4000000000","blind":["1000","2000"],
        "specify":[{"st":1800,"et":2200}]}})");
    const StatisticsCountData record = StatisticsCountData::of(activity);
    EXPECT_EQ(record.activityId, 12);
    EXPECT_EQ(record.tipText, "Win at 1K");
    EXPECT_EQ(record.type, STATISTICS_GAME_NOT_LOST);
    EXPECT_EQ(record.windowStart, 1772400000u);
    EXPECT_EQ(record.windowEnd, 4000000000u);
    EXPECT_THAT(record.blinds, ElementsAre(1000, 2000));
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.target, 5);
    ASSERT_THAT(record.dailyWindows, SizeIs(1));
    EXPECT_EQ(record.dailyWindows[0].et, 2200);
    // The activity carries no callback, so whoever wants to hear of the completion has to set one
    // before registering the record.
    EXPECT_FALSE(record.callback);
}

TEST(CountingAcrossAccounts, TheNextAccountCountsNoneOfTheLastOnesActivities) {
    Harness game;
    game.logIn();
    GameCountManager& counter = GameCountManager::getInstance();
    counter.startStatisticsCount({.activityId = 99, .tipText = "First account", .type = STATISTICS_GAME, .target = 5});
    // Two tips, so that there is more than one to clear when the player leaves the account.
    ActivityTipsHelper::getInstance().makeTips("First account", 1, 5);
    ActivityTipsHelper::getInstance().makeTips("First account", 2, 5);
    game.pressBack();
    game.run(0.3f);
    game.tap("button2");
    game.waitFor("Button_visitor");
    EXPECT_THAT(counter.records(), IsEmpty());
    EXPECT_THAT(ActivityTipsHelper::getInstance().tips(), IsEmpty());
    EXPECT_FALSE(game.find("activityTip")) << "the login screen shows no tip of the last session";

    // The next login reports a different device, which makes it another account. It has to be set
    // before logIn.
    game.script().terminalInfo = "imei:other-device&model:Second";
    game.logIn();
    // The second account counts its own activities from the server's list, and nothing of the first one's.
    counter.gameCountReport(7, 100, 1, 0, 0, 1);
    EXPECT_THAT(counter.records(), Not(Contains(Field(&StatisticsCountData::activityId, 99))));
    EXPECT_THAT(ActivityTipsHelper::getInstance().tips(),
                Not(Contains(Field(&ActivityTipsData::text, "First account"))));
}

} // namespace
