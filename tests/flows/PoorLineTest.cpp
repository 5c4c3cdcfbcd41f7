#include "game/TableFixture.h"
#include "server/World.h"

// A game-server line slowed on the server, which measures it and tells the table.

namespace {

struct PoorLine : TableFixture {
    void slowDown(double seconds) {
        game.onServer([=](server::World& world) { world.gameServer.slowDown(seconds); });
    }
};

TEST_F(PoorLine, IsToldAtTheTable) {
    startRound();
    slowDown(2.5);
    game.waitForText(tr("room.network_worst_tips"));
    EXPECT_EQ(requests(QB_CMD_USER_TOKEN_LOGIN_GAMESVR), 1u);
}

TEST_F(PoorLine, ThatSeemsLostIsReconnectedAndTheRoundGoesOn) {
    startRound();
    slowDown(3.5);
    game.waitForText(tr("room.heartbeat_over_tips"));
    slowDown(0);
    game.waitUntil([&] { return game.callCount(QB_CMD_USER_TOKEN_LOGIN_GAMESVR) == 2; }, "a new login");
    player.catchUp();
    player.move();
}

} // namespace
