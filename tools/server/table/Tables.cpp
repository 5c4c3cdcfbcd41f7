/*
 * Finds or makes a table for a player, and picks bots for tables. Lookups walk the tables and ask
 * them for their id or seats, so there is no separate index of players to keep in step. Tables are
 * added at the end and not taken out here, which keeps ids unique and pointers to tables valid as
 * the deque grows. Hiring a bot uses the same seat lookup, and tops up its chips before handing it
 * over.
 */
#include "server/table/Tables.h"

#include "server/World.h"

namespace server {
namespace {

constexpr int kFirstId = 1001;
constexpr int kStakeInEntryFees = 5;

} // namespace

Table* Tables::find(int id) {
    const auto table = std::ranges::find(m_tables, id, &Table::id);
    return table == m_tables.end() ? nullptr : &*table;
}

Table* Tables::of(PlayerId id) {
    const auto table = std::ranges::find_if(m_tables, [&](const Table& table) { return table.seatOf(id).has_value(); });
    return table == m_tables.end() ? nullptr : &*table;
}

// An exceptId of 0 rules out no table, since ids start at 1001.
Table& Tables::match(GAME_MODE mode, const Room& room, int exceptId) {
    Table* best = nullptr;
    for (Table& table : m_tables) {
        const bool fits = table.mode() == mode && table.room().blind == room.blind && table.id() != exceptId;
        if (fits && table.hasRoom() && (!best || table.peopleCount() > best->peopleCount()))
            best = &table;
    }
    if (!best)
        best = &m_tables.emplace_back(m_world, kFirstId + static_cast<int>(m_tables.size()), mode, room);
    best->expectNewcomer();
    return *best;
}

bool Tables::leave(PlayerId id) {
    Table* table = of(id);
    // A player without a seat counts as having left.
    if (table && table->isPlaying())
        return false;
    if (table)
        table->quit(*table->seatOf(id));
    return true;
}

Player* Tables::hireBot(const Table& table) {
    const Room& room = table.room();
    std::vector<const Player*> idle, fitting;
    for (const Player& player : m_world.players.all()) {
        if (!player.isBot() || of(player.id))
            continue;
        idle.push_back(&player);
        if (player.chips >= room.min && !room.isOutgrownBy(player.chips))
            fitting.push_back(&player);
    }
    // A head that is already at the table makes two players hard to tell apart.
    const auto headIsSeated = [&](const Player* bot) {
        return std::ranges::any_of(table.seats(),
                                   [&](const auto& seat) { return seat.second.player.imageId == bot->imageId; });
    };
    // Each list is narrowed only if that leaves somebody, so a shared head never costs the table
    // its bot.
    for (auto* candidates : {&fitting, &idle}) {
        std::vector<const Player*> unseen = *candidates;
        std::erase_if(unseen, headIsSeated);
        if (!unseen.empty())
            *candidates = std::move(unseen);
    }
    // Bots too poor or too rich for the room serve only when none fits.
    const auto& candidates = fitting.empty() ? idle : fitting;
    if (candidates.empty())
        return nullptr;
    Player* bot = m_world.players.find(candidates[pickIndex(m_world.random, candidates.size())]->id);
    stake(*bot, room);
    return bot;
}

void Tables::stake(Player& bot, const Room& room) {
    // With a min of 200, a bot with 150 is awarded 1000, and one with exactly 200 nothing.
    if (bot.chips < room.min)
        m_world.addChips(bot, kStakeInEntryFees * room.min, ChipsReason::Award);
}

} // namespace server
