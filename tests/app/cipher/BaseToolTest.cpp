/*
 * Holds the digest, cipher and coding helpers to known results and fixes what they do with
 * malformed input. Binary values are written as hex and turned into bytes by the two helpers
 * below, which themselves rely on hex2bin. Refusals differ by function: an empty optional from the
 * decoders, a negative number from the AES key setup, and an empty text from AES_ecb128_decrypt.
 */
#include "app/cipher/BaseTool.h"

#include "app/cipher/UrlCoding.h"

#include <gmock/gmock.h>

namespace {

// Bad hex makes value() throw, so a mistyped constant ends the test instead of comparing wrong
// bytes.
std::string bytes(std::string_view hex) {
    return BaseTool::hex2bin(hex).value();
}

// Takes at most 32 hex digits, the 16 bytes of a block, since the copy does not check the room
// left. Shorter input leaves zeros behind it.
BaseTool::AesBlock block(std::string_view hex) {
    BaseTool::AesBlock result{};
    std::ranges::copy(bytes(hex), result.begin());
    return result;
}

TEST(Md5, MatchesThePublishedDigestsWholeAndInPieces) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(BaseTool::MD5_32(text), digest);
        Md5Context context;
        // This text must leave no trace: MD5Init has to start the used context afresh. The case is
        // then fed in two unequal pieces, 26 and 54 bytes for the longest, so the second crosses
        // MD5's 64-byte block.
        MD5Update(context, "forgotten");
        MD5Init(context);
        MD5Update(context, text.substr(0, text.size() / 3));
        MD5Update(context, text.substr(text.size() / 3));
        EXPECT_TRUE(BaseTool::Md5_Check(MD5Final(context), block(digest))) << text;
    }
}

TEST(Aes, MatchesThePublishedBlocksAtEachKeyLength) {
    const std::string key = bytes("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const auto plain = block("00112233445566778899aabbccddeeff");
    BaseTool::aes_key_st schedule;
    for (const auto& [bits, cipher] : {std::pair{128, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                       {192, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                       {256, "8ea2b7ca516745bfeafc49904b496089"}}) {
        // The key is 32 bytes long throughout, and only the first 16, 24 or 32 are used, according
        // to the bits. The same schedule is later refilled for decryption, so encrypting has to
        // come first.
        ASSERT_EQ(BaseTool::AES_set_encrypt_key(key, bits, schedule), 0);
        EXPECT_EQ(BaseTool::AES_encrypt(plain, schedule), block(cipher));
        ASSERT_EQ(BaseTool::AES_set_decrypt_key(key, bits, schedule), 0);
        EXPECT_EQ(BaseTool::AES_decrypt(block(cipher), schedule), plain);
    }
    // The two refusals are told apart: -1 for a key shorter than its bits ask for, -2 for a length
    // AES does not have, even with enough key.
    EXPECT_EQ(BaseTool::AES_set_encrypt_key("short", 128, schedule), -1);
    EXPECT_EQ(BaseTool::AES_set_decrypt_key(key, 100, schedule), -2);
}

TEST(Aes, TextsArePaddedWithZerosUnderTheDigestOfThePassPhrase) {
    // Made with `openssl enc -aes-128-ecb -nopad`.
    const std::string cipher = "kK2gzc9PrgnfOg5WGPKCdsBfMCBsdgHpe4h1jueSuj0=";
    EXPECT_EQ(BaseTool::AES_ecb128_encrypt("seventeen letters", "abc"), cipher);
    EXPECT_EQ(BaseTool::AES_ecb128_decrypt(cipher, "abc"), "seventeen letters");
    // Forty Base64 characters hold 30 bytes, which is one whole block and 14 bytes over. The rest
    // is dropped, so only the first 16 letters return.
    EXPECT_EQ(BaseTool::AES_ecb128_decrypt(cipher.substr(0, 40), "abc"), "seventeen letter");
    // Sixteen letters fill a block exactly and get no padding block: 16 bytes make 24 Base64
    // characters.
    EXPECT_EQ(BaseTool::AES_ecb128_encrypt("sixteen letters.", "abc").size(), 24u);
    EXPECT_EQ(BaseTool::AES_ecb128_encrypt("", "abc"), "");
    EXPECT_EQ(BaseTool::AES_ecb128_decrypt("not Base64 at all, though long", "abc"), "");
}

TEST(Base64, MatchesThePublishedTextsAndRefusesForeignOnes) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(BaseTool::Base64Encode(plain), coded);
        EXPECT_EQ(BaseTool::Base64Decode(coded), plain);
    }
    // An incomplete last group is dropped without a refusal, but the characters in it still have
    // to belong to the alphabet, as "Zm9v!" shows.
    EXPECT_EQ(BaseTool::Base64Decode("Zm9vYm"), "foo");
    for (const char* bad : {"Zm9*", "Zm\xff=", "Z===", "Zg==Zg==", "Zm9v!"})
        EXPECT_EQ(BaseTool::Base64Decode(bad), std::nullopt) << bad;
}

TEST(Base64, AnotherAlphabetIsDecodedLeniently) {
    // The 65th character, the dot, is the padding sign of this alphabet.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    EXPECT_EQ(BaseTool::Base64Encode("fo", alphabet), "zM8.");
    // Characters outside the alphabet are skipped, and decoding ends at the first padding, so the
    // second group adds nothing. Unlike the standard alphabet, an unfinished group is refused.
    EXPECT_EQ(BaseTool::Base64Decode("z M\n8.zM8.", alphabet), "fo");
    EXPECT_EQ(BaseTool::Base64Decode("zM8", alphabet), std::nullopt);
    EXPECT_EQ(BaseTool::Base64Decode("****", alphabet), std::nullopt);
}

TEST(Hex, RefusesForeignCharactersAndHalfBytes) {
    EXPECT_EQ(BaseTool::bin2hex("\x01\xfe"), "01fe");
    for (const char* bad : {"0g", "abc", "0 "})
        EXPECT_EQ(BaseTool::hex2bin(bad), std::nullopt) << bad;
}

TEST(UrlCoding, FollowsWebForms) {
    // A space becomes "+", so a real plus has to be written as %2B or it would come back as a
    // space.
    EXPECT_EQ(UrlEncode("a b&c+/-._~\xc3\xa9"), "a+b%26c%2B%2F-._~%C3%A9");
    EXPECT_EQ(UrlDecode("a+b%26c%2b%C3%A9"), "a b&c+\xc3\xa9");
    // A missing second digit counts as 0, so "%4" is read as hex 40, the "@".
    EXPECT_EQ(UrlDecode("a%4"), "a@");
}

} // namespace
