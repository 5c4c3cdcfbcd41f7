/*
 * Asks the data center for a room on behalf of a waiting table scene and acts on the answer. Each
 * start function builds a request and a set of rules, and send passes it on with a callback that
 * leads to onAnswer. From there the room goes into the player state and an event is raised, or the
 * request is sent once more, or giveUp shows a tip and takes the table away after a delay.
 */
#include "roomlist/TableMatch.h"

#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "game/table/GameScene.h"
#include "net/socket/DCServerMsgHandler.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr char kLastModeSetting[] = "GET_LAST_GAME_MODE";

const char* tipKeyOfRefusal(int result) {
    switch (result) {
    case 202:
        return "room.room_level_higher";
    case 203:
        return "room.room_level_low";
    case 204:
    case 205:
        return "room.table_security_failure";
    case 206:
        return "room.room_forbidden";
    case 208:
        return "room.room_chips_over_limit";
    default:
        return "room.room_no_available";
    }
}

QB_GetBlindMatchRoom_Request blindRequest(GAME_MODE mode, std::int64_t blind) {
    QB_GetBlindMatchRoom_Request request(mode == GAME_MODE::Classic ? QB_CMD_GET_BLIND_MATCH_ROOM
                                                                    : QB_CMD_GET_BLIND_MATCH_SILENT_ROOM);
    request.userId = playerProfile().get_user_id();
    request.blind = blind;
    return request;
}

} // namespace

// A stored value other than that of NewWays reads as Classic.
GAME_MODE lastGameMode() {
    const bool newWays = settings().getInt(kLastModeSetting) == static_cast<int>(GAME_MODE::NewWays);
    return newWays ? GAME_MODE::NewWays : GAME_MODE::Classic;
}

// The room must already be in the player state, since nothing here sets it.
void pushTableOfKnownRoom(GAME_MODE mode) {
    director().pushScene(create<GameScene>(true, mode));
    events().raise(kMatchRoomDataComplete);
}

// A missing answer counts as a refusal here, so it too leads to the one resend.
void TableMatch::startQuick(Scene* table, GAME_MODE mode) {
    QB_GetRoomList_Request request(mode == GAME_MODE::Classic ? QB_CMD_GET_AUTO_MATCH_ROOM
                                                              : QB_CMD_GET_AUTO_MATCH_SILENT_ROOM);
    request.userId = playerProfile().get_user_id();
    makeRef<TableMatch>(table, request, Rules{.resendsOnce = true, .silenceIsRefusal = true, .secondsUntilPop = 1})
        ->send();
}

// A refusal is sent once more, but a missing answer ends the match at once.
void TableMatch::startPicked(Scene* table, GAME_MODE mode, std::int64_t blind) {
    makeRef<TableMatch>(table, blindRequest(mode, blind), Rules{.resendsOnce = true, .modeToRemember = mode})->send();
}

void TableMatch::startSpecified(Scene* table, std::int64_t blind) {
    makeRef<TableMatch>(table, blindRequest(GAME_MODE::Classic, blind), Rules{})->send();
}

// The callers' requests are temporaries, and a resend needs the request again, so a clone is kept.
TableMatch::TableMatch(Scene* table, const QB_Message& request, const Rules& rules)
    : m_table(table), m_request(request.clone()), m_rules(rules) {}

void TableMatch::send() {
    // The callback's reference keeps this object alive once the start function has returned.
    QB_APP_DCenter_Proxy::instance().send_rpc(
        *m_request, [self = RefPtr(this)](const SocketResponse& response) { self->onAnswer(response); });
}

void TableMatch::onAnswer(const SocketResponse& response) {
    // Stored before the checks below, so the mode is remembered even when the room is refused or
    // the table has gone.
    if (m_rules.modeToRemember)
        settings().set(kLastModeSetting, static_cast<int>(*m_rules.modeToRemember));
    if (!m_table || m_table != runningScene())
        return;

    const auto answer = response.answer<QB_GetAutoMatchRoom_Response>();
    if (answer && answer->result == 0) {
        // The room has to be in the player state before the event tells the table to join it.
        playerProfile().set_room_id(answer->roomId);
        playerProfile().set_gamesvr_hostname(answer->address);
        events().raise(kMatchRoomDataComplete);
    } else if (!answer && !m_rules.silenceIsRefusal) {
        giveUp("common.common_network_err_tips");
    } else if (m_rules.resendsOnce && !std::exchange(m_resent, true)) {
        // The exchange yields the old flag, so the first refusal gets here and the second falls
        // through to the tips.
        send();
    } else if (DCServerMsgHandler::isLoginUnsent()) {
        giveUp("login.token_unsent");
    } else {
        // No answer is passed as 0, which gives the general text.
        giveUp(tipKeyOfRefusal(answer ? answer->result : 0));
    }
}

void TableMatch::giveUp(const std::string& tipKey) {
    LoadingHelper::getInstance().HideLoading();
    TipsHelper::makeTips(tr(tipKey));
    // The player may leave the table during the delay, and popping then would take away some other
    // scene.
    m_table->timers().once(m_rules.secondsUntilPop, [table = m_table.get()] {
        if (table == runningScene())
            director().popScene();
    });
}
