#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using Md5Digest = std::array<std::uint8_t, 16>;

/// An MD5 digest (RFC 1321) being taken piece by piece.
struct Md5Context {
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t byteCount = 0;
    std::array<std::uint8_t, 64> block{};
};

void MD5Init(Md5Context& context);
void MD5Update(Md5Context& context, std::string_view data);
/// The context needs `MD5Init` before it serves again.
Md5Digest MD5Final(Md5Context& context);
