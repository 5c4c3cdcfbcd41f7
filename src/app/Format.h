#pragma once

#include "app/StringUtils.h"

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
