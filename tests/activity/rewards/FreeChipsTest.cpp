/*
 * Runs a logged-in client through the timed chip box, the manager that polls for login awards, and
 * the countdown of games to free chips. Box requests go out through CountBoxAward and come back to
 * a callback, which the fixture turns into a plain return value. The manager is driven by award
 * events and by returns from the background, and its effect is read from counts of server calls
 * and recorded native calls. Those counts are compared as differences, because other parts of the
 * client make the same calls.
 */
#include "activity/rewards/CountBoxAward.h"
#include "activity/rewards/FreechipMgr.h"
#include "app/Screens.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerProfile.h"
#include "login/LoginHelper.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

struct FreeChips : testing::Test, Harness {
    FreeChips() { logIn(); }

    struct Answer {
        // Starts at a code that no test here expects, so an unfilled answer can't pass for a real
        // one.
        int code = 1;
        CountBoxAward::Data data;
    };

    // Turns the callback into a return value by running the client until the reply is in. Don't
    // call it while another box request is out: the second is dropped, its callback never runs,
    // and the wait can't be met.
    Answer access(CountBoxAward::BoxAwardAccessType type) {
        std::optional<Answer> answer;
        CountBoxAward::AccessBoxAwardInfo(type, [&](int code, const CountBoxAward::Data& data) {
            answer = {code, data};
        });
        waitUntil([&] { return answer.has_value(); }, "the box's reply");
        return *answer;
    }

    // Reads the player's stored data and not the reply, so the checks also cover that a reply
    // reaches the store.
    static bool boxIsReady() { return playerAwards().get_free_chip_datas().boxAward > 0; }

    std::size_t summaryQueries() const { return callCount("Other.freechipstips"); }

    static LoginAwardInfo waitingAward(std::int32_t step, std::int32_t seconds) {
        LoginAwardInfo award;
        award.step = step;
        award.outTime = seconds;
        return award;
    }
};

} // namespace

TEST_F(FreeChips, TheBoxOpensAfterItsTimeAndEachClaimPaysItsStep) {
    const Answer fresh = access(CountBoxAward::Query);
    ASSERT_EQ(fresh.code, 0);
    // The ASSERT on the code has to come first: std::get throws when the data holds another
    // alternative.
    const auto& box = std::get<CountBoxAwardInfo>(fresh.data);
    EXPECT_EQ(box.step, 1);
    EXPECT_EQ(box.getLeftTime(), 60);
    EXPECT_FALSE(boxIsReady());

    const std::int64_t chips = playerProfile().get_user_total_chips();
    EXPECT_EQ(access(CountBoxAward::Claim).code, -3) << "a box that is not ready pays nothing";

    // One second more than the 60 that the first query reported.
    stayInBackground(61);
    access(CountBoxAward::Query);
    EXPECT_TRUE(boxIsReady());
    const Answer claimed = access(CountBoxAward::Claim);
    ASSERT_EQ(claimed.code, 0);
    EXPECT_EQ(std::get<std::int64_t>(claimed.data), 500);
    // Waits for the total, so the test doesn't rely on the chips being there by the time the
    // claim's callback runs.
    waitUntil([&] { return playerProfile().get_user_total_chips() == chips + 500; }, "the chips of the box");
    EXPECT_EQ(playerAwards().get_countbox_award_info().step, 2);
    EXPECT_FALSE(boxIsReady()) << "the next step starts from nothing";
}

TEST_F(FreeChips, ASecondBoxRequestWhileOneIsOutIsDropped) {
    int answers = 0;
    const auto count = [&](int, const CountBoxAward::Data&) { ++answers; };
    const std::size_t before = callCount("Box.main");
    CountBoxAward::AccessBoxAwardInfo(CountBoxAward::Query, count);
    CountBoxAward::AccessBoxAwardInfo(CountBoxAward::Claim, count);
    waitUntil([] { return !CountBoxAward::isBusy(); }, "the first reply");
    // Gives a late second reply time to show itself before the answers are counted.
    run(0.5f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(callCount("Box.main"), before + 1);

    // A refused request still runs its callback, with -2, and leaves the box free.
    spoil("Box.main", server::Fault::refuse(), 1);
    EXPECT_EQ(access(CountBoxAward::Query).code, -2);
    EXPECT_FALSE(CountBoxAward::isBusy()) << "a failed request frees the box for the next";
}

TEST_F(FreeChips, AWaitingLoginAwardSetsOnePollAndRenewsItsNotice) {
    FreechipMgr& manager = FreechipMgr::getInstance();
    script().calls.clear();
    playerHub().notify_event(waitingAward(2, 3600));
    EXPECT_TRUE(manager.isPollPending());
    playerHub().notify_event(waitingAward(2, 3600));
    // The same award announced twice schedules the notice twice, with a cancel among the calls,
    // while one poll stays pending.
    const std::string notice = "scheduleNotification 3600 " + tr("nativepush.login_award");
    EXPECT_THAT(script().calls, IsSupersetOf<std::vector<std::string>>({notice, "cancelNotification 1"}));
    EXPECT_EQ(std::ranges::count(script().calls, notice), 2);

    // Either a step of 4 or a time of 0 means that nothing waits. Each turn first sets a poll, so
    // the false below shows that the event cleared it.
    for (const LoginAwardInfo& nothingWaits : {waitingAward(4, 3600), waitingAward(1, 0)}) {
        playerHub().notify_event(waitingAward(2, 3600));
        // Drops the calls made by the setup above; after it, neither a schedule nor a cancel may
        // appear.
        script().calls.clear();
        playerHub().notify_event(nothingWaits);
        EXPECT_FALSE(manager.isPollPending());
        EXPECT_THAT(script().calls, testing::Not(Contains(testing::HasSubstr("Notification"))));
    }

    const std::size_t before = summaryQueries();
    // With a time of 2 the poll is due at 3 seconds: none after 2.5, one after 3.5.
    playerHub().notify_event(waitingAward(1, 2));
    run(2.5f);
    EXPECT_EQ(summaryQueries(), before);
    run(1.0f);
    EXPECT_EQ(summaryQueries(), before + 1) << "one poll, a second after the award's time";
}

TEST_F(FreeChips, AReturnAfterThePollsTimeAsksAtOnce) {
    // With the manager gone, one trip to the background measures how many summary queries the rest
    // of the client makes. The later trips are judged against that number.
    FreechipMgr::destroy();
    std::size_t before = summaryQueries();
    stayInBackground(1);
    const std::size_t othersAsk = summaryQueries() - before;

    FreechipMgr& manager = FreechipMgr::getInstance();
    before = summaryQueries();
    stayInBackground(1);
    EXPECT_EQ(summaryQueries() - before, othersAsk + 1) << "before any poll was set, every return asks";

    // The poll is now an hour away, so a return after one second adds no query of the manager's
    // own.
    manager.notifyNextTime(3600);
    before = summaryQueries();
    stayInBackground(1);
    EXPECT_EQ(summaryQueries() - before, othersAsk);
}

TEST_F(FreeChips, TheGamesLeftCountDownToMinusOneAndStay) {
    FreechipMgr& manager = FreechipMgr::getInstance();
    EXPECT_EQ(manager.getLeftGames(), -1);
    manager.notifyGame();
    EXPECT_EQ(manager.getLeftGames(), -1);
    screens().setFreeChipGamesLeft(2);
    // From 2, four games read 1, 0, -1, -1: the count stops at -1, which is also its value before
    // any number is set.
    std::vector<int> seen;
    for (int game = 0; game < 4; ++game) {
        screens().countGameForFreeChips();
        seen.push_back(manager.getLeftGames());
    }
    EXPECT_THAT(seen, ElementsAre(1, 0, -1, -1));
}

TEST_F(FreeChips, TheManagerAndItsTimersEndWithTheSession) {
    FreechipMgr::getInstance().notifyNextTime(1);
    const std::size_t before = summaryQueries();
    LoginHelper::logout();
    // Looks without creating; getInstance would make a new manager and hide whether the old one
    // had ended.
    EXPECT_FALSE(engine::sharedIfAny<FreechipMgr>());
    run(3.0f);
    EXPECT_EQ(summaryQueries(), before);
}
