#pragma once

#include "app/StringUtils.h"

#include <fmt/format.h>

#include <vector>

namespace engine {
class Node;
}

/// 3725 is "01:02:05".
std::string convertTimeToStr(std::int64_t seconds);
/// 3725 is "02:05".
std::string convertTimeToStrWithoutHours(std::int64_t seconds);

/// 1500000 is "1M".
std::string convertAmount2StrTrim(std::int64_t amount);
/// 1234567 is "1.23M" with two digits. Amounts of up to four digits stay whole.
std::string convertAmount2StrTran(std::int64_t amount, int digits = 2);
std::string convertAmount2StrTran(std::string_view amount, int digits = 2);
/// Groups by threes: with the language's separator in mode 1, a space in mode 2, and not at all otherwise.
std::string convertAmount2StrNoTran(std::int64_t amount, int mode = 1);
std::string convertAmount2StrNoTran(std::string_view amount, int mode = 1);
/// Turns "," and "." into the language's separator and decimal point.
std::string commNumberFormat(std::string_view text);
std::string commNumberFormat(float number);

/// A row of sprites, one for each character, from the frames whose names start with `prefix`.
engine::Node* makeMoneySpByStr(std::string_view text, const std::string& prefix);

/// Fills the printf-style places of a text that comes from outside: "%d" and "%s" (also with "l" or "ll") take the next
/// value as it is, "%%" is a per cent sign, and a place with no value left becomes empty. Anything else stays as it is,
/// so no text can make it read what it was not given.
std::string formatPlaces(std::string_view format, const std::vector<std::string>& values);
template <class... Values>
std::string formatPlaces(std::string_view format, const Values&... values) {
    return formatPlaces(format, std::vector<std::string>{fmt::to_string(values)...});
}
