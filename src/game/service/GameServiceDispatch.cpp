#include "data/PlayerInfoMgr.h"
#include "game/service/GameService.h"
#include "game/table/GameView.h"

namespace {

/// The end of a round counts whatever seat it names, since the round is over either way.
template <class Message>
concept AboutOneSeat = requires(Message message) {
    message.seat;
}
&&!requires(Message message) {
    message.accounts;
};

/// Null for a message of another class, and for one about a seat that no table has.
template <class Message>
const Message* checked(const QB_Message& message, bool (*isSeat)(int)) {
    const Message* typed = message.as<Message>();
    if constexpr (AboutOneSeat<Message>)
        return typed && isSeat(typed->seat) ? typed : nullptr;
    return typed;
}

} // namespace

template <class Message>
void GameService::route(const QB_Message& message, void (GameService::*handler)(const Message&)) {
    if (const Message* typed = checked<Message>(message, isSeat))
        (this->*handler)(*typed);
}

template <class Message>
void GameService::routeToQueue(const QB_Message& message, float (GameService::*step)(const Message&)) {
    if (const Message* typed = checked<Message>(message, isSeat))
        waitforMutex([this, step, copy = *typed] { return (this->*step)(copy); });
}

void GameService::waitforMutex(StepQueue::Step step) {
    if (m_roomFlushed)
        m_steps.add(std::move(step));
}

void GameService::on_game_msg(const QB_Message& message) {
    if (m_inBackground)
        return handle_game_msg_inforeground(message);

    using Self = GameService;
    // clang-format off
    switch (message.cmd) {
    case QB_CMD_SESSION_OPEN:            return on_session_open();
    case QB_CMD_SESSION_REOPEN:          return on_connect_reopen();
    case QB_CMD_SESSION_CLOSE:           return on_connect_close();
    case QB_CMD_SESSION_FAIL:            return on_connect_failed();
    case QB_CMD_AREA_WAIT_TIMEOUT:       return showSelectReconnectDlg();
    case QB_CMD_USER_LOGIN_GAMESVR:      return ON_QB_CMD_USER_LOGIN_GAMESVR(message);
    case QB_CMD_ENTER_AREA:              return route(message, &Self::ON_QB_CMD_ENTER_AREA);
    case QB_CMD_PLAYER_BUYIN:            return route(message, &Self::ON_QB_CMD_PLAYER_BUYIN);

    case QB_CMD_FLUSH_ROOM:              return route(message, &Self::ON_QB_CMD_FLUSH_ROOM);
    case QB_CMD_PLAYER_SITDOWN:          return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_SITDOWN);
    case QB_CMD_PLAYER_QUIT_ROOM:        return route(message, &Self::ON_QB_CMD_PLAYER_QUIT_ROOM);
    case QB_CMD_PLAYER_GAME_READY:       return route(message, &Self::ON_QB_CMD_PLAYER_GAME_READY);
    case QB_CMD_PLAYER_START_EASY:       return route(message, &Self::ON_QB_CMD_PLAYER_START_EASY);
    case QB_CMD_RESET_START_EASY:        return m_view->resetPlayerQuick();
    case QB_CMD_PLAYER_TRUSTEE_ON:       return route(message, &Self::ON_QB_CMD_PLAYER_TRUSTEE_ON);
    case QB_CMD_PLAYER_TRUSTEE_OFF:      return route(message, &Self::ON_QB_CMD_PLAYER_TRUSTEE_OFF);
    case QB_CMD_PLAYER_CHIPS_CHANGE:     return route(message, &Self::ON_QB_CMD_PLAYER_CHIPS_CHANGE);
    case QB_CMD_PLAYER_UPGRADE:          return route(message, &Self::on_player_levelup);
    case QB_CMD_USER_BANKRUPT:           return route(message, &Self::ON_QB_CMD_USER_BANKRUPT);

    case QB_CMD_START_GAME_MATCH:
        PlayerInfoMgr::instance().notifyForceupdate();
        return routeToQueue(message, &Self::ON_QB_CMD_START_GAME_MATCH);
    case QB_CMD_DEAL_CARDS:              return routeToQueue(message, &Self::ON_QB_CMD_DEAL_CARDS);
    case QB_CMD_ACTIVE_PLAYER:           return routeToQueue(message, &Self::ON_QB_CMD_ACTIVE_PLAYER);
    case QB_CMD_PLAYER_DIG_CARD:         return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_DIG_CARD);
    case QB_CMD_PLAYER_PICK_CARD:        return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_PICK_CARD);
    case QB_CMD_PLAYER_EAT_CARD:         return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_EAT_CARD);
    case QB_CMD_PLAYER_POST_CARD:        return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_POST_CARD);
    case QB_CMD_PLAYER_DISCARD_CARD:     return routeToQueue(message, &Self::ON_QB_CMD_PLAYER_DISCARD_CARD);
    case QB_CMD_PLAYER_TRY_KNOCK:        return route(message, &Self::ON_QB_CMD_PLAYER_TRY_KNOCK);
    // Each end books the others' chips, which no other message brings while they stay seated.
    case QB_CMD_GAME_KNOCK_OVER:
        route<QB_GameKnockOver_Request>(message, &Self::bookOthersChips);
        return routeToQueue(message, &Self::ON_QB_CMD_GAME_KNOCK_OVER);
    case QB_CMD_GAME_BORING_OVER:
        PlayerInfoMgr::instance().notifyForceupdate();
        route<QB_GameBoringOver_Request>(message, &Self::bookOthersChips);
        return routeToQueue(message, &Self::ON_QB_CMD_GAME_BORING_OVER);
    case QB_CMD_GAME_SILENT_KNOCK_OVER:
    case QB_CMD_GAME_SILENT_BORING_OVER:
        route<QB_GameSilentKnockOver_Request>(message, &Self::bookOthersChips);
        return routeToQueue(message, message.cmd == QB_CMD_GAME_SILENT_KNOCK_OVER
                                         ? &Self::ON_QB_CMD_GAME_SILENT_KNOCK_OVER
                                         : &Self::ON_QB_CMD_GAME_SILENT_BORING_OVER);

    case QB_CMD_PLAYER_CHAT:             return route(message, &Self::ON_QB_CMD_PLAYER_CHAT);
    case QB_CMD_PLAYER_FACESHOW:         return route(message, &Self::ON_QB_CMD_PLAYER_FACESHOW);
    case QB_CMD_PLAYER_USE_PROPS:        return route(message, &Self::ON_QB_CMD_PLAYER_USE_PROPS);
    case QB_CMD_PLAYER_TRANSMIT_MESSAGE: return route(message, &Self::ON_QB_CMD_PLAYER_TRANSMIT_MESSAGE);
    case QB_CMD_PLAYER_PRESENT_GIFT_NEWINTER: return route(message, &Self::ON_QB_CMD_PLAYER_PRESENT_GIFT);
    }
    // clang-format on
}
