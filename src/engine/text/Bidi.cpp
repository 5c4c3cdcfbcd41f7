#include "engine/text/Bidi.h"

#include <fribidi.h>
#include <utf8.h>

#include <algorithm>
#include <numeric>

namespace engine::bidi {
namespace {

constexpr const char* kLeftToRightMark = "\u200E";
constexpr const char* kRightToLeftMark = "\u200F";

/// What can make any part of a line run right to left: right-to-left letters, Arabic digits, and the embeddings,
/// overrides and isolates that may.
bool mayTurn(FriBidiCharType type) {
    return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_AN || type == FRIBIDI_TYPE_FSI;
}

} // namespace

std::vector<std::uint8_t> levels(std::u32string_view line) {
    std::vector<std::uint8_t> result(line.size(), 0);
    // Nothing before the Hebrew letters runs right to left.
    if (std::ranges::all_of(line, [](char32_t code) { return code < 0x0590; }))
        return result;
    std::vector<FriBidiCharType> types(line.size());
    const auto* codes = reinterpret_cast<const FriBidiChar*>(line.data());
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    fribidi_get_bidi_types(codes, length, types.data());
    // Most lines have nothing that turns; they are spared the rest.
    if (std::ranges::none_of(types, mayTurn))
        return result;

    std::vector<FriBidiBracketType> brackets(line.size());
    fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
    std::vector<FriBidiLevel> found(line.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, found.data()) == 0)
        return result;
    // Spaces at the end of the line take the line's own level.
    if (fribidi_reorder_line(0, types.data(), length, 0, direction, found.data(), nullptr, nullptr) == 0)
        return result;
    std::ranges::transform(found, result.begin(), [](FriBidiLevel level) { return static_cast<std::uint8_t>(level); });
    return result;
}

std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    if (levels.empty())
        return order;
    const auto [lowest, highest] = std::ranges::minmax(levels);
    // From the highest level down to the lowest odd one, each stretch at that level or above is turned around.
    for (int level = highest; level >= std::max(1, lowest | 1); --level)
        for (auto start = order.begin(); start != order.end();) {
            const auto atLeast = [&](std::size_t index) { return levels[index] >= level; };
            start = std::find_if(start, order.end(), atLeast);
            const auto end = std::find_if_not(start, order.end(), atLeast);
            std::reverse(start, end);
            start = end;
        }
    return order;
}

bool isFormatting(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool readsRightToLeft(std::string_view text) {
    std::string valid;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text = valid;
    }
    // The first letter that has a direction and is not within an isolate.
    int isolates = 0;
    for (auto next = text.begin(); next != text.end();) {
        const FriBidiCharType type = fribidi_get_bidi_type(utf8::unchecked::next(next));
        if (type == FRIBIDI_TYPE_PDI)
            isolates -= isolates > 0;
        else if (FRIBIDI_IS_ISOLATE(type))
            ++isolates;
        else if (isolates == 0 && FRIBIDI_IS_LETTER(type))
            return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::string inDirection(bool rightToLeft, std::string text) {
    if (readsRightToLeft(text) != rightToLeft)
        text.insert(0, rightToLeft ? kRightToLeftMark : kLeftToRightMark);
    return text;
}

} // namespace engine::bidi
