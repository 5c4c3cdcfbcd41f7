/*
 * Holds the conversions behind the field reader's chained steps. A member of the wrong type leaves
 * its field alone, whereas a text that holds no number is still converted and overwrites it.
 */
#include "data/records/JsonFields.h"

#include "app/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <limits>

JsonFields& JsonFields::nonZeroText(std::string_view key, bool& field) {
    if (const auto text = m_object[key].asString())
        field = wholeNumber(*text) != 0;
    return *this;
}

JsonFields& JsonFields::integer64(std::string_view key, std::int64_t& field) {
    field = m_object[key].asInt64().value_or(field);
    return *this;
}

JsonFields& JsonFields::integer64(std::string_view key, std::optional<std::int64_t>& field) {
    if (const auto number = m_object[key].asInt64())
        field = number;
    return *this;
}

JsonFields& JsonFields::integers(std::string_view key, std::vector<std::int32_t>& field) {
    // Appends without clearing, so a list that is already filled grows.
    for (const engine::Json& item : m_object[key].items())
        if (const auto number = item.asInt())
            field.push_back(*number);
    return *this;
}

void JsonFields::convert(const std::string& text, std::uint32_t& field) {
    constexpr std::int64_t kMost = std::numeric_limits<std::uint32_t>::max();
    // Capped before the cast, which would otherwise keep the low bits: "5000000000" gives
    // 4294967295, not 705032704.
    field = static_cast<std::uint32_t>(std::min(wholeNumber(text), kMost));
}

std::int64_t JsonFields::wholeNumber(const std::string& text) {
    return static_cast<std::int64_t>(convertStrToi64(text));
}

double JsonFields::fraction(const std::string& text) {
    // Unlike strtod, this ignores the locale's decimal point.
    double value = 0;
    // The error code can go unread, because a failed parse leaves `value` at 0. Parsing stops at
    // the first unfit character, so "12.5x" gives 12.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Prices and percentages get cast to integers, which is undefined for NaN and for huge values.
    return std::abs(value) <= std::numeric_limits<std::int32_t>::max() ? value : 0;
}
