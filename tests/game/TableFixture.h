#pragma once

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "game/service/GameService.h"
#include "game/table/GameView.h"
#include "roomlist/RoomListScene.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

/// A guest in the lobby, about to play.
struct TableFixture : testing::Test {
    using Kind = server::Move::Kind;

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
        game.run(0.1f);
    }

    std::size_t requests(std::int32_t command) {
        game.run(0.1f);
        return game.callCount(command);
    }

    void chooseFromMenu(const std::string& row) {
        game.tap("MenuBtn");
        game.run(0.3f);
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
