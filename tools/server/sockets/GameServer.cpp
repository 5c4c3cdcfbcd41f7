#include "server/sockets/GameServer.h"

#include "net/protocol/TableRequests.h"
#include "server/World.h"
#include "server/table/TableTalk.h"

namespace server {
namespace {

std::optional<Move> moveIn(const QB_Game_Msg& request) {
    using enum Move::Kind;
    if (const auto* meld = request.as<QB_ApplyEatCard_Request>())
        return Move{.kind = request.cmd == QB_CMD_APPLY_EAT_CARD ? Eat : Post, .meld = meld->meld};
    if (const auto* discard = request.as<QB_ApplyDiscardCard_Request>())
        return Move{request.cmd == QB_CMD_APPLY_DISCARD_CARD ? Discard : Knock, discard->card};
    if (const auto* knock = request.as<QB_ApplyKnock_Request>())
        return Move{Knock, knock->card};
    switch (request.cmd) {
    case QB_CMD_APPLY_DIG_CARD:
        return Move{Dig};
    case QB_CMD_APPLY_PICK_CARD:
        return Move{Pick};
    case QB_CMD_APPLY_TRY_KNOCK:
        return Move{TryKnock};
    default:
        return std::nullopt;
    }
}

} // namespace

GameServer::GameServer(World& world) : Service(world, QB_CMD_USER_TOKEN_LOGIN_GAMESVR, QB_CMD_USER_LOGIN_GAMESVR) {}

void GameServer::onLineLost(PlayerId id) {
    if (Table* table = m_world.tables.of(id))
        table->setOffline(*table->seatOf(id));
}

Service::Answer GameServer::serve(Player& player, const QB_Message& message) {
    const auto* request = message.as<QB_Game_Msg>();
    Table* table = request && request->userId == player.id ? m_world.tables.find(request->roomId) : nullptr;
    if (table && message.cmd == QB_CMD_ENTER_AREA)
        return resultOf(message.cmd, enter(player, *table));

    // Whoever has no seat is free to go.
    const auto seat = table ? table->seatOf(player.id) : std::nullopt;
    const bool served = seat ? serveSeat(*table, *seat, *request)
                             : message.cmd == QB_CMD_APPLY_TRY_QUIT_ROOM || message.cmd == QB_CMD_QUIT_AREA;
    return resultOf(message.cmd, served ? 0 : kRefused);
}

std::uint16_t GameServer::enter(Player& player, Table& table) {
    if (!table.seatOf(player.id)) {
        if (player.chips < table.room().min)
            return kTooFewChips;
        if (!m_world.tables.leave(player.id))
            return kRefused;
    }
    return table.enter(player) ? 0 : kRefused;
}

bool GameServer::serveSeat(Table& table, int seat, const QB_Game_Msg& request) {
    if (const auto move = moveIn(request)) {
        const bool played = table.play(seat, *move);
        // The client hid its buttons when it asked. After the end of the round a snapshot would close its report.
        if (!played && table.isPlaying())
            table.sendSnapshot(seat);
        return played;
    }
    switch (request.cmd) {
    case QB_CMD_APPLY_FLUSHROOM:
        table.sendSnapshot(seat);
        return true;
    case QB_CMD_APPLY_GAME_READY:
        table.setReady(seat);
        return true;
    case QB_CMD_APPLY_START_EASY:
        table.askQuickStart(seat);
        return true;
    case QB_CMD_APPLY_TRUSTEE_ON:
    case QB_CMD_APPLY_TRUSTEE_OFF:
        table.setTrustee(seat, request.cmd == QB_CMD_APPLY_TRUSTEE_ON);
        return true;
    case QB_CMD_APPLY_TRY_QUIT_ROOM:
        return m_world.tables.leave(request.userId);
    case QB_CMD_QUIT_AREA:
        table.quit(seat);
        return true;
    default:
        return relayTalk(table, seat, request);
    }
}

} // namespace server
