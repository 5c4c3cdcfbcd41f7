/*
 * Computes MD5 over data that may arrive in pieces. `MD5Update` gathers bytes in the context's
 * block and digests it whenever it is full; `MD5Final` feeds the padding through the same path and
 * reads the digest from the state. The state must start from its initial values, as a new context
 * or `MD5Init` provides.
 */
#include "app/cipher/Md5.h"

#include <bit>
#include <cmath>
#include <string>

namespace {

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Entry i is the integer part of 2^32 · |sin(i + 1)|, with the angle in radians, so the first is
// 0xd76aa478. The table is built once, on first use.
const std::array<std::uint32_t, 64>& sines() {
    static const auto table = [] {
        std::array<std::uint32_t, 64> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        return values;
    }();
    return table;
}

void digestBlock(Md5Context& context) {
    std::array<std::uint32_t, 16> words{};
    // MD5 reads its words with the lowest byte first, the opposite of the AES code.
    for (std::size_t i = 0; i < context.block.size(); ++i)
        words[i / 4] |= std::uint32_t{context.block[i]} << (8 * (i % 4));

    auto [a, b, c, d] = context.state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        // All four mixing functions are evaluated and `round` picks one. The word order works
        // alike: step 17 is in round 1 and takes word (5 · 17 + 1) % 16 = 6.
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixed[round] + sines()[step] + words[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

} // namespace

void MD5Init(Md5Context& context) {
    context = {};
}

void MD5Update(Md5Context& context, std::string_view data) {
    for (const char byte : data) {
        // `byteCount` gives both the place in the block and the total length, so it must never be
        // reset between pieces.
        context.block[context.byteCount++ % context.block.size()] = static_cast<std::uint8_t>(byte);
        if (context.byteCount % context.block.size() == 0)
            digestBlock(context);
    }
}

Md5Digest MD5Final(Md5Context& context) {
    constexpr std::size_t kLengthOffset = 56;
    std::string padding = "\x80";
    // Leaves eight bytes of the block for the length. A message of 55 bytes needs only the 0x80
    // byte, while one of 56 runs on into a second block.
    while ((context.byteCount + padding.size()) % context.block.size() != kLengthOffset)
        padding += '\0';
    // The length in bits, lowest byte first. It has to be taken before `MD5Update`, which counts
    // the padding too.
    for (int shift = 0; shift < 64; shift += 8)
        padding += static_cast<char>(context.byteCount * 8 >> shift);
    MD5Update(context, padding);

    Md5Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
    context.state = {};
    return digest;
}
