#include "activity/center/ActivityCenterDlg.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "game/TableFixture.h"
#include "game/table/GameData.h"
#include "server/World.h"
#include "server/api/Activities.h"

// What the data center tells of in ordinary play, as it reaches the screen.

namespace {

struct DataCenterNotices : TableFixture {
    static constexpr std::int64_t kRichTableBlind = 10'000;

    /// At the table that "Play Now" picks for these chips, with the first move and a hand that knocks at once.
    void sitDownToKnock(std::int64_t chips) {
        game.setChips(chips);
        player.arrange({.firstSeat = 0, .hands = {{0, cardsOf("5h 6h 7h 9s 9c 9d Ks")}}, .pool = cardsOf("8h")});
        player.sitDown(GAME_MODE::Classic);
    }
};

TEST_F(DataCenterNotices, ABigPotScrollsAcrossTheWinnersTable) {
    sitDownToKnock(600'000);
    ASSERT_EQ(GameData::getInstance().getBlind(), kRichTableBlind);
    player.finishRound();
    game.waitForText(
        fmt::format("{} won 60,000 chips in a single round at a 10,000 table!", playerProfile().get_user_name()));
}

TEST_F(DataCenterNotices, TheDaysFifthGameLightsTheActivityAmongTheFreeChips) {
    // The client counts from the list that it had at login, so only the data center knows of the games since.
    game.onPlayer([](server::World& world, server::Player& me) { server::gamesOf(world, me).games = 4; });
    player.arrange({.firstSeat = 0, .pileSize = 3});
    player.sitDown(GAME_MODE::Classic);
    player.finishRound();
    game.waitUntil([] { return playerAwards().get_free_chip_datas().activityCenter == 1; }, "the award's notice");
    game.click("FreeChipBtn");
    EXPECT_TRUE(game.find("Button_activity/award_tips"));
}

TEST_F(DataCenterNotices, ANewDayLightsTheLobbysActivityCenter) {
    ActivityCenterDlg::open();
    game.run(1);
    game.pressBack();
    game.waitUntil([] { return playerNotices().get_activity_flag() == Activity_Flag::Seen; }, "the activities seen");
    ASSERT_FALSE(game.find("Sprite_activity_shine"));

    const std::int64_t now = engine::clock().wallSeconds();
    game.server().advance(static_cast<double>(server::Agenda::kSecondsPerDay - now % server::Agenda::kSecondsPerDay));
    game.waitFor("Sprite_activity_shine");
}

} // namespace
