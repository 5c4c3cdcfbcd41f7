/*
 * Pins three encodings to exact bytes, then checks for two of them that decoding gives back the
 * input.
 */
#include "engine/storage/ResEncryption.h"

#include <gtest/gtest.h>

using engine::ResEncryption;

TEST(ResEncryption, GivesTheKnownBytes) {
    EXPECT_EQ(ResEncryption::encodeImg("\x01\x80\x21"), "\x08\x04\x09");
    EXPECT_EQ(ResEncryption::encodePlist("\x01\x02\x03\x04"), "\x10\x08\x18\x20");
    EXPECT_EQ(ResEncryption::encodePlist("\x01tail"), "\x08tail");
    EXPECT_EQ(ResEncryption::encodeJson("\x01\x02\x03\x04\x05\x06\x07\x08tail"),
              "\x10\x08\x20\x18\x28\x30\x38\x40tail");
}

TEST(ResEncryption, DecodingUndoesEncodingAtEveryLength) {
    // Grows from empty to 39 bytes. Each new byte keeps the low eight bits of the sum: 130, 167,
    // and 22 for the fifth.
    for (std::string bytes; bytes.size() < 40; bytes += static_cast<char>(bytes.size() * 37 + 130)) {
        EXPECT_EQ(ResEncryption::decodeImg(ResEncryption::encodeImg(bytes)), bytes);
        EXPECT_EQ(ResEncryption::decodePlist(ResEncryption::encodePlist(bytes)), bytes);
    }
}
