#pragma once

#include "server/state/Player.h"

#include <deque>
#include <filesystem>
#include <set>

namespace server {

/// Hexadecimal digits that nobody can guess, whatever the seed of the deals.
std::string randomText(std::size_t length);

/// Everybody the server knows, and the file that keeps them. References to players stay valid.
///
/// No id is given twice, even when a kill loses the players that the last second made: the file also keeps the
/// highest id that may have been given out, a thousand ahead of those given, and the next block is written before an id
/// of it is handed out. While that block can't be written, no id of it goes out.
///
/// Whoever reaches a player for change through here marks that player, and a save compares only the marked ones with
/// what was last written, so that its cost does not grow with the players who stay away.
class Players {
public:
    /// An empty path keeps nothing. Removes the drafts that a kill left of the file. Throws when the file is there but
    /// can't be understood.
    explicit Players(std::filesystem::path file);

    const std::deque<Player>& all() const { return m_players; }
    /// Marks every player.
    std::deque<Player>& allToChange();
    /// These mark the player found.
    Player* find(PlayerId id);
    Player* findByAccount(int type, std::string_view account);
    Player* findByToken(std::string_view token);
    /// Gives the player an id that no player has had. It writes the file when the ids reach the end of their block, and
    /// when that fails it adds nobody and returns null.
    Player* add(Player player);
    /// For a player reached otherwise, as through a seat at a table.
    void mark(const Player& player);
    /// Whether a save has anything to compare, or to write again after a failure.
    bool hasWork() const { return m_everyoneMarked || !m_marked.empty() || m_unwritten; }
    /// Whether the last attempt to write the file failed. The file may still hold all that there is: a registration's
    /// reserve that can't be written leaves nothing behind.
    bool lastWriteFailed() const { return m_lastWriteFailed; }

    /// Starts a session; the player's earlier token stops working.
    static std::string issueToken(Player& player);

    /// Writes the file if a marked player has changed, and clears the marks. False when that fails; the changes are
    /// then written by a later save.
    bool save();
    /// Compares every player, marked or not.
    bool saveEveryone();

private:
    static constexpr PlayerId kIdBlock = 1000;

    /// Writes the file with the ids up to `last` reserved. False, and the reserve as it was, when that fails.
    bool reserveUpTo(PlayerId last);
    /// Writes the file if a marked player has changed, if an earlier write left a change out, or if told to.
    bool write(bool anyway);
    /// Of the player with the id, or the count of players.
    std::size_t indexOf(PlayerId id) const;
    Player* markedAt(std::size_t index);

    std::filesystem::path m_file;
    std::deque<Player> m_players;
    /// Each player as last written, by index.
    std::deque<std::string> m_written;
    std::set<std::size_t> m_marked;
    bool m_everyoneMarked = true;
    /// A change that a failed write has left out of the file.
    bool m_unwritten = false;
    bool m_lastWriteFailed = false;
    PlayerId m_lastGiven = 0;
    /// The highest id that may have been given out, as the file has it.
    PlayerId m_lastReserved = 0;
};

} // namespace server
