/*
 * Passes the requests of seated players to their tables and, while the lines are slowed, measures
 * how long clients take to acknowledge pushes. `serve` finds the table that a request names, lets
 * `enter` handle newcomers and gives the rest to `serveSeat`, which separates moves from other
 * table requests. The measuring runs beside this: `onPushed` and `onAcknowledged` feed a player's
 * `Watch`, and its timer calls `report`, which starts the timer again.
 */
#include "server/sockets/GameServer.h"

#include "net/protocol/SessionMessages.h"
#include "net/protocol/TableRequests.h"
#include "server/World.h"
#include "server/table/TableTalk.h"

namespace server {
namespace {

// Gives nothing when the request is no move, which is how `serveSeat` tells moves from the rest.
// The class of the body is tried first, because it carries the cards; moves without cards are
// known by their command.
std::optional<Move> moveIn(const QB_Game_Msg& request) {
    using enum Move::Kind;
    if (const auto* meld = request.as<QB_ApplyEatCard_Request>())
        return Move{.kind = request.cmd == QB_CMD_APPLY_EAT_CARD ? Eat : Post, .meld = meld->meld};
    // Two commands share this body: under any but `QB_CMD_APPLY_DISCARD_CARD` the card is knocked
    // with, not discarded.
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

void GameServer::slowDown(double seconds) {
    delayFrames(seconds);
    if (seconds <= 0)
        return m_watches.clear();
    // Players who are already watched keep their measurements when the delay only changes, say
    // from 2 seconds to 5.
    for (const PlayerId id : loggedIn())
        if (!m_watches.contains(id))
            watch(id);
}

void GameServer::onLogin(Player& player) {
    if (frameDelay() > 0)
        watch(player.id);
}

void GameServer::onLineLost(PlayerId id) {
    // The watch has to take its timer with it, since `report` looks the player up with `at`, which
    // throws for a missing id.
    m_watches.erase(id);
    if (Table* table = m_world.tables.of(id))
        table->setOffline(*table->seatOf(id));
}

void GameServer::watch(PlayerId id) {
    Watch& watch = m_watches.try_emplace(id, m_world.agenda).first->second;
    watch.nextReport.start(kReportSeconds, [this, id] { report(id); });
}

void GameServer::onPushed(PlayerId id, std::int32_t sequence) {
    // The time is taken when the push is written, not when the outbox lets it go, so the
    // artificial delay is part of what is measured.
    if (const auto found = m_watches.find(id); found != m_watches.end())
        found->second.unanswered[sequence] = m_world.agenda.now();
}

void GameServer::onAcknowledged(PlayerId id, std::int32_t sequence) {
    const auto found = m_watches.find(id);
    if (found == m_watches.end())
        return;
    Watch& watch = found->second;
    // An unknown number is ignored: the push may have gone out before the watch began, or been
    // acknowledged already.
    if (const auto pushed = watch.unanswered.find(sequence); pushed != watch.unanswered.end()) {
        watch.slowestAnswer = std::max(watch.slowestAnswer, m_world.agenda.now() - pushed->second);
        watch.unanswered.erase(pushed);
    }
}

/// The slowest answer since the last report, or the longest wait for one that has not come.
void GameServer::report(PlayerId id) {
    Watch& watch = m_watches.at(id);
    double slowest = std::exchange(watch.slowestAnswer, 0);
    // The numbers rise, so the first is the oldest.
    if (!watch.unanswered.empty())
        slowest = std::max(slowest, m_world.agenda.now() - watch.unanswered.begin()->second);
    // A wait of 1.3 seconds is 1,300 milliseconds, reported as 6 units because the division rounds
    // down. The cap keeps a very long wait from wrapping round to a small number.
    const auto milliseconds = std::llround(slowest * 1000);
    QB_NetworkReport measured;
    measured.value = static_cast<std::uint16_t>(
        std::min<long long>(milliseconds / kReportUnitMilliseconds, std::numeric_limits<std::uint16_t>::max()));
    watch.nextReport.start(kReportSeconds, [this, id] { report(id); });
    // The report is a push itself, so it joins the unanswered ones and gives even a quiet line
    // something to measure.
    push(id, measured);
}

Service::Answer GameServer::serve(Player& player, const QB_Message& message) {
    const auto* request = message.as<QB_Game_Msg>();
    // The table stays null when the body is no game message, names another user or names an
    // unknown room. A seat therefore implies that both the table and the request are there.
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
    // Someone returning to their own seat skips both checks: their chips may have sunk below the
    // entry during play, and leaving would give up the very seat they want.
    if (!table.seatOf(player.id)) {
        if (player.chips < table.room().min)
            return kTooFewChips;
        // This comes after the chip check, so a player who is too poor for the new table keeps the
        // old seat.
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
        // This request can be turned down, and the client then gets `kRefused`; `QB_CMD_QUIT_AREA`
        // reports success regardless.
        return m_world.tables.leave(request.userId);
    case QB_CMD_QUIT_AREA:
        table.quit(seat);
        return true;
    default:
        return relayTalk(table, seat, request);
    }
}

} // namespace server
