/*
 * Registers stops for the menu, chat, faces and reconnecting at a classic table. Each begins with
 * sitAndTap, which brings the player to the first turn and returns the table's GameService. The
 * stops then leave the tapped panel open, hand messages to that service themselves, or play
 * animations on its view.
 */
#include "app/ConfigHelpMgr.h"
#include "app/bridge/DeviceCallbacks.h"
#include "game/service/GameService.h"
#include "game/table/GameView.h"
#include "support/TablePlayer.h"
#include "tour/Stops.h"

namespace {

/// Returns in the first turn of a classic round, after tapping those nodes.
GameService& sitAndTap(Harness& game, std::initializer_list<const char*> nodes = {}) {
    TablePlayer player(game);
    game.logIn();
    ConfigHelpMgr::getInstance().setBearfaceNewSwitch(true);
    // With seat 0 first, the wait below ends in the opening turn, before another seat has played.
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.waitForMyTurn();
    // The pause lets a panel open before the next tap, which may be on a node inside it, as Btn4
    // is after MenuBtn.
    for (const char* node : nodes) {
        game.tap(node);
        game.run(0.3f);
    }
    // Callers go on using the service after the local player object is gone, so it must belong to
    // something that lives longer.
    return *player.service();
}

void talk(Harness& game, GameService& table) {
    const std::pair<int, const char*> lines[] = {{3, "Good evening"},
                                                 {1, "I have been waiting for the seven of hearts since the deal"},
                                                 {0, "Then keep waiting!"},
                                                 {2, "Ha ha"}};
    for (const auto& [seat, text] : lines) {
        QB_PlayerChat_Request chat;
        chat.seat = seat;
        chat.text = text;
        table.on_game_msg(chat);
    }
    // Seat 0's line also goes straight to the view. Its text repeats the one in the table above,
    // so change both together.
    table.getGameView()->showChat(0, "Then keep waiting!");
    game.run(0.3f);
}

void showFaces(Harness& game) {
    GameView& view = *sitAndTap(game).getGameView();
    // All four seats start before the single run, so the faces are seen at the same age, 0.9 s.
    view.playCommonFaceAnimation(0, 5);
    view.playAdvancedFaceAnimation(1, 8);
    view.playAdvancedFaceAnimation(2, 16);
    view.playCommonFaceAnimation(3, 2);
    engine::events().raise(kBatteryChangedEvent, 70);
    game.run(0.9f);
}

const tour::Stops kStops{
    {"table-menu", [](Harness& game) { sitAndTap(game, {"MenuBtn"}); }},
    {"table-leave",
     [](Harness& game) {
         sitAndTap(game, {"MenuBtn", "Btn4"});
     }},
    {"table-chat", [](Harness& game) { sitAndTap(game, {"ChatBtn"}); }},
    {"table-chat-bubbles", [](Harness& game) { talk(game, sitAndTap(game)); }},
    {"table-chat-record",
     [](Harness& game) {
         // The records are opened first, so the lines arrive while that page is showing.
         talk(game, sitAndTap(game, {"ChatBtn", "table_menu_records"}));
     }},
    {"table-faces", [](Harness& game) { sitAndTap(game, {"ExpBtn"}); }},
    {"table-faces-premium",
     [](Harness& game) {
         sitAndTap(game, {"ExpBtn", "table_bt_advanced"});
     }},
    {"table-faces-shown", showFaces},
    {"table-reconnect",
     [](Harness& game) {
         sitAndTap(game).on_game_msg(QB_Message(QB_CMD_AREA_WAIT_TIMEOUT));
         game.run(0.3f);
     }},
};

} // namespace
