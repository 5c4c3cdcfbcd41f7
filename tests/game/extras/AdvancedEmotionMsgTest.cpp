/*
 * Checks the JSON text of a face message in both directions.
 */
#include "game/extras/AdvancedEmotionMsg.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvancedEmotionMsg, ReadsBackWhatItWritesAndTakesNothingButAnObject) {
    EXPECT_EQ(AdvancedEmotionMsg::encode(2, 17), R"({"seatId":2,"faceId":17})");

    AdvancedEmotionMsg face;
    EXPECT_EQ(std::pair(face.seatId, face.faceId), std::pair(-1, -1));
    ASSERT_TRUE(face.decode(AdvancedEmotionMsg::encode(3, 8)));
    EXPECT_EQ(std::pair(face.seatId, face.faceId), std::pair(3, 8));

    // The first and last are valid JSON but not objects. A refused text leaves the earlier values
    // in place.
    for (const char* text : {"[1, 2]", "not json", "7"}) {
        EXPECT_FALSE(face.decode(text)) << text;
        EXPECT_EQ(std::pair(face.seatId, face.faceId), std::pair(3, 8)) << text;
    }
    // A string and a missing field both read as 0.
    ASSERT_TRUE(face.decode(R"({"seatId": "1"})"));
    EXPECT_EQ(std::pair(face.seatId, face.faceId), std::pair(0, 0));
}

} // namespace
