/*
 * Implements AES for 128, 192 and 256-bit keys, with its tables computed at compile time. A key is
 * first expanded into a schedule, which `transform` then applies to one block; encryption and
 * decryption share that function and differ in the `Direction` and the schedule. The ECB functions
 * run it over a whole string, and their pass phrase forms add key derivation and Base64 around
 * that.
 */
#include "app/cipher/BaseTool.h"

#include <algorithm>
#include <bit>

namespace {

using Block = BaseTool::AesBlock;
using Schedule = BaseTool::aes_key_st;
using Box = std::array<std::uint8_t, 256>;
using Factors = std::array<std::uint8_t, 4>;

constexpr std::size_t kBlockSize = std::tuple_size_v<Block>;

/// The product in the cipher's field of 256 elements.
constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Adds, by XOR, the doubled versions of `a` that the bits of `b` select. Doubling that
    // overflows eight bits is reduced with 0x1b: 0x80 doubled is 0x100, which becomes 0x1b.
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

// Computes the S-box by walking through the powers of 3, which reach all 255 non-zero elements
// before returning to 1. Since 3 times 0xf6 is 1 in this field, `inverse` stays the inverse of
// `value` at each step. Zero has no inverse and is never reached, so the initializer sets its
// entry to 0x63. For value 1, the five rotations combine to 0x1f, and with 0x63 that gives 0x7c.
constexpr Box kSubstitution = [] {
    constexpr std::uint8_t kGenerator = 0x03, kInverseOfGenerator = 0xf6, kOffset = 0x63;
    Box box{kOffset};
    std::uint8_t value = 1, inverse = 1;
    do {
        box[value] = kOffset;
        for (int turn = 0; turn < 5; ++turn)
            box[value] ^= std::rotl(inverse, turn);
        value = multiply(value, kGenerator);
        inverse = multiply(inverse, kInverseOfGenerator);
    } while (value != 1);
    return box;
}();

/// With the equivalent inverse cipher, both directions take the same steps and differ only in these.
struct Direction {
    Box box;
    // How many columns further on each successive row takes its byte. The inverse uses 3, which
    // modulo 4 is one step back and so undoes the forward 1.
    int rowShift;
    // The first row of the mixing matrix; each later row is the same one rotated.
    Factors factors;
};

constexpr Direction kForward{kSubstitution, 1, {2, 3, 1, 1}};
// Swaps index and value of the forward box, so substituting with one and then the other returns
// the original byte.
constexpr Direction kInverse = [] {
    Direction inverse{{}, 3, {14, 11, 13, 9}};
    for (std::size_t value = 0; value < kSubstitution.size(); ++value)
        inverse.box[kSubstitution[value]] = static_cast<std::uint8_t>(value);
    return inverse;
}();

// Row 0 is the most significant byte; `wordOf` packs in the same order, and the two must agree.
std::uint8_t byteOf(std::uint32_t word, int row) {
    return static_cast<std::uint8_t>(word >> (24 - 8 * row));
}

template <class ByteAt>
std::uint32_t wordOf(ByteAt byteAt) {
    std::uint32_t word = 0;
    for (int row = 0; row < 4; ++row)
        word = word << 8 | static_cast<std::uint8_t>(byteAt(row));
    return word;
}

std::uint32_t substitute(std::uint32_t word) {
    return wordOf([&](int row) { return kSubstitution[byteOf(word, row)]; });
}

// For row 0 the forward factors give 2·s0 ^ 3·s1 ^ s2 ^ s3; row 1 starts at s1 and wraps round to
// s0.
std::uint32_t mixColumn(std::uint32_t column, const Factors& factors) {
    return wordOf([&](int row) {
        std::uint8_t sum = 0;
        for (int i = 0; i < 4; ++i)
            sum ^= multiply(byteOf(column, (row + i) % 4), factors[i]);
        return sum;
    });
}

Block transform(const Block& input, const Schedule& schedule, const Direction& direction) {
    std::array<std::uint32_t, 4> state{};
    for (int column = 0; column < 4; ++column)
        state[column] = wordOf([&](int row) { return input[4 * column + row]; }) ^ schedule.words[column];

    for (int round = 1; round <= schedule.rounds; ++round) {
        // Each new column draws on all four old ones, so the loop must read from a copy and not
        // from the state it overwrites.
        const auto before = state;
        for (int column = 0; column < 4; ++column) {
            const std::uint32_t shifted = wordOf(
                [&](int row) { return direction.box[byteOf(before[(column + row * direction.rowShift) % 4], row)]; });
            // The last round leaves out the mixing, as AES prescribes.
            const std::uint32_t mixed = round < schedule.rounds ? mixColumn(shifted, direction.factors) : shifted;
            state[column] = mixed ^ schedule.words[4 * round + column];
        }
    }

    Block output{};
    for (int i = 0; i < 16; ++i)
        output[i] = byteOf(state[i / 4], i % 4);
    return output;
}

std::string transformBlocks(std::string_view bytes, const Schedule& schedule, const Direction& direction) {
    std::string result;
    for (std::size_t start = 0; start < bytes.size(); start += kBlockSize) {
        Block block{};
        // `substr` stops at the end of the input, so a short last piece leaves the zeros of the
        // fresh block in place.
        std::ranges::copy(bytes.substr(start, kBlockSize), block.begin());
        block = transform(block, schedule, direction);
        result.append(block.begin(), block.end());
    }
    return result;
}

// The key is the first 16 characters of the hexadecimal MD5 text, not the 16 raw digest bytes.
// Existing ciphers depend on this choice.
Block keyOf(std::string_view passPhrase) {
    Block key{};
    std::copy_n(BaseTool::MD5_32(passPhrase).begin(), key.size(), key.begin());
    return key;
}

} // namespace

int BaseTool::AES_set_encrypt_key(std::string_view key, int bits, aes_key_st& schedule) {
    if (key.empty())
        return -1;
    if (bits != 128 && bits != 192 && bits != 256)
        return -2;
    if (std::ssize(key) < bits / 8)
        return -1;

    // A 128-bit key has 4 words and 10 rounds, hence 44 schedule words; a 256-bit key has 8 words
    // and 14 rounds, hence 60, exactly the size of the array.
    const int keyWords = bits / 32;
    schedule.rounds = keyWords + 6;
    for (int i = 0; i < keyWords; ++i)
        schedule.words[i] = wordOf([&](int row) { return key[4 * i + row]; });
    std::uint8_t roundConstant = 1;
    for (int i = keyWords; i < 4 * (schedule.rounds + 1); ++i) {
        std::uint32_t word = schedule.words[i - 1];
        // The first word of each key-length group is rotated, substituted and given a round
        // constant, which doubles in the field: 1, 2, 4 up to 0x80, then 0x1b. A 256-bit key also
        // substitutes the word halfway through the group.
        if (i % keyWords == 0) {
            word = substitute(std::rotl(word, 8)) ^ std::uint32_t{roundConstant} << 24;
            roundConstant = multiply(roundConstant, 2);
        } else if (bits == 256 && i % keyWords == 4) {
            word = substitute(word);
        }
        schedule.words[i] = schedule.words[i - keyWords] ^ word;
    }
    return 0;
}

int BaseTool::AES_set_decrypt_key(std::string_view key, int bits, aes_key_st& schedule) {
    aes_key_st forward;
    if (const int result = AES_set_encrypt_key(key, bits, forward))
        return result;
    schedule.rounds = forward.rounds;
    // The round keys are taken in reverse order. `transform` mixes before it adds the key, so the
    // inner keys need the inverse mixing too; the first and last are added without a mixing step
    // and stay as they are.
    for (int round = 0; round <= forward.rounds; ++round) {
        const bool isOuter = round == 0 || round == forward.rounds;
        for (int column = 0; column < 4; ++column) {
            const std::uint32_t word = forward.words[4 * (forward.rounds - round) + column];
            schedule.words[4 * round + column] = isOuter ? word : mixColumn(word, kInverse.factors);
        }
    }
    return 0;
}

Block BaseTool::AES_encrypt(const AesBlock& plain, const aes_key_st& schedule) {
    return transform(plain, schedule, kForward);
}

Block BaseTool::AES_decrypt(const AesBlock& cipher, const aes_key_st& schedule) {
    return transform(cipher, schedule, kInverse);
}

std::string BaseTool::AES_ecb128_encrypt(std::string_view bytes, const AesBlock& key) {
    aes_key_st schedule;
    // The result needs no check: a block always holds the 16 bytes that 128 bits require.
    AES_set_encrypt_key(std::string(key.begin(), key.end()), 128, schedule);
    return transformBlocks(bytes, schedule, kForward);
}

std::string BaseTool::AES_ecb128_decrypt(std::string_view bytes, const AesBlock& key) {
    aes_key_st schedule;
    AES_set_decrypt_key(std::string(key.begin(), key.end()), 128, schedule);
    // `transformBlocks` would otherwise fill the partial block with zeros and decrypt it to
    // meaningless bytes.
    bytes.remove_suffix(bytes.size() % kBlockSize);
    return transformBlocks(bytes, schedule, kInverse);
}

std::string BaseTool::AES_ecb128_encrypt(std::string_view text, std::string_view passPhrase) {
    // `keyOf` returns an `AesBlock`, which selects the overload for raw bytes and not this one
    // again.
    return Base64Encode(AES_ecb128_encrypt(text, keyOf(passPhrase)));
}

std::string BaseTool::AES_ecb128_decrypt(std::string_view text, std::string_view passPhrase) {
    const std::string plain = AES_ecb128_decrypt(Base64Decode(text).value_or(""), keyOf(passPhrase));
    return plain.substr(0, plain.find('\0'));
}
