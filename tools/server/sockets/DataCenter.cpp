/*
 * Serves the lobby: it lists the rooms with a head count for each, and points a player to a table
 * by its id and the game server's address. A request goes through `serve`, which compares the user
 * id in it with the logged-in player and chooses the room, and then through `match`, which checks
 * the chips and finds the table. Notices go the other way, as pushes to one player or to everyone.
 * At login, a player whose round is still running is told the id of that table.
 */
#include "server/sockets/DataCenter.h"

#include "net/protocol/LobbyMessages.h"
#include "server/World.h"
#include "server/api/NumberText.h"
#include "server/api/Offers.h"

namespace server {
namespace {

/// A quick match keeps to rooms whose entry the player could pay this many times over.
constexpr int kComfortableEntries = 4;

// Every command outside these three counts as Classic. A change of table does not use this result:
// `serve` takes the mode of the table being left.
GAME_MODE modeOf(std::int32_t command) {
    const bool newWays = command == QB_CMD_GET_SILENT_ROOM_LIST || command == QB_CMD_GET_AUTO_MATCH_SILENT_ROOM ||
                         command == QB_CMD_GET_BLIND_MATCH_SILENT_ROOM;
    return newWays ? GAME_MODE::NewWays : GAME_MODE::Classic;
}

/// The people at the room's tables, and the bots that would come.
std::int32_t onlineCount(World& world, GAME_MODE mode, const Room& room) {
    std::int32_t count = 0;
    for (const Table& table : world.tables.all())
        if (table.mode() == mode && table.room().blind == room.blind)
            count += table.peopleCount();
    // Bots are counted by their chips alone, whatever the mode, so the same bot adds to a room's
    // count in both the Classic and the NewWays list.
    for (const Player& player : world.players.all())
        count += player.isBot() && player.chips >= room.min && !room.isOutgrownBy(player.chips);
    return count;
}

QB_UserCommNotify_Request noticeOf(DataCenter::Notice notice, std::int32_t value, std::string content) {
    QB_UserCommNotify_Request message;
    message.notifyType = static_cast<std::int16_t>(notice);
    message.value = value;
    message.content = std::move(content);
    return message;
}

} // namespace

DataCenter::DataCenter(World& world) : Service(world, QB_CMD_USER_TOKEN_LOGIN_DCENTER, QB_CMD_USER_LOGIN_DCENTER) {}

void DataCenter::notify(PlayerId id, Notice notice, std::int32_t value, std::string content) {
    push(id, noticeOf(notice, value, std::move(content)));
}

void DataCenter::broadcast(const std::string& text) {
    pushToEveryone(noticeOf(Notice::Broadcast, 0, JsonText::object({{"msg", text}}).text()));
}

void DataCenter::announceWin(const Player& winner, std::int64_t chips, const Room& room) {
    // The limit itself counts: a win of exactly 50,000 is broadcast, one of 49,999 is not.
    if (chips >= kBigPot)
        broadcast(fmt::format("{} won {} chips in a single round at a {} table!", winner.name, grouped(chips),
                              grouped(room.blind)));
}

void DataCenter::onLogin(Player& player) {
    if (const Table* table = m_world.tables.of(player.id); table && table->isPlaying()) {
        QB_UserGameRoomInfo_Request seated;
        seated.roomId = table->id();
        push(player.id, seated);
    } else {
        relieveIfBroke(m_world, player);
    }
}

Service::Answer DataCenter::serve(Player& player, const QB_Message& request) {
    const std::int32_t command = request.cmd;
    const GAME_MODE mode = modeOf(command);
    // The user id in the body has to be that of the player logged in on this line. A mismatch
    // fails all three checks and ends in `kRefused`.
    if (const auto* plain = request.as<QB_GetRoomList_Request>(); plain && plain->userId == player.id) {
        if (command == QB_CMD_GET_ROOM_LIST || command == QB_CMD_GET_SILENT_ROOM_LIST)
            return listRooms(player, command, mode);
        // Any other command with this body is taken as a quick match, in the room that the
        // player's chips suggest.
        return match(player, command, mode, roomToSuit(player));
    }
    // A blind without a room gives a null room here, which `match` turns into `kNoRoom`.
    if (const auto* pick = request.as<QB_GetBlindMatchRoom_Request>(); pick && pick->userId == player.id)
        return match(player, command, mode, m_world.findRoom(pick->blind));
    if (const auto* change = request.as<QB_GetChangeMatchRoom_Request>(); change && change->userId == player.id)
        if (const Table* current = m_world.tables.find(change->currentRoomId))
            return match(player, command, current->mode(), m_world.findRoom(change->blind), current->id());
    return resultOf(command, kRefused);
}

Service::Answer DataCenter::listRooms(Player& player, std::int32_t command, GAME_MODE mode) {
    auto list = std::make_unique<QB_GetRoomList_Response>(command);
    for (const Room& room : m_world.rooms) {
        // A new group starts whenever the type differs from that of the room before, so rooms of
        // one group have to stand together: types 1, 1, 2 give two groups, but 1, 2, 1 would give
        // three.
        if (list->groups.empty() || list->groups.back().type != room.group)
            list->groups.push_back({room.group});
        list->groups.back().rooms.push_back({room.blind, room.min, onlineCount(m_world, mode, room), room.level});
    }
    list->freshRoomChipsLimit = m_world.rooms.at(0).max;
    if (const Table* table = m_world.tables.of(player.id); table && table->isPlaying())
        list->seatFlag = static_cast<std::uint8_t>(table->mode());
    return list;
}

const Room* DataCenter::roomToSuit(const Player& player) const {
    // The last room that passes wins, so the order of the rooms matters. With entries of 100,
    // 1,000 and 5,000, a player with 4,500 chips passes at 400 and 4,000, fails at 20,000, and
    // gets the second. Whoever passes nowhere still gets the first room, and `match` then checks
    // for a single entry.
    const Room* best = &m_world.rooms.at(0);
    for (const Room& room : m_world.rooms)
        if (player.chips >= kComfortableEntries * room.min)
            best = &room;
    return best;
}

Service::Answer DataCenter::match(Player& player, std::int32_t command, GAME_MODE mode, const Room* room,
                                  int exceptTable) {
    const Table* table = nullptr;
    // When `leave` returns false, the player is still held at a table, and that table is the
    // answer without a look at the room or the chips.
    if (!m_world.tables.leave(player.id)) {
        // The client has already opened a table of the mode that it asked for.
        table = m_world.tables.of(player.id);
        if (table->mode() != mode)
            return resultOf(command, kNoRoom);
    } else if (!room) {
        return resultOf(command, kNoRoom);
    } else if (player.chips < room->min) {
        // The answer is `kTooFewChips` whatever the relief did, so the client has to ask again.
        relieveIfBroke(m_world, player);
        return resultOf(command, kTooFewChips);
    } else if (room->isOutgrownBy(player.chips)) {
        return resultOf(command, kTooManyChips);
    } else {
        table = &m_world.tables.match(mode, *room, exceptTable);
    }
    // No seat is taken here. The client gets the id and the address, and `GameServer::enter` seats
    // the player.
    auto answer = std::make_unique<QB_GetAutoMatchRoom_Response>(command);
    answer->roomId = table->id();
    answer->address = m_world.gameAddress();
    return answer;
}

} // namespace server
