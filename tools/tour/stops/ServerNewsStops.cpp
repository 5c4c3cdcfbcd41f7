#include "activity/center/ActivityCenterDlg.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "game/report/FinalReportView.h"
#include "server/World.h"
#include "server/api/Activities.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"
#include "tour/Stops.h"

// What the local server tells of by itself: the data center's notices, and the game server's word on a poor line.

namespace {

TablePlayer sitDown(Harness& game, server::Deal deal) {
    TablePlayer player(game);
    deal.firstSeat = 0;
    player.arrange(std::move(deal));
    player.sitDown(GAME_MODE::Classic);
    return player;
}

void winBigPot(Harness& game) {
    game.logIn();
    game.setChips(600'000);
    sitDown(game, {.hands = {{0, cardsOf("5h 6h 7h 9s 9c 9d Ks")}}, .pool = cardsOf("8h")}).finishRound();
    game.waitUntil([&] { return game.find("broadcast"); }, "the broadcast");
    // Until the start of the text has come to the left of the bar.
    game.run(6);
}

/// The day's fifth game, after four played before the client last started.
void finishDailyGames(Harness& game) {
    game.logIn();
    game.onPlayer([](server::World& world, server::Player& me) { server::gamesOf(world, me).games = 4; });
    game.restartClient();
    game.logIn();
    TablePlayer player = sitDown(game, {.pileSize = 3});
    player.finishRound();
    game.waitUntil([] { return playerAwards().get_free_chip_datas().activityCenter == 1; }, "the award's notice");
    game.waitFor(fmt::format("{}/seconds", FinalReportView::kName), 20);
    player.playAgain();
    game.tap("FreeChipBtn");
    game.run(0.5f);
}

void beginNewDay(Harness& game) {
    game.logIn();
    ActivityCenterDlg::open();
    game.run(1);
    game.pressBack();
    game.waitUntil([] { return playerNotices().get_activity_flag() == Activity_Flag::Seen; }, "the activities seen");
    const std::int64_t now = engine::clock().wallSeconds();
    game.server().advance(static_cast<double>(server::Agenda::kSecondsPerDay - now % server::Agenda::kSecondsPerDay));
    game.waitFor("Sprite_activity_shine");
    game.run(0.5f);
}

/// The line slows down while the player is to move.
tour::Stop slowLine(std::string name, double seconds, std::string tip) {
    return {std::move(name), [=](Harness& game) {
                game.logIn();
                sitDown(game, {}).waitForMyTurn();
                game.onServer([=](server::World& world) { world.gameServer.slowDown(seconds); });
                game.waitForText(tr(tip));
                game.run(0.3f);
            }};
}

const tour::Stops kStops{
    {"classic-big-pot", winBigPot},
    {"freechip-menu-activity-award", finishDailyGames},
    {"lobby-new-day", beginNewDay},
    slowLine("classic-poor-line", 2.5, "room.network_worst_tips"),
    slowLine("classic-lost-line", 3.5, "room.heartbeat_over_tips"),
};

} // namespace
