/*
 * Turns a server message into work at the table. on_game_msg looks the command up in one static
 * table, checks it against the phase the table is in, and picks the handler for the foreground or
 * the background. The helpers above the table build those handlers from member functions: atOnce
 * does its work during the call and hands back an empty step, while inTurn hands back a step that
 * waits its turn in m_steps. Messages of the wrong class or about an impossible seat are dropped
 * before any member function sees them.
 */
#include "game/service/GameService.h"
#include "game/table/GameView.h"

namespace {

using Handler = TableCommand::Handler;

/// The end of a round counts whatever seat it names, since the round is over either way.
template <class Message>
concept AboutOneSeat = requires(Message message) {
    // A message fits if it has a seat and no accounts. The second half keeps out messages that end
    // a round, so that a bad seat in one of them cannot stop the chips from being booked or the
    // report from being shown.
    message.seat;
}
&&!requires(Message message) {
    message.accounts;
};

/// Null for a message of another class, and for one about a seat that no table has.
template <class Message>
const Message* checked(const QB_Message& message) {
    // Null here means the message holds another class than the command's row expects. Callers
    // treat that like a bad seat and skip the handler.
    const Message* typed = message.as<Message>();
    // The test has to be made at compile time, since typed->seat would not compile for a message
    // without that member.
    if constexpr (AboutOneSeat<Message>)
        return typed && GameService::isSeat(typed->seat) ? typed : nullptr;
    return typed;
}

// For handlers that need nothing from the message. The message is not checked here, so the handler
// runs whatever class it has.
Handler atOnce(void (GameService::*handler)()) {
    // The service is an argument and not a capture, which lets the one static table serve
    // whichever GameService calls it.
    return [handler](GameService& service, const QB_Message&) {
        (service.*handler)();
        // An empty step tests false in on_game_msg, so nothing is queued.
        return StepQueue::Step();
    };
}

template <class Message>
Handler atOnce(void (GameService::*handler)(const Message&)) {
    return [handler](GameService& service, const QB_Message& message) {
        // A message that fails the check is dropped without a word, and the empty step is returned
        // just the same.
        if (const Message* typed = checked<Message>(message))
            (service.*handler)(*typed);
        return StepQueue::Step();
    };
}

/// A step in turn with the others; `onArrival`, if given, runs at once.
template <class Message>
Handler inTurn(float (GameService::*step)(const Message&), void (GameService::*onArrival)(const Message&) = nullptr) {
    // The return type is spelled out because one path returns an empty step and the other a
    // lambda, which have no common type to deduce.
    return [step, onArrival](GameService& service, const QB_Message& message) -> StepQueue::Step {
        const Message* typed = checked<Message>(message);
        if (!typed)
            return {};
        // Runs before the step is even queued, so what it books does not wait for the moves still
        // being shown.
        if (onArrival)
            (service.*onArrival)(*typed);
        // The step can run long after on_game_msg has returned, so it takes its own copy of the
        // message. It may refer to the service because the queue it goes into is a member of that
        // service.
        return [&service, step, copy = *typed] { return (service.*step)(copy); };
    };
}

} // namespace

// Built on the first call and shared from then on. A row without a background handler is ignored
// while the table is in the background: a deal is dropped there, while a change of active player
// goes to handle_game_msg_inforeground instead of its usual step. Rows with no handler at all list
// commands that are known but have no effect.
std::span<const TableCommand> GameService::tableCommands() {
    using Self = GameService;
    using enum TableCommand::Sender;
    using enum TablePhase;
    constexpr TablePhases kOnLine = TableState::kOnLine;
    constexpr TablePhases kInRoom = TableState::kInRoom;
    // clang-format off
    static const TableCommand kCommands[] = {
        // command                           legal in                handler, and in the background
        {QB_CMD_SESSION_OPEN,                {Connecting},           atOnce(&Self::on_session_open)},
        {QB_CMD_SESSION_REOPEN,              kOnLine,                atOnce(&Self::on_connect_reopen)},
        {QB_CMD_SESSION_CLOSE,               kOnLine,                atOnce(&Self::on_connect_close)},
        {QB_CMD_SESSION_FAIL,                kOnLine,                atOnce(&Self::on_connect_failed)},
        {QB_CMD_AREA_WAIT_TIMEOUT,           kOnLine,                atOnce(&Self::showSelectReconnectDlg)},
        {QB_CMD_USER_LOGIN_GAMESVR,          kOnLine,                atOnce(&Self::ON_QB_CMD_USER_LOGIN_GAMESVR)},
        {QB_CMD_ENTER_AREA,                  kOnLine,                atOnce(&Self::ON_QB_CMD_ENTER_AREA)},
        // The refusal answers the ready that the line sends when it opens, before its snapshot.
        {QB_CMD_PLAYER_BUYIN,                kOnLine,                atOnce(&Self::ON_QB_CMD_PLAYER_BUYIN)},
        {QB_CMD_FLUSH_ROOM,                  kOnLine,                atOnce(&Self::ON_QB_CMD_FLUSH_ROOM)},

        {QB_CMD_PLAYER_SITDOWN,              kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_SITDOWN)},
        // The player's own departure is part of a change of table.
        {QB_CMD_PLAYER_QUIT_ROOM,            {Connecting, Seated},   atOnce(&Self::ON_QB_CMD_PLAYER_QUIT_ROOM),
                                                                     atOnce(&Self::handle_game_msg_inforeground)},
        {QB_CMD_PLAYER_GAME_READY,           kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_GAME_READY)},
        {QB_CMD_PLAYER_START_EASY,           kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_START_EASY)},
        {QB_CMD_RESET_START_EASY,            kInRoom,                atOnce(&Self::ON_QB_CMD_RESET_START_EASY)},
        {QB_CMD_PLAYER_TRUSTEE_ON,           kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_TRUSTEE_ON)},
        {QB_CMD_PLAYER_TRUSTEE_OFF,          kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_TRUSTEE_OFF)},
        {QB_CMD_PLAYER_CHIPS_CHANGE,         kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_CHIPS_CHANGE), {}, DataCenter},
        {QB_CMD_PLAYER_UPGRADE,              kInRoom,                atOnce(&Self::on_player_levelup), {}, DataCenter},

        {QB_CMD_START_GAME_MATCH,            kInRoom,                inTurn(&Self::ON_QB_CMD_START_GAME_MATCH, &Self::onArrival)},
        {QB_CMD_DEAL_CARDS,                  kInRoom,                inTurn(&Self::ON_QB_CMD_DEAL_CARDS)},
        {QB_CMD_ACTIVE_PLAYER,               kInRoom,                inTurn(&Self::ON_QB_CMD_ACTIVE_PLAYER),
                                                                     atOnce(&Self::handle_game_msg_inforeground)},
        {QB_CMD_PLAYER_DIG_CARD,             kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_DIG_CARD)},
        {QB_CMD_PLAYER_PICK_CARD,            kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_PICK_CARD)},
        {QB_CMD_PLAYER_EAT_CARD,             kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_EAT_CARD)},
        {QB_CMD_PLAYER_POST_CARD,            kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_POST_CARD)},
        {QB_CMD_PLAYER_DISCARD_CARD,         kInRoom,                inTurn(&Self::ON_QB_CMD_PLAYER_DISCARD_CARD)},
        {QB_CMD_PLAYER_TRY_KNOCK,            kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_TRY_KNOCK)},
        {QB_CMD_GAME_KNOCK_OVER,             kInRoom,                inTurn(&Self::ON_QB_CMD_GAME_KNOCK_OVER, &Self::onArrival)},
        {QB_CMD_GAME_BORING_OVER,            kInRoom,                inTurn(&Self::ON_QB_CMD_GAME_BORING_OVER, &Self::onArrival)},
        {QB_CMD_GAME_SILENT_KNOCK_OVER,      kInRoom,                inTurn(&Self::ON_QB_CMD_GAME_SILENT_KNOCK_OVER, &Self::onArrival)},
        {QB_CMD_GAME_SILENT_BORING_OVER,     kInRoom,                inTurn(&Self::ON_QB_CMD_GAME_SILENT_BORING_OVER, &Self::onArrival)},

        {QB_CMD_PLAYER_CHAT,                 kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_CHAT)},
        {QB_CMD_PLAYER_FACESHOW,             kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_FACESHOW)},
        {QB_CMD_PLAYER_USE_PROPS,            kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_USE_PROPS)},
        {QB_CMD_PLAYER_TRANSMIT_MESSAGE,     kInRoom,                atOnce(&Self::ON_QB_CMD_PLAYER_TRANSMIT_MESSAGE)},
        {QB_CMD_PLAYER_PRESENT_GIFT_NEWINTER, kInRoom,               atOnce(&Self::ON_QB_CMD_PLAYER_PRESENT_GIFT)},

        // The table has nothing to show for these.
        {QB_CMD_PLAYER_STANDUP,              {}},
        {QB_CMD_PLEASE_READY_GAME,           {}},
        {QB_CMD_PLAYER_PRESENT_CHIPS,        {}},
        {QB_CMD_WAIT_PLAYER_JOIN,            {}},
    };
    // clang-format on
    return kCommands;
}

// Handlers run during this call. A dig in the foreground, for example, finds its row, passes the
// phase check, is copied into a step and joins the queue; the same dig in the background finds an
// empty inBackground and ends there.
void GameService::on_game_msg(const QB_Message& message) {
    const auto commands = tableCommands();
    // The first row with the command wins, so a second row for the same command would have no
    // effect.
    const auto command = std::ranges::find(commands, message.cmd, &TableCommand::cmd);
    // The phase is tested as the message arrives. A step made from it may run later, when the
    // phase has moved on.
    if (command == commands.end() || !m_state.isIn(command->legal))
        return;
    // The background handler replaces the usual one and is not run in addition to it.
    const TableCommand::Handler& handler = m_state.isInBackground() ? command->inBackground : command->handler;
    if (!handler)
        return;
    if (StepQueue::Step step = handler(*this, message))
        waitforMutex(std::move(step));
}

// Also used by handlers that queue work of their own, such as a late departure or the move to a
// friend's table. The step is discarded, not kept for later, if the table is not in one of the
// in-room phases, so a caller that changes the phase has to do so first.
void GameService::waitforMutex(StepQueue::Step step) {
    if (m_state.isIn(TableState::kInRoom))
        m_steps.add(std::move(step));
}
