#pragma once

#include "cards/PokerCard.h"

#include <fmt/format.h>

#include <sstream>

/// "00 03fe 0003'Ann'" as bytes: hex digits two by two, spaces aside, and text between quotes as it stands.
inline std::string hexBytes(std::string_view notation) {
    std::string bytes;
    std::string digits;
    const auto takeDigits = [&] {
        for (std::size_t i = 0; i < digits.size(); i += 2)
            bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
        digits.clear();
    };
    for (std::size_t i = 0; i < notation.size(); ++i) {
        if (notation[i] == '\'') {
            takeDigits();
            const std::size_t end = notation.find('\'', i + 1);
            bytes += notation.substr(i + 1, end - i - 1);
            i = end;
        } else if (notation[i] != ' ') {
            digits += notation[i];
        }
    }
    takeDigits();
    return bytes;
}

/// The bytes as hex digits, two to a byte, for a message that a reader can compare.
inline std::string hexOf(std::string_view bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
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
