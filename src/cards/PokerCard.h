#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Unscoped, because a card holds whatever byte the server sent and the rules do arithmetic on it.
enum POKERCOLOR : std::uint8_t { kSpade = 1, kHeart, kClub, kDiamond };
enum POKERPOINT : std::uint8_t { kTwo = 2, kTen = 10, kJack, kQueen, kKing, kAce };

/// A playing card, identified by its colour and point alone. The ace is high only.
struct PokerCard {
    /// In a meld that was eaten or laid down: this card came from the mover's hand.
    static constexpr std::uint8_t kFromHand = 0x2;
    /// In a meld offered for eating: this is the card of the pool.
    static constexpr std::uint8_t kFromPool = 0x4;

    std::uint8_t color = 0;
    std::uint8_t point = 0;
    std::uint8_t flags = 0;
    /// The server's own; it goes back with the card.
    std::int8_t extra = 0;
    /// Never on the wire.
    std::uint8_t local = 0;

    bool operator==(const PokerCard& other) const { return color == other.color && point == other.point; }

    /// Whether it is one of the pack's 52.
    bool isValid() const { return color >= kSpade && color <= kDiamond && point >= kTwo && point <= kAce; }
    int get_base_score() const;

    /// "colour:point"
    std::string to_string() const;
    /// A text without a colon changes nothing.
    void parse_string(std::string_view text);
    std::int16_t to_db_card() const;
    void parse_db_card(std::uint16_t stored);
};

using PokerCards = std::vector<PokerCard>;

bool holds(const PokerCards& cards, const PokerCard& card);
bool holdsAny(const PokerCards& cards, const PokerCards& wanted);
bool holdsAll(const PokerCards& cards, const PokerCards& wanted);

/// The suit's letter in image names.
char getColorType(std::uint8_t color);

/// Ascending point, then ascending colour.
bool inPointOrder(const PokerCard& a, const PokerCard& b);
/// Descending point, then ascending colour.
bool inTrayOrder(const PokerCard& a, const PokerCard& b);
