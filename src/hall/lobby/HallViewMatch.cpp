/*
 * Leads from the lobby to a table by quick play, by a given blind or by a known room. The first
 * two push the table scene and hand it to TableMatch, which looks for the seat, while a known room
 * is stored in the player's profile before its table is pushed. Requests from other screens arrive
 * here through the events bound in listenToScreens.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "engine/scene/Director.h"
#include "game/table/GameScene.h"
#include "hall/lobby/HallEvents.h"
#include "hall/lobby/HallView.h"
#include "roomlist/TableMatch.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

bool canAffordCheapestRoom() {
    const ConfigHelpMgr::RoomTable& limits = ConfigHelpMgr::getInstance().get_room_chips_limit();
    // An empty table of limits lets the player through. Otherwise the first number of the first
    // entry is the minimum: with 1000 there, 999 chips are refused and 1000 are enough. The
    // std::cmp function compares correctly even if the two types differ in sign.
    return limits.empty() ||
           std::cmp_greater_equal(playerProfile().get_user_total_chips(), limits.begin()->second.front());
}

Scene* pushTable(bool enterFlag, GAME_MODE mode) {
    Scene* table = create<GameScene>(enterFlag, mode);
    director().pushScene(table);
    return table;
}

} // namespace

void HallView::onPlayNow() {
    if (!isNetworkReachable())
        return TipsHelper::makeTips(tr("common.no_network_tips"));
    LogEventHelper::LogEvent("ClickPlayNow");
    if (!canAffordCheapestRoom())
        return TipsHelper::makeTips(tr("room.table_not_enough_chips_to_game"));
    // This comes after the checks, so a refused press leaves the buttons working.
    disableButtons();
    const GAME_MODE mode = lastGameMode();
    TableMatch::startQuick(pushTable(false, mode), mode);
}

void HallView::playAtBlind(std::int64_t blind) {
    TableMatch::startSpecified(pushTable(true, GAME_MODE::Classic), blind);
}

void HallView::goToTable(const std::string& gameServer, std::int32_t roomId) {
    // Server and room are written first, since the push below is given only the mode.
    playerProfile().set_gamesvr_hostname(gameServer);
    playerProfile().set_room_id(roomId);
    pushTableOfKnownRoom(GAME_MODE::Classic);
}

void HallView::offerWayBackToTable(std::int32_t tableId) {
    // Each table is offered once in a row: after 7, another 7 is ignored but 8 asks again. An id
    // of 0 equals the starting value and so gets no offer in a fresh session.
    if (playerRoom().get_user_status() != USER_STATUS::Hall || tableId == m_lastOfferedTableId)
        return;
    m_lastOfferedTableId = tableId;
    auto* dialog = TipDlg::makeDlg(tr("common.common_tip_label"), tr("room.back_room_content"),
                                   tr("common.common_cancel_btn_label"), tr("room.back_room_btn"), popupSize::medium);
    // The event comes back to onPlayNow, so its checks of network and chips apply here too.
    dialog->setButton2Callback([] { events().raise(kPlayNowEvent); });
}

void HallView::on_match_room_failed(const std::string& reason) {
    TipsHelper::makeTips(reason == "need_get_bank_deposit" ? "need_get_bank_deposit~~" : reason);
}
