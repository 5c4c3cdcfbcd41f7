#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lines that mix right-to-left and left-to-right text, by the Unicode bidirectional algorithm. A line reads in the
/// direction of its first letter that has one, left to right where it has none.
namespace engine::bidi {

/// The embedding level of each character of a line: odd ones run right to left. All 0 in a line with nothing that
/// runs right to left.
std::vector<std::uint8_t> levels(std::u32string_view line);

/// The order, from the left, in which stretches of a line at these levels (in typed order) are drawn.
std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels);

/// The marks, embeddings and isolates that steer the order and show nothing themselves.
bool isFormatting(char32_t code);

/// Whether a UTF-8 text reads right to left.
bool readsRightToLeft(std::string_view text);

/// The text, led by a mark that makes it read in the direction given where it would read the other way: a line cut
/// from a longer text keeps the direction of the whole.
std::string inDirection(bool rightToLeft, std::string text);

} // namespace engine::bidi
