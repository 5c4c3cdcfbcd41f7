/*
 * Fetches the rooms over the socket, then their badges over HTTP, and raises the finished list for
 * the view in one event. A pick is checked against the player's chips before the table's scene
 * replaces this one. The pick subscription doubles as the sign that the list is on screen, and
 * late answers are dropped once it is cancelled. The spinner stays up over both requests and is
 * hidden by whichever path ends them.
 */
#include "roomlist/RoomListService.h"

#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "game/table/GameScene.h"
#include "net/http/Api.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "roomlist/RoomListView.h"
#include "roomlist/TableMatch.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

/// Why the player's chips don't suit the room, if they don't.
std::optional<std::string> objectionTo(std::int64_t blind) {
    // The first number of an entry is the least and the last the most, so an entry must not be
    // empty. With 1000 and 50000, a player with 800 chips has too few and one with 60000 too many.
    // A most of 0 sets no upper limit, and a blind without an entry raises no objection.
    const ConfigHelpMgr::RoomTable& limits = ConfigHelpMgr::getInstance().get_room_chips_limit();
    const auto found = limits.find(static_cast<int>(blind));
    if (found == limits.end())
        return std::nullopt;
    const std::uint64_t least = found->second.front();
    const std::uint64_t most = found->second.back();
    const std::int64_t chips = playerProfile().get_user_total_chips();
    // The limits are unsigned and the chips signed; a plain comparison would turn a negative
    // amount into a huge one.
    if (most != 0 && std::cmp_greater(chips, most))
        return tr("room.table_the_novice_to_protect", most);
    if (std::cmp_less(chips, least))
        return tr("room.table_not_enough_chips_to_game");
    return std::nullopt;
}

} // namespace

bool RoomListService::init(GAME_MODE mode) {
    m_mode = mode;
    m_view = create<RoomListView>(mode);
    return true;
}

void RoomListService::start() {
    // Comes before the request, because answers are acted on just while this subscription is
    // active.
    m_pickListener = events().listen(kRoomPickedEvent, [this](const RoomPick& pick) { onRoomPicked(pick); });
    requestRoomListData();
}

void RoomListService::stop() {
    // Cancelling also makes isStarted false, so answers still on their way are ignored.
    m_pickListener.cancel();
    m_timers.cancelAll();
    hideSpinner();
}

void RoomListService::hideSpinner() {
    // LoadingHelper is shared, so the spinner is hidden just when this service has shown it, and
    // once.
    if (std::exchange(m_showsSpinner, false))
        LoadingHelper::getInstance().HideLoading();
}

void RoomListService::requestRoomListData() {
    m_showsSpinner = true;
    // The weak pointer lets the timeout come after the view has gone.
    LoadingHelper::getInstance().ShowNormalLoading(false, nullptr, {}, [view = WeakPtr(m_view.get())] {
        if (view)
            view->showTimeoutText(true);
    });
    QB_GetRoomList_Request request(m_mode == GAME_MODE::Classic ? QB_CMD_GET_ROOM_LIST : QB_CMD_GET_SILENT_ROOM_LIST);
    request.userId = playerProfile().get_user_id();
    QB_APP_DCenter_Proxy::instance().send_rpc(request, [self = WeakPtr(this)](const SocketResponse& response) {
        if (self && self->isStarted())
            self->onRoomList(response);
    });
}

void RoomListService::onRoomList(const SocketResponse& response) {
    // An answer that can't be read and one with a nonzero result are treated alike.
    const auto list = response.answer<QB_GetRoomList_Response>();
    if (!list || list->result != 0) {
        TipsHelper::makeTips(tr("common.common_network_err_tips"));
        // The tip stays for two seconds before the view hears of the failure and returns to the
        // hall. Leaving earlier cancels the timer through stop.
        m_timers.once("SHOW_FAILURE_TIPS_ON_HALL", 2, [this] {
            hideSpinner();
            events().raise(kRoomListFailureEvent);
        });
    } else if (list->seatFlag == QB_GetRoomList_Response::kNotSeated) {
        takeRooms(*list);
        // The view hears nothing yet: the rooms wait in m_rooms for their badges.
        requestRoomActivityData();
    } else {
        hideSpinner();
        // The player still has a seat; flag 0 means a Classic table, and other values reaching
        // this branch mean NewWays.
        showBackPlayingRoomTips(list->seatFlag == 0 ? GAME_MODE::Classic : GAME_MODE::NewWays);
    }
}

void RoomListService::takeRooms(const QB_GetRoomList_Response& list) {
    setFreshRoomChipsLimit(list.freshRoomChipsLimit);
    // Assigning a fresh value drops the categories of an earlier answer, which would otherwise
    // pile up.
    m_rooms = {.secondValue = list.secondValue};
    for (const auto& group : list.groups) {
        RoomCatagory& category = m_rooms.categories.emplace_back();
        category.type = group.type;
        // The activities stay empty until takeActivities fills them.
        for (const auto& room : group.rooms)
            category.rooms.push_back({room.level, room.blind, room.onlineCount, room.carry});
    }
}

void RoomListService::requestRoomActivityData() {
    callApi("get_roomlist_activity", "Roomlist", "getroominfo", {{"room_type", 1}},
            [self = WeakPtr(this)](const HttpResponseData& reply) {
                if (!self || !self->isStarted())
                    return;
                self->takeActivities(decodeRecord<RoomListActivities>(reply.result()));
                self->hideSpinner();
                // Raised whatever badges the reply holds, so a room without badges is still
                // listed.
                events().raise(kRoomListCompleteEvent, self->m_rooms);
            });
}

void RoomListService::takeActivities(const RoomListActivities& activities) {
    int tab = 0;
    for (RoomCatagory& category : m_rooms.categories) {
        // Tabs count from 1, so the first category takes the picture named "1". This relies on the
        // categories being in tab order.
        category.pictureUrl = activities.tabPicture(++tab);
        for (Room& room : category.rooms)
            room.activities = activities.badgesOf(room.blind);
    }
}

void RoomListService::onRoomPicked(const RoomPick& pick) {
    if (const auto objection = objectionTo(pick.blind)) {
        TipsHelper::makeTips(*objection);
        // The tapped entry has blocked itself, so a refusal must enable it again or it would stay
        // dead.
        m_view->setRoomButtonTouchEnable(true);
        return;
    }
    m_pickedBlind = pick.blind;
    goToTable(true, pick.mode);
}

void RoomListService::goToTable(bool enterFlag, GAME_MODE mode) {
    // Ends listening first, so a second pick can't open another table while the scenes change.
    stop();
    Scene* table = create<GameScene>(enterFlag, mode);
    director().replaceScene(table);
    // Passes the last blind picked here, or 0 when the player returns to a seat without having
    // picked.
    TableMatch::startPicked(table, mode, m_pickedBlind);
}

void RoomListService::showBackPlayingRoomTips(GAME_MODE mode) {
    auto* dialog = TipDlg::makeDlg(tr("room.tips_tile"), tr("room.goto_playing_room"),
                                   tr("freechip.wheel_award_caption"), popupSize::medium);
    dialog->setCloseBtVisible(false);
    // Holds a strong reference, unlike the requests, so the service lives for as long as the
    // dialog's callback does.
    dialog->setButton1Callback([self = RefPtr(this), mode] { self->goToTable(false, mode); });
}
