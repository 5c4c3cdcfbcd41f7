#include "net/socket/DCServerMsgHandler.h"

#include "app/Screens.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "engine/core/Shared.h"
#include "net/protocol/LobbyMessages.h"
#include "net/protocol/SessionMessages.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"

namespace {

// A player in the lobby waits with the reconnect toast in view: a minute between tries is the most to ask of them, and
// it still spares a data center that is coming back from a crowd of clients.
constexpr int kLongestReconnectDelay = 60;

/// Whether the line's login could not be sent, so that the data center answers as to a stranger.
struct UnsentLogin {
    bool unsent = false;
};

void logInWithToken() {
    QB_UserTokenLogin_Request login(QB_CMD_USER_TOKEN_LOGIN_DCENTER);
    login.token = playerProfile().get_user_token();
    bool& unsent = engine::shared<UnsentLogin>().unsent;
    unsent = !QB_APP_DCenter_Proxy::instance().send_request_immediatly(login);
    if (unsent)
        screens().showTip(tr("login.token_unsent"));
}

bool isPastLogin() {
    return playerRoom().get_user_status() != USER_STATUS::Login;
}

} // namespace

void DCServerMsgHandler::init() {
    const auto handle = [this](QB_Command cmd, auto handler) {
        m_handlers.keep(QB_APP_DCenter_Proxy::instance().register_cmd_handler(cmd, handler));
    };
    handle(QB_CMD_SESSION_OPEN, [this] { on_session_open(); });
    handle(QB_CMD_SESSION_REOPEN, [this] { on_session_open(); });
    handle(QB_CMD_SESSION_FAIL, [this] { on_session_fail(); });
    // The class matters here: an answer frame of this command must not end the session.
    handle(QB_CMD_PLAYER_LOGIN_ELSEWHERE,
           [this](const QB_PlayerLoginElsewhere_Request&) { on_player_login_elsewhere(); });
    handle(QB_CMD_USER_COMM_NOTIFY,
           [](const QB_UserCommNotify_Request& notice) { playerHub().notify_dc_common_event(notice); });
    for (const QB_Command cmd : {QB_CMD_PLAYER_CHIPS_CHANGE, QB_CMD_PLAYER_COINS_CHANGE, QB_CMD_PLAYER_UPGRADE,
                                 QB_CMD_USER_BANKRUPT, QB_CMD_PLAYER_GAME_OVER, QB_CMD_USER_GAME_ROOM_INFO})
        handle(cmd, [](const QB_Message& message) { playerHub().notify_dc_event(message); });
}

bool DCServerMsgHandler::isLoginUnsent() {
    return engine::shared<UnsentLogin>().unsent;
}

void DCServerMsgHandler::on_session_open() {
    m_reconnectDelay = kFirstReconnectDelay;
    logInWithToken();
}

void DCServerMsgHandler::on_session_fail() {
    m_reconnectDelay = std::min(m_reconnectDelay * 2, kLongestReconnectDelay);
    const USER_STATUS status = playerRoom().get_user_status();
    if (status == USER_STATUS::Hall || status == USER_STATUS::RoomList)
        screens().showTip(tr("common.common_network_reconnect_tips"));
    m_timers.once("DC_RECONNECT_TIMER", m_reconnectDelay, [] { QB_APP_DCenter_Proxy::instance().reconnect(); });
}

void DCServerMsgHandler::on_player_login_elsewhere() {
    QB_APP_DCenter_Proxy::instance().shutdown();
    QB_APP_Game_Proxy::instance().shutdown();
    m_timers.once(0.1f, [] {
        if (isPastLogin())
            screens().showLoginAfterLoginElsewhere();
    });
}

void DCServerMsgHandler::on_returnLoginScene() {
    if (isPastLogin())
        screens().showLogin(false);
}
