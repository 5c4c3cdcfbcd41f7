#pragma once

#include "cards/GameMode.h"
#include "net/protocol/TableRecords.h"
#include "server/rules/Deal.h"

#include <memory>

namespace server {

struct Move {
    enum class Kind { Dig, Pick, Eat, Post, Discard, TryKnock, Knock };

    Kind kind = Kind::Dig;
    /// What is discarded or knocked with; once played, also what was dug or picked.
    PokerCard card;
    /// What is eaten or posted; once played, with its cards from the hand marked.
    PostCombination meld;
    /// Once played: the pool cards that an eat added to the hand.
    PokerCards taken;
};

struct Hand {
    PokerCards cards;
    /// The rows laid on the table, each in the order of laying.
    PostCombinations melds;

    int laidScore() const;
};

struct Outcome {
    std::optional<int> knocker;
    /// Best first. The chips are for `settle` to fill in.
    std::vector<GameSilentAccountInfo> accounts;

    /// Each loser pays the winner the blind times (rank - 1), but no more than `chipsBySeat` says they have.
    void settle(std::int64_t blind, const std::map<int, std::int64_t>& chipsBySeat);
};

/// One round of either mode, from the deal to the ranking. It knows nothing of players, time or connections.
class Round {
public:
    static std::unique_ptr<Round> start(GAME_MODE mode, const std::vector<int>& seats, const Deal& arranged,
                                        Random& random);

    explicit Round(const Deal& deal);
    virtual ~Round() = default;

    const std::map<int, Hand>& hands() const { return m_hands; }
    const Hand& hand(int seat) const { return m_hands.at(seat); }
    /// Oldest first.
    const PokerCards& pool() const { return m_pool; }
    /// In the order of digging.
    const PokerCards& pile() const { return m_pile; }
    /// The seat to move; after the end, the seat that moved last.
    int turn() const { return m_turn; }
    /// Set once the round is over.
    const std::optional<Outcome>& outcome() const { return m_outcome; }

    /// The move as it was played; nothing, and no change, when it is illegal or out of turn.
    std::optional<Move> play(int seat, const Move& move);

    /// What the seat to move may do.
    virtual std::uint8_t actionFlags() const = 0;
    virtual PostCombinations offers() const { return {}; }
    /// How long it may think.
    virtual double stepSeconds() const = 0;
    /// Whether it has announced a knock and has yet to name the card.
    virtual bool isKnocking() const { return false; }
    /// A legal move that plays to win, judged by what that seat can see.
    virtual Move bestMove() const = 0;

protected:
    virtual std::optional<Move> apply(const Move& move) = 0;
    /// The scores of one seat at the end; the rank is not its business.
    virtual GameSilentAccountInfo account(int seat, std::optional<int> knocker) const = 0;

    const PokerCards& held() const { return hand(m_turn).cards; }
    Move dig();
    /// Ends the turn, and the round too on a knock or an empty pile. Nothing unless the mover holds the card.
    std::optional<Move> discard(const Move& move);

    std::map<int, Hand> m_hands;
    PokerCards m_pool;
    bool m_hasDrawn = false;

private:
    void finish(std::optional<int> knocker);

    PokerCards m_pile;
    int m_turn;
    std::optional<Outcome> m_outcome;
};

} // namespace server
