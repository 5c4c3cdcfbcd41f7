#pragma once

#include "server/table/Table.h"

#include <deque>

namespace server {

/// All tables, and the bots that fill them. A table stays when it empties, for those who come back and for new matches.
class Tables {
public:
    explicit Tables(World& world) : m_world(world) {}

    const std::deque<Table>& all() const { return m_tables; }
    Table* find(int id);
    /// Where the player has a seat, or null.
    Table* of(PlayerId id);
    /// The table with the most people that has room for one more; a new one when there is none.
    Table& match(GAME_MODE mode, const Room& room, int exceptId = 0);
    /// Takes the player from their table, if any. False when they are in a round, which they must finish or quit.
    bool leave(PlayerId id);

    /// A bot that sits nowhere, has the chips for the table's room and, where one can, a head that nobody at the table
    /// has; null when all are busy.
    Player* hireBot(const Table& table);
    /// The house tops up a bot that can't afford the room.
    void stake(Player& bot, const Room& room);

    /// Bots fill a table up to this many players.
    int playersPerRound = Table::kSeats;
    /// How the next round to start at any table is dealt. The first person to sit down has seat 0.
    Deal nextDeal;

private:
    World& m_world;
    std::deque<Table> m_tables;
};

} // namespace server
