#include "net/protocol/FieldCoding.h"

namespace {

// A card's first byte holds its colour above its point.
constexpr int kPointBits = 5;
constexpr int kPointMask = (1 << kPointBits) - 1;

// UTF-8 carries a character in at most four bytes, each after the first marked 10xxxxxx.
constexpr std::size_t kLongestCharacter = 4;
constexpr unsigned kFollowerMask = 0xC0;
constexpr unsigned kFollower = 0x80;

void meldFields(auto& meld, auto& io) {
    io(meld.id, meld.type, meld.pokers);
}

} // namespace

void FieldWriter::write(const std::string& text) {
    write(counted<std::uint16_t>(text));
}

std::string_view FieldWriter::wholeCharacters(std::string_view text, std::size_t most) {
    if (text.size() <= most)
        return text;
    std::size_t end = most;
    const auto follows = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & kFollowerMask) == kFollower;
    };
    while (end > 0 && most - end < kLongestCharacter - 1 && follows(end))
        --end;
    // Text that is not UTF-8 has no boundaries to keep.
    return text.substr(0, follows(end) ? most : end);
}

void FieldWriter::write(const PokerCard& card) {
    (*this)(static_cast<std::uint8_t>(card.color << kPointBits | (card.point & kPointMask)), card.flags, card.extra);
}

void FieldWriter::write(const PostCombination& meld) {
    meldFields(meld, *this);
}

std::string_view FieldReader::right_shift(std::size_t count) {
    m_ok = m_ok && count <= m_rest.size();
    const std::string_view taken = m_rest.substr(0, m_ok ? count : 0);
    m_rest.remove_prefix(taken.size());
    return taken;
}

void FieldReader::read(std::string& text) {
    (*this)(counted<std::uint16_t>(text));
}

void FieldReader::read(PokerCard& card) {
    std::uint8_t face = 0;
    (*this)(face, card.flags, card.extra);
    card.color = face >> kPointBits;
    card.point = face & kPointMask;
}

void FieldReader::read(PostCombination& meld) {
    meldFields(meld, *this);
}
