#pragma once

#include "cards/TurnTimes.h"
#include "server/rules/Round.h"

namespace server {

/// Dig or pick, then discard. Melds stay in the hand, and the meld search that the client uses judges a knock.
class NewWaysRound : public Round {
public:
    using Round::Round;

    std::uint8_t actionFlags() const override;
    double stepSeconds() const override {
        return m_knocking ? turnTimes::kKnockChoiceSeconds : turnTimes::kDiscardSeconds;
    }
    bool isKnocking() const override { return m_knocking; }
    Move bestMove() const override;

private:
    std::optional<Move> apply(const Move& move) override;
    GameSilentAccountInfo account(int seat, std::optional<int> knocker) const override;

    Move pick();
    PokerCards knockDiscards() const;
    bool isWorthPicking() const;

    /// The card picked in this turn, if any; it can't go straight back.
    PokerCards m_picked;
    bool m_knocking = false;
};

} // namespace server
