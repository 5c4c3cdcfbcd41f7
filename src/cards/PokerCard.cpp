/*
 * Converts cards to and from their text and stored forms, and gives their base score, sort orders
 * and membership tests. Comparisons of cards ignore flags and extra.
 */
#include "cards/PokerCard.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

std::uint8_t leadingNumber(std::string_view text) {
    // Text without a leading number gives 0, "12x" gives 12, and a larger number keeps only its
    // low eight bits.
    return static_cast<std::uint8_t>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

} // namespace

int PokerCard::get_base_score() const {
    if (point == kAce)
        return 15;
    // The 5 also goes to points outside the pack, so callers that may meet those have to test the
    // range first.
    return point >= kJack && point <= kKing ? 10 : 5;
}

std::string PokerCard::to_string() const {
    return fmt::format("{}:{}", color, point);
}

void PokerCard::parse_string(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == text.npos)
        return;
    color = leadingNumber(text.substr(0, colon));
    point = leadingNumber(text.substr(colon + 1));
}

std::int16_t PokerCard::to_db_card() const {
    // Colour in the high byte, point in the low one: the heart ace is 2 * 256 + 14 = 526.
    return static_cast<std::int16_t>(color << 8 | point);
}

void PokerCard::parse_db_card(std::uint16_t stored) {
    color = stored >> 8;
    point = stored & 0xFF;
}

char getColorType(std::uint8_t color) {
    // Diamonds and any colour out of range give 'd'.
    return color >= kSpade && color <= kClub ? "shc"[color - kSpade] : 'd';
}

bool inPointOrder(const PokerCard& a, const PokerCard& b) {
    return a.point != b.point ? a.point < b.point : a.color < b.color;
}

bool inTrayOrder(const PokerCard& a, const PokerCard& b) {
    return a.point != b.point ? a.point > b.point : a.color < b.color;
}

bool holds(const PokerCards& cards, const PokerCard& card) {
    return std::ranges::find(cards, card) != cards.end();
}

bool holdsAny(const PokerCards& cards, const PokerCards& wanted) {
    return std::ranges::find_first_of(cards, wanted) != cards.end();
}

bool holdsAll(const PokerCards& cards, const PokerCards& wanted) {
    // One held card satisfies repeated wanted ones, and an empty wish list is true.
    return std::ranges::all_of(wanted, [&](const PokerCard& card) { return holds(cards, card); });
}
