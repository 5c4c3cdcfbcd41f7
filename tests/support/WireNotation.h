#pragma once

#include "cards/PokerCard.h"

#include <sstream>

/// "00 03fe" as bytes.
inline std::string hexBytes(std::string digits) {
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

/// "2s Th Ad" as cards.
inline PokerCards cardsOf(const std::string& names) {
    PokerCards cards;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        cards.push_back({static_cast<std::uint8_t>(kSpade + std::string_view("shcd").find(name[1])),
                         static_cast<std::uint8_t>(kTwo + std::string_view("23456789TJQKA").find(name[0]))});
    }
    return cards;
}
