#pragma once

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "game/service/GameService.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"
#include "roomlist/RoomListScene.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

/// A guest in the lobby, about to play.
struct TableFixture : testing::Test {
    using Kind = server::Move::Kind;
    /// The table's menu shows at once; a moment for the tap to land.
    static constexpr float kMenuOpens = 0.3f;
    /// Long enough for the table to look at the line once the app is back, and to ask the server what it must.
    static constexpr float kComingBackSeconds = 1;
    /// Long enough for any scene to have come or gone.
    static constexpr float kLongerThanAnyScene = 3;

    TableFixture() { game.logIn(); }

    /// Returns when it is the player's turn, the first of the round.
    void startRound(GAME_MODE mode = GAME_MODE::Classic) {
        player.arrange({.firstSeat = 0});
        player.sitDown(mode);
        player.waitForMyTurn();
    }

    /// Sends the player an event that the table itself knows nothing of.
    void push(const QB_Message& message) {
        game.onServer([&, me = myId()](server::World& world) { world.gameServer.push(me, message); });
        game.run(tableTimes::kShortestStep);
    }

    std::size_t requests(std::int32_t command) {
        game.run(tableTimes::kSendSeconds);
        return game.callCount(command);
    }

    void chooseFromMenu(const std::string& row) {
        game.tap("MenuBtn");
        game.run(kMenuOpens);
        game.tap(row);
    }

    void waitForRoomList() {
        game.waitUntil([&] { return game.topmost<RoomListScene>() != nullptr; }, "the room list");
    }

    static std::int32_t myId() { return currentUserId(); }
    GameService& service() const { return *player.service(); }
    GameView& view() const { return *service().getGameView(); }

    Harness game;
    TablePlayer player{game};
};

/// The same in each mode.
struct TableOfEachMode : TableFixture, testing::WithParamInterface<GAME_MODE> {};

inline const auto kEachMode = testing::Values(GAME_MODE::Classic, GAME_MODE::NewWays);

inline std::string modeName(const testing::TestParamInfo<GAME_MODE>& info) {
    return info.param == GAME_MODE::Classic ? "Classic" : "NewWays";
}
