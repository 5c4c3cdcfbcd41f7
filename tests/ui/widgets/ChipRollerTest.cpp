/*
 * Checks a row of rolling character columns, first by the text it ends on, then by single columns
 * and by the order in which they start. A column shows one character at a time, with '$' for a
 * blank, and the row's text is read by joining its columns from left to right.
 */
#include "ui/widgets/ChipRoller.h"

#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Roller : testing::Test {
    Roller() { game.showEmptyScene(); }

    static std::string shown(const ChipRoller* roller) {
        std::string text;
        for (const RollerItem* column : roller->columns())
            text += column->currentChar();
        return text;
    }

    Harness game;
};

TEST_F(Roller, ShowsAmountsThatFitAndBlanksForOthers) {
    // The first column shows the chip picture for '0' and the plus sign for '1'.
    const struct {
        // Unless firstIsNumber is set, the first column holds no digit: five columns take 9999 but
        // not 10,000. withK counts whole thousands, so 1,234,567 becomes 1234, and 100,000 becomes
        // 100, too long for the two columns left.
        int count;
        bool withK, firstIsNumber;
        std::uint64_t amount;
        std::string text;
    } cases[] = {{8, false, false, 1234, "00001234"},
                 {8, true, false, 1'234'567, "00001234"},
                 {5, false, false, 9999, "09999"},
                 {5, false, false, 10'000, "0$$$$"},
                 {5, false, true, 10'500, "10500"},
                 {3, true, false, 100'000, "0$$"},
                 {21, false, false, ~0ull, "018446744073709551615"}};
    for (const auto& each : cases) {
        auto* roller = game.add(create<ChipRoller>(each.count, each.withK));
        roller->setEnableFirstCharForNumber(each.firstIsNumber);
        roller->setRollingSpeed(0.01f);
        roller->runTo(each.amount);
        game.run(0.3f);
        EXPECT_EQ(shown(roller), each.text);
    }
}

TEST_F(Roller, AColumnRollsForwardsAndIgnoresOrdersMeanwhile) {
    auto* column = game.add(create<RollerItem>(Size(80, 104)));
    column->reset('9');
    column->runTo('9');
    EXPECT_FALSE(column->isRolling());

    // The column is rolling from here on, so the two orders that follow are dropped. From '9' it
    // passes the blank and '0' on its way to '1'.
    column->runTo('1');
    column->runTo('5');
    column->runRolling(3, 0);
    std::string passed;
    game.waitUntil([&] {
        if (!passed.ends_with(column->currentChar()))
            passed += column->currentChar();
        return !column->isRolling();
    });
    EXPECT_EQ(passed, "$01");
}

TEST_F(Roller, SpinsFromTheRightAndEndsOnTheAmount) {
    auto* roller = game.add(create<ChipRoller>(4, false));
    roller->setDelayDelta(0.2f);
    roller->setShowNum(789);
    // Setting the amount shows nothing yet; the roll brings it in.
    EXPECT_EQ(shown(roller), "0$$$");
    roller->runRolling(0.5f, 0.1f);
    game.run(0.15f);
    // Only the rightmost column has moved. Its left neighbour starts 0.2 s later, and the first
    // column, which has no digit to show, stays still.
    EXPECT_EQ(shown(roller), "0$$0");
    EXPECT_FALSE(roller->columns().front()->isRolling());
    game.run(0.2f);
    EXPECT_EQ(shown(roller), "0$01");
    game.run(0.7f);
    EXPECT_EQ(shown(roller), "0789");
}

} // namespace
