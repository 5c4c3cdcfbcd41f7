/*
 * Encodes and decodes text in the form style, byte by byte, so a multi-byte character becomes
 * several "%XX" groups.
 */
#include "app/cipher/UrlCoding.h"

char ToHex(int value) {
    return "0123456789ABCDEF"[value & 0xf];
}

int FromHex(char digit) {
    if (digit >= 'A' && digit <= 'Z')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'z')
        return digit - 'a' + 10;
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string coded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos)
            coded += byte;
        else if (byte == ' ')
            coded += '+';
        else
            coded += {'%', ToHex(byte >> 4), ToHex(byte)};
    }
    return coded;
}

std::string UrlDecode(std::string_view text) {
    // Digits beyond the end count as 0, so a text ending in "%4" decodes to 0x40, "@", without
    // reading past the view.
    const auto digitAt = [&](std::size_t index) { return index < text.size() ? FromHex(text[index]) : 0; };
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            plain += static_cast<char>(digitAt(i + 1) * 16 + digitAt(i + 2));
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}
