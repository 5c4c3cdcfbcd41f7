/*
 * Implements MD5 helpers, Base64, hexadecimal and number parsing on byte strings. Both Base64
 * decoders share `decodeDigits`, which ignores foreign characters, so the strict one checks its
 * input first while the lenient one relies on the skipping. The AES members of the same class
 * build on the MD5 and Base64 functions here.
 */
#include "app/cipher/BaseTool.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kBase64Digits = 64;
constexpr std::size_t kBase64Group = 4;

/// The bytes that the text's digits stand for; other characters are skipped.
std::string decodeDigits(std::string_view text, std::string_view digits) {
    // `bits` collects six bits per digit, and a byte leaves as soon as eight are waiting. For
    // "TW", the values 19 and 22 make 12 bits; the upper eight give 77, "M", and four remain. Bits
    // already used stay above `bitCount`, where the cast to `char` drops them, and leftovers at
    // the end are discarded.
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t value = digits.find(character);
        if (value == std::string_view::npos)
            continue;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace

Md5Digest BaseTool::MD5_16(std::string_view data) {
    Md5Context context;
    MD5Update(context, data);
    return MD5Final(context);
}

std::string BaseTool::MD5_32(std::string_view data) {
    const Md5Digest digest = MD5_16(data);
    return bin2hex(std::string(digest.begin(), digest.end()));
}

std::string BaseTool::Base64Encode(std::string_view data, std::string_view alphabet) {
    std::string text;
    // The last character serves as padding and the others as digits, so another length would index
    // wrongly.
    if (alphabet.size() != kStandardAlphabet.size())
        return text;
    for (std::size_t start = 0; start < data.size(); start += 3) {
        const std::string_view group = data.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            bits |= std::uint32_t{static_cast<std::uint8_t>(group[i])} << (16 - 8 * i);
        // A group of n bytes fills n + 1 digits and the rest is padding. The single byte "M"
        // (0x4d) gives the values 19 and 16, then two padding characters: "TQ==".
        for (std::size_t i = 0; i < kBase64Group; ++i)
            text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 0x3f] : alphabet.back();
    }
    return text;
}

std::optional<std::string> BaseTool::Base64Decode(std::string_view text) {
    // The alphabet includes "=", so padding passes this test wherever it stands; the search
    // further down rejects it if any is left after the stripping.
    if (text.find_first_not_of(kStandardAlphabet) != std::string_view::npos)
        return std::nullopt;
    // The partial group has to go before the padding is stripped, because the stripping looks only
    // at the end of the text.
    text.remove_suffix(text.size() % kBase64Group);
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);
    if (text.find('=') != std::string_view::npos)
        return std::nullopt;
    return decodeDigits(text, kStandardAlphabet.substr(0, kBase64Digits));
}

std::optional<std::string> BaseTool::Base64Decode(std::string_view text, std::string_view alphabet) {
    if (text.size() < kBase64Group || alphabet.size() != kStandardAlphabet.size())
        return std::nullopt;
    // Without a padding character `find` returns `npos`, and `substr` then takes the whole text.
    std::string bytes = decodeDigits(text.substr(0, text.find(alphabet.back())), alphabet.substr(0, kBase64Digits));
    return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
}

std::string BaseTool::bin2hex(std::string_view data) {
    std::string text;
    // The unsigned type matters: a negative `char` shifted right would give an index outside the
    // digits.
    for (const std::uint8_t byte : data)
        text += {kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
    return text;
}

std::optional<std::string> BaseTool::hex2bin(std::string_view text) {
    if (text.size() % 2 != 0 || text.find_first_not_of(kHexDigits) != std::string_view::npos)
        return std::nullopt;
    std::string bytes;
    // Each position in `kHexDigits` is the digit's value, so "4d" becomes 4 << 4 | 13, which is
    // 0x4d.
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes += static_cast<char>(kHexDigits.find(text[i]) << 4 | kHexDigits.find(text[i + 1]));
    return bytes;
}

std::uint64_t BaseTool::atoi64(std::string_view text) {
    // The copy supplies the terminating zero that `strtoull` needs and a view may lack. A number
    // too large for 64 bits gives the largest value.
    return std::strtoull(std::string(text).c_str(), nullptr, 10);
}
