/*
 * Formats whole numbers with commas between groups of three digits.
 */
#pragma once

#include <cstdint>
#include <string>

namespace server {

/// As "1,250,000".
inline std::string grouped(std::int64_t number) {
    const std::string digits = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (std::size_t at = sign; at < digits.size(); ++at) {
        // Counts the digits left, so -123456 gives "-123,456"; the first test prevents
        // "-,123,456".
        if (at > sign && (digits.size() - at) % 3 == 0)
            out += ',';
        out += digits[at];
    }
    return out;
}

} // namespace server
