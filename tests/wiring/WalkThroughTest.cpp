#include "game/TableFixture.h"

namespace {

using Absence = TableFixture;

// A minute away finds the table as it was; a second more, and the server is asked whether the seat is still ours.
TEST_F(Absence, UpToAMinuteReconnectsAndLongerAsksForTheSeatFirst) {
    player.arrange({.firstSeat = 1});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    for (const auto& [seconds, asked] : {std::pair{60, 0u}, {61, 1u}}) {
        const auto entered = requests(QB_CMD_ENTER_AREA);
        game.stayInBackground(seconds);
        game.waitUntil([&] { return requests(QB_CMD_ENTER_AREA) > entered; }, "the return to the table", 20);
        EXPECT_EQ(game.callCount("Userinfo.getuserstatus"), asked) << seconds << " s away";
        player.catchUp();
    }
    player.move();
}

} // namespace
