/*
 * Plays rounds at a table and watches the counter that turns them into progress. One test sets up
 * its own two activities to see which blinds count and what happens at the target, the other uses
 * the server's daily games to see that a round is not counted twice.
 */
#include "activity/center/ActivityTipsHelper.h"
#include "activity/center/GameCountManager.h"
#include "game/TableFixture.h"
#include "game/report/FinalReportView.h"
#include "game/table/GameData.h"
#include "support/ActivityTips.h"

namespace {

struct CountingAtTable : TableFixture {
    /// Shorter rounds.
    void arrange() { player.arrange({.firstSeat = 0, .pileSize = 3}); }

    static GameCountManager& counter() { return GameCountManager::getInstance(); }
};

TEST_F(CountingAtTable, RoundsAtTheRightBlindAdvanceTheActivityAndTipThePlayer) {
    arrange();
    player.sitDown(GAME_MODE::Classic);
    // Known once the player sits, and needed because a record names the blinds that count for it.
    const std::int64_t blind = GameData::getInstance().getBlind();
    ASSERT_GT(blind, 0);
    std::vector<std::int32_t> completed;
    // The rounds count only towards these two: the server's own list has come and gone, and it sends no updates.
    game.waitUntil([&] { return game.callCount("Activitycenter.getactivitylist") > 0; }, "the activity list");
    game.run(0.5f);
    game.onServer([](server::World& world) { world.content.set("activities", "[]"); });
    // Clears what the server's list had started, so that the two records below are the whole pool.
    counter().cleanCountPool();
    counter().startStatisticsCount(
        {.activityId = 1,
         .tipText = "Play two rounds",
         .type = STATISTICS_GAME,
         .blinds = {blind},
         .target = 2,
         .callback = [&](const StatisticsCountData& done) { completed.push_back(done.count); }});
    // Asks for ten times the table's blind, so no round played here may advance it or raise its
    // tip.
    counter().startStatisticsCount({.activityId = 2,
                                    .tipText = "Play at another table",
                                    .type = STATISTICS_GAME,
                                    .blinds = {blind * 10},
                                    .target = 2});

    player.finishRound();
    activityTips::waitForTip(game, "1/2");
    EXPECT_TRUE(game.showsText("Play two rounds"));
    EXPECT_THAT(completed, testing::IsEmpty());

    game.waitFor(fmt::format("{}/seconds", FinalReportView::kName), 20);
    player.playAgain();
    player.finishRound();
    activityTips::waitForTip(game, "Play two rounds");
    EXPECT_TRUE(game.find("activityTip/goto_activity")) << "the target is reached";
    EXPECT_THAT(completed, testing::ElementsAre(2));
    // The reached activity has left the pool, and the one that remains is still at 0.
    ASSERT_THAT(counter().records(), testing::SizeIs(1));
    EXPECT_EQ(counter().records()[0].count, 0);
    EXPECT_FALSE(game.showsText("Play at another table"));
}

TEST_F(CountingAtTable, ARoundCountsOnceAlthoughTheServerAlsoSendsItsCount) {
    game.waitUntil([&] { return !counter().records().empty(); }, "the server's activities");
    // Reads the record anew at each call, since a copy taken once would miss later changes.
    const auto dailyGames = [] { return counter().records().at(0); };
    ASSERT_EQ(dailyGames().count, 0);
    arrange();
    player.sitDown(GAME_MODE::Classic);
    player.finishRound();
    activityTips::waitForTip(game, "1/5");
    EXPECT_EQ(dailyGames().count, 1);
    // Gives the server's own count time to arrive. Were it added to the client's, the record would
    // read 2.
    game.run(1);
    EXPECT_EQ(dailyGames().count, 1) << "the server's count of the same round replaces the client's";
}

} // namespace
