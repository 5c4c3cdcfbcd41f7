#pragma once

#include "game/table/TableEvents.h"

#include <cstdint>
#include <initializer_list>

/// Where one visit to a table stands with the game server and its line.
enum class TablePhase : std::uint8_t {
    /// From the table's creation until the lobby has its address. Without a room in 16 s, the table gives up.
    WaitingForMatch,
    /// A new line is being opened, or is about to be, and its room's snapshot has not come: what the line says before
    /// the snapshot is part of it. The table waits here too while a long absence asks the API where the player sits,
    /// since what came meanwhile was not heard.
    Connecting,
    /// The room's snapshot of this line has come, and the table shows what the server says. A line that comes back by
    /// itself after a cut stays here: the snapshot that its entry brings replaces what waits to be shown.
    Seated,
    /// Seated, and asking to go to another table. The server lets the player go first, so the player's own departure
    /// is part of the change and not shown.
    ChangingTable,
    /// The line failed, or the server gave up waiting for the player, who is asked whether to try again or to log in
    /// anew. The line is not heard meanwhile, and nothing but the answer connects again.
    AskingToReconnect,
    /// The scene has been replaced or popped. Nothing more happens at this table.
    Left,
};

/// A set of phases.
class TablePhases {
public:
    constexpr TablePhases() = default;
    constexpr TablePhases(std::initializer_list<TablePhase> phases) {
        for (const TablePhase phase : phases)
            m_bits |= bit(phase);
    }

    constexpr bool contains(TablePhase phase) const { return (m_bits & bit(phase)) != 0; }

private:
    static constexpr std::uint8_t bit(TablePhase phase) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(phase));
    }

    std::uint8_t m_bits = 0;
};

/// The state of one visit to a table. It holds three things, since each changes without the others: the phase, which
/// the session and the player move on; the round, which the server's events move on and which a new line keeps until
/// its snapshot says otherwise; and the application's absence, which may begin in any phase and leaves it as it was.
class TableState {
public:
    /// The changes of phase. `TableState.cpp` says from which phases each may come, and where it leads.
    enum class Change {
        /// A new line, for the match's address, after a closed or silent line, after an absence, or to another table.
        Connect,
        /// The player has answered that the table should connect again.
        Retry,
        /// The room's snapshot of a new line.
        ShowRoom,
        ChangeTable,
        /// A change of table has failed and the room shows again. When the data center found no other table, the room
        /// list
        /// follows at once.
        TableChangeFailed,
        /// The line has failed, or the server has given up waiting for the player.
        AskToReconnect,
        Leave,
    };

    /// A line of this table is open and heard, its snapshot come or not.
    static constexpr TablePhases kOnLine{TablePhase::Connecting, TablePhase::Seated, TablePhase::ChangingTable};
    /// The room's snapshot of this line has come, so the seats are known.
    static constexpr TablePhases kInRoom{TablePhase::Seated, TablePhase::ChangingTable};

    TablePhase phase() const { return m_phase; }
    bool isIn(TablePhases phases) const { return phases.contains(m_phase); }
    /// False, with the phase unchanged, when the change may not come from the present phase. A change without a rule
    /// is reported as a problem.
    bool go(Change change);

    /// My status, as the server last told it: any may follow any other.
    userStatesEnum gameStatus() const { return m_gameStatus; }
    void setGameStatus(userStatesEnum status) { m_gameStatus = status; }
    bool isInBackground() const { return m_inBackground; }
    void setInBackground(bool inBackground) { m_inBackground = inBackground; }

private:
    TablePhase m_phase = TablePhase::WaitingForMatch;
    userStatesEnum m_gameStatus = userStatesEnum::Idle;
    bool m_inBackground = false;
};
