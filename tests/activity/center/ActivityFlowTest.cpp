/*
 * Plays two real rounds to carry the daily games from 3 to 5, then follows the tip of the reached
 * target into the center and collects the award there. The count, the tips, the red dot and the
 * chips are checked along the way.
 */
#include "activity/center/ActivityCenterDlg.h"
#include "activity/center/GameCountManager.h"
#include "data/player/PlayerAwards.h"
#include "game/TableFixture.h"
#include "game/report/FinalReportView.h"
#include "server/api/Activities.h"
#include "support/ActivityTips.h"

namespace {

struct ActivityFlow : TableFixture {
    void playAgain() {
        // The next round can be asked for once the final report shows its countdown.
        game.waitFor(fmt::format("{}/seconds", FinalReportView::kName), 20);
        player.playAgain();
    }
};

} // namespace

// The server's daily games want five rounds; this player has three already.
TEST_F(ActivityFlow, RoundsTipTheirWayToTheTargetAndTheAwardIsCollectedFromTheTip) {
    // Set before the list is loaded, so counting starts from 3 and the first round tips 4/5.
    game.onPlayer([](server::World& world, server::Player& player) { server::gamesOf(world, player).games = 3; });
    ActivityCenterDlg::getInstance()->loadActivitiesData();
    game.waitUntil([] { return !GameCountManager::getInstance().records().empty(); }, "the counting of the games");

    player.arrange({.firstSeat = 0, .pileSize = 3});
    player.sitDown(GAME_MODE::Classic);
    player.finishRound();
    activityTips::waitForTip(game, "4/5");
    EXPECT_FALSE(game.find("activityTip/goto_activity"));

    playAgain();
    player.finishRound();
    activityTips::waitForTip(game, "Daily games");
    game.waitUntil([] { return playerAwards().get_free_chip_datas().activityCenter == 1; }, "the award's red dot");
    EXPECT_TRUE(GameCountManager::getInstance().records().empty()) << "a reached target counts no further";

    // Read after the rounds, which move chips themselves.
    const std::int64_t before = game.serverChips();
    game.tap("activityTip/goto_activity");
    game.waitFor("Panel_act1/Button_1");
    game.run(0.5f);
    game.tap("Panel_act1/Button_1");
    game.waitFor("confirm");
    EXPECT_EQ(game.serverChips(), before + 2000);
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 0);
}
