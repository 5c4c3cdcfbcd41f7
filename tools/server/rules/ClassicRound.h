#pragma once

#include "cards/TurnTimes.h"
#include "server/rules/Round.h"

namespace server {

/// Dig, or eat from the pool into a meld; lay melds and extend them; discard, or knock with the last card.
class ClassicRound : public Round {
public:
    using Round::Round;

    std::uint8_t actionFlags() const override;
    PostCombinations offers() const override;
    double stepSeconds() const override { return turnTimes::kTurnSeconds; }
    Move bestMove() const override;

private:
    std::optional<Move> apply(const Move& move) override;
    GameSilentAccountInfo account(int seat, std::optional<int> knocker) const override;

    PostCombinations eatOffers() const;
    PostCombinations postOffers() const;
    /// The pool from the meld's oldest card on: all that leaves the pool when the meld is eaten.
    PokerCards liftedBy(const PostCombination& meld) const;
    PokerCards heldAfter(const PostCombination& meld) const;
    Move lay(Move::Kind kind, const PostCombination& offer);

    /// The oldest pool card that the mover ate in this turn.
    std::optional<PokerCard> m_eaten;
    /// Who last discarded a card, by its stored form.
    std::map<int, int> m_discarders;
};

} // namespace server
