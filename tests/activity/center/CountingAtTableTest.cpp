#include "activity/center/ActivityTipsHelper.h"
#include "activity/center/GameCountManager.h"
#include "game/TableFixture.h"
#include "game/report/FinalReportView.h"
#include "game/table/GameData.h"

namespace {

struct CountingAtTable : TableFixture {
    /// Shorter rounds.
    void arrange() { player.arrange({.firstSeat = 0, .pileSize = 3}); }

    /// A tip stays for a few seconds only, so this must follow soon after the round's end.
    void waitForTip(const std::string& text) {
        game.waitUntil([&] { return game.showsText(text) && game.find("activityTip"); }, "the tip " + text);
    }

    static GameCountManager& counter() { return GameCountManager::getInstance(); }
};

TEST_F(CountingAtTable, RoundsAtTheRightBlindAdvanceTheActivityAndTipThePlayer) {
    arrange();
    player.sitDown(GAME_MODE::Classic);
    const std::int64_t blind = GameData::getInstance().getBlind();
    ASSERT_GT(blind, 0);
    std::vector<std::int32_t> completed;
    counter().cleanCountPool();
    counter().startStatisticsCount(
        {.activityId = 1,
         .tipText = "Play two rounds",
         .type = STATISTICS_GAME,
         .blinds = {blind},
         .target = 2,
         .callback = [&](const StatisticsCountData& done) { completed.push_back(done.count); }});
    counter().startStatisticsCount({.activityId = 2,
                                    .tipText = "Play at another table",
                                    .type = STATISTICS_GAME,
                                    .blinds = {blind * 10},
                                    .target = 2});

    player.finishRound();
    waitForTip("1/2");
    EXPECT_TRUE(game.showsText("Play two rounds"));
    EXPECT_THAT(completed, testing::IsEmpty());

    game.waitFor(fmt::format("{}/seconds", FinalReportView::kName), 20);
    player.playAgain();
    player.finishRound();
    waitForTip("Play two rounds");
    EXPECT_TRUE(game.find("activityTip/goto_activity")) << "the target is reached";
    EXPECT_THAT(completed, testing::ElementsAre(2));
    ASSERT_THAT(counter().records(), testing::SizeIs(1));
    EXPECT_EQ(counter().records()[0].count, 0);
    EXPECT_FALSE(game.showsText("Play at another table"));
}

} // namespace
