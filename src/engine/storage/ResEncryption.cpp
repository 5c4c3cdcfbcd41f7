/*
 * Scrambles bytes in place by rotating their bits and, for property lists and JSON, also swapping
 * neighbours. Encoding and decoding share the same helpers and differ only in the sign of the
 * rotation.
 */
#include "engine/storage/ResEncryption.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kPlainTail = 4;

std::string rotated(std::string bytes, std::size_t count, int bitsLeft) {
    // rotl takes only unsigned types, hence the casts, and a negative count rotates right. By 3,
    // 0x81 becomes 0x0C, and by -3 it comes back.
    for (char *byte = bytes.data(), *end = byte + count; byte != end; ++byte)
        *byte = static_cast<char>(std::rotl(static_cast<unsigned char>(*byte), bitsLeft));
    return bytes;
}

// Swapping and rotating commute, so one order serves both directions.
std::string rotatedAndSwapped(std::string bytes, int bitsLeft) {
    // Of 20 bytes, 16 are rotated, the first 8 of them swapped as 4 pairs, and the last 4 stay
    // plain. With 4 bytes or fewer there is no plain tail.
    const std::size_t count = bytes.size() > kPlainTail ? bytes.size() - kPlainTail : bytes.size();
    for (std::size_t pair = 0; pair < count / ResEncryption::kPairDivisor; ++pair)
        std::swap(bytes[2 * pair], bytes[2 * pair + 1]);
    return rotated(std::move(bytes), count, bitsLeft);
}

} // namespace

std::string ResEncryption::encodeImg(std::string bytes) {
    // Taken before the call, since the move could otherwise empty the string before its size is
    // read.
    const std::size_t count = bytes.size();
    return rotated(std::move(bytes), count, kRotation);
}

std::string ResEncryption::decodeImg(std::string bytes) {
    const std::size_t count = bytes.size();
    return rotated(std::move(bytes), count, -kRotation);
}

std::string ResEncryption::encodePlist(std::string bytes) {
    return rotatedAndSwapped(std::move(bytes), kRotation);
}

std::string ResEncryption::decodePlist(std::string bytes) {
    return rotatedAndSwapped(std::move(bytes), -kRotation);
}

} // namespace engine
