#pragma once

#include "cards/PokerCard.h"

#include <map>
#include <optional>
#include <random>

namespace server {

using Random = std::mt19937_64;

/// A number from 0 to count - 1. Unlike the standard distributions it is the same everywhere for one seed.
inline std::size_t pickIndex(Random& random, std::size_t count) {
    return random() % count;
}

/// How a round starts. Whatever is left open comes from the shuffled rest of the pack.
struct Deal {
    std::optional<int> firstSeat;
    /// By seat; a short hand is filled up.
    std::map<int, PokerCards> hands;
    /// Oldest first.
    PokerCards pool;
    /// In the order of digging.
    PokerCards pile;
    /// Cuts the pile short, for a round that ends soon.
    std::optional<std::size_t> pileSize;

    Deal completed(const std::vector<int>& seats, std::size_t handSize, Random& random) const;
};

} // namespace server
