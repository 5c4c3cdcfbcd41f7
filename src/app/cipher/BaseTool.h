#pragma once

#include "app/cipher/Md5.h"

#include <optional>
#include <string>

/// Digests, ciphers and text codings, shared by the client and the server. Bytes travel in strings; keys are passed in.
class BaseTool {
public:
    static Md5Digest MD5_16(std::string_view data);
    /// In lower-case hexadecimal.
    static std::string MD5_32(std::string_view data);
    static bool Md5_Check(const Md5Digest& a, const Md5Digest& b) { return a == b; }

    using AesBlock = std::array<std::uint8_t, 16>;

    /// The round keys of AES (FIPS-197), as big-endian words.
    struct aes_key_st {
        std::array<std::uint32_t, 60> words{};
        int rounds = 0;
    };

    /// 0; -1 when there is no key or it is shorter than `bits`; -2 when `bits` is not 128, 192 or 256.
    static int AES_set_encrypt_key(std::string_view key, int bits, aes_key_st& schedule);
    static int AES_set_decrypt_key(std::string_view key, int bits, aes_key_st& schedule);
    static AesBlock AES_encrypt(const AesBlock& plain, const aes_key_st& schedule);
    static AesBlock AES_decrypt(const AesBlock& cipher, const aes_key_st& schedule);

    /// A last partial block is filled with zeros.
    static std::string AES_ecb128_encrypt(std::string_view bytes, const AesBlock& key);
    /// A last partial block is ignored.
    static std::string AES_ecb128_decrypt(std::string_view bytes, const AesBlock& key);
    /// From a text to the Base64 form of its cipher.
    static std::string AES_ecb128_encrypt(std::string_view text, std::string_view passPhrase);
    /// The plain text up to its first zero byte; empty when the input is not Base64.
    static std::string AES_ecb128_decrypt(std::string_view text, std::string_view passPhrase);

    /// 64 digits followed by the padding character.
    static constexpr std::string_view kStandardAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

    /// An alphabet of the wrong length gives the empty text.
    static std::string Base64Encode(std::string_view data, std::string_view alphabet = kStandardAlphabet);
    /// Nothing for foreign characters or misplaced padding. A last partial group is ignored.
    static std::optional<std::string> Base64Decode(std::string_view text);
    /// The lenient form: skips foreign characters and stops at the padding. Nothing when that leaves no byte, or the
    /// text is shorter than a group.
    static std::optional<std::string> Base64Decode(std::string_view text, std::string_view alphabet);

    static std::string bin2hex(std::string_view data);
    /// Nothing unless the text is pairs of lower-case hexadecimal digits.
    static std::optional<std::string> hex2bin(std::string_view text);
    /// The number that the text starts with, or 0. A negative one wraps round, so that it survives a cast to signed.
    static std::uint64_t atoi64(std::string_view text);
};
