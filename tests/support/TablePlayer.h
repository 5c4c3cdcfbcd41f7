#pragma once

#include "support/Harness.h"
#include "support/TableFacts.h"

class Card;
class GameService;

/// Plays at the table as a person does, by tapping what is on the screen. The server only advises it which move is
/// good. While it plays or watches, it compares the screen with the server whenever the screen has caught up, and
/// throws when they differ.
class TablePlayer {
public:
    using Move = server::Move;

    /// The server's side of the table, at one moment.
    struct Standing {
        int tableId = 0;
        GAME_MODE mode = GAME_MODE::Classic;
        int roundsPlayed = 0;
        bool isPlaying = false;
        bool isRobotPlaying = false;
        // The rest is filled during a round.
        bool isMyTurn = false;
        bool hasDrawn = false;
        Move advice;
        TableFacts facts;
    };

    explicit TablePlayer(Harness& game) : m_game(game) {}

    /// From the lobby to a seat, by "Play Now" or the cheapest new-ways room. Returns before the deal.
    void sitDown(GAME_MODE mode);
    /// Arranges the next round at any table; this player has seat 0 unless another person came first.
    void arrange(server::Deal deal, int players = 4);

    /// Lets time pass without touching anything.
    void watchUntil(const std::function<bool()>& condition, const std::string& what, float seconds = 60);
    /// Returns once the screen shows a running round and has been compared with the server.
    void catchUp();
    void waitForMyTurn();
    /// Waits for the turn, and makes that move, or the advised one. Throws when the robot took the turn over and
    /// moved in the player's place.
    void move(std::optional<Move> wanted = std::nullopt);
    void playUntil(const std::function<bool()>& condition, const std::string& what);
    /// Plays until the round is over on the server.
    void finishRound();
    /// Plays until the report shows and its buttons respond.
    void playRound();
    /// Presses the report's button for another round.
    void playAgain();

    void tapCard(const PokerCard& card);
    /// Drags a card of the classic hand to the far right.
    void dragToEnd(const PokerCard& card);

    /// Default values while the player has no seat.
    Standing standing() const;
    /// Whether the screen has shown all that the server has said, so that it can be compared.
    bool hasCaughtUp() const;
    /// Null away from the table.
    GameService* service() const;
    /// How many moves of that kind this player has made; `extensions` are the posts that lengthened a meld.
    int count(Move::Kind kind) const { return m_moves.contains(kind) ? m_moves.at(kind) : 0; }
    int extensions() const { return m_extensions; }
    /// How many different states of the table were compared.
    int comparisons() const { return m_comparisons; }

private:
    void compare();
    /// As `move`; false when the robot moved in the player's place.
    bool tryMove(std::optional<Move> wanted);
    bool canMove() const;
    Card* shownCard(const PokerCard& card) const;
    void press(const std::string& button);
    void moveClassic(const Move& move);
    void moveNewWays(const Move& move);

    Harness& m_game;
    std::map<Move::Kind, int> m_moves;
    int m_extensions = 0;
    int m_comparisons = 0;
    TableFacts m_lastCompared;
    /// During a move, how often the robot had been sent away when it began.
    std::optional<std::size_t> m_robotSentAway;
};
