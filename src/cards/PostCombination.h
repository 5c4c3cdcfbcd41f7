#pragma once

#include "cards/PokerCard.h"

/// A meld. Knock results from the server carry further types than the three named here.
struct PostCombination {
    /// A whole hand that is one straight of one suit.
    static constexpr std::uint8_t kDragon = 0;
    static constexpr std::uint8_t kRun = 1;
    static constexpr std::uint8_t kSet = 2;

    /// The server's number for it; 0 in melds that the client builds.
    std::int8_t id = 0;
    std::uint8_t type = 0;
    PokerCards pokers;

    bool operator==(const PostCombination&) const = default;

    bool isRunOrSet() const { return type == kRun || type == kSet; }
    /// All cards count in a run or set, otherwise only the last.
    std::uint16_t get_comb_score() const;
};

using PostCombinations = std::vector<PostCombination>;

/// Meld after meld.
PokerCards cardsOf(const PostCombinations& melds);
