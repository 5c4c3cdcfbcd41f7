#pragma once

#include "server/state/Player.h"

#include <deque>
#include <filesystem>

namespace server {

/// Hexadecimal digits that nobody can guess, whatever the seed of the deals.
std::string randomText(std::size_t length);

/// Everybody the server knows, and the file that keeps them. References to players stay valid.
class Players {
public:
    /// An empty path keeps nothing. Throws when the file is there but can't be understood.
    explicit Players(std::filesystem::path file);

    std::deque<Player>& all() { return m_players; }
    Player* find(PlayerId id);
    Player* findByAccount(int type, std::string_view account);
    Player* findByToken(std::string_view token);
    /// Gives the player an id.
    Player& add(Player player);

    /// Starts a session; the player's earlier token stops working.
    static std::string issueToken(Player& player);

    /// Writes the file if anything has changed. False when that fails.
    bool save();

private:
    std::filesystem::path m_file;
    std::string m_saved;
    std::deque<Player> m_players;
};

} // namespace server
