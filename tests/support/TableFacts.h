#pragma once

#include "server/table/Table.h"

class GameView;

/// What one player may know of a running round, as lines of text that read the same whether they were taken from the
/// screen or from the server.
struct TableFacts {
    std::vector<std::string> lines;
    /// On the server: the seat to move has taken its card, perhaps from the new-ways pool.
    bool poolMayBeHidden = false;

    static TableFacts onScreen(const GameView& view);
    static TableFacts onServer(const server::Table& table, int mySeat);

    /// The new-ways table shows only the top of the pool, and nothing once that has been picked.
    bool agreesWith(const TableFacts& server) const;
    bool operator==(const TableFacts&) const = default;
};
