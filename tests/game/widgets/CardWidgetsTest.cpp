/*
 * Tests card pictures, card states, slot layout and circular movement without a table around them.
 * Widgets are made with create, and those that move are added to a Harness and run for a set time
 * before their resting place is compared. The layout tests need no widget: they ask PositionHelper
 * for slots and look at the distances between them.
 */
#include "game/table/TableTimes.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/CircleMoveAct.h"
#include "game/widgets/PoolCard.h"
#include "game/widgets/PositionHelper.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Relies on the face being the card's first child and a Sprite, as the cast is unchecked. A null
// card, which create gives for a card without a picture, reads as "none".
std::string faceOf(const Card* card) {
    return card ? static_cast<Sprite*>(card->children().front().get())->pictureName() : "none";
}

// Offsets are taken from the first slot and rounded, so the tests depend on spacing and not on
// where the row starts. The list must not be empty when a caller reads an element.
std::vector<float> offsetsOf(const std::vector<Vec2>& slots) {
    std::vector<float> offsets;
    for (const Vec2 slot : slots)
        offsets.push_back(std::round(slot.x - slots.front().x));
    return offsets;
}

} // namespace

TEST(CardWidgets, ShowTheFaceOfTheirSizeOrCannotBeMade) {
    Harness game;
    EXPECT_EQ(faceOf(create<Card>(kSpade, kAce)), "pkA_s_1.png");
    EXPECT_EQ(faceOf(create<PoolCard>(kHeart, kKing)), "pkB_h_13.png");
    // Suit 9 still gets a face, the one with the letter d, while rank 15 below gets no card at
    // all.
    EXPECT_EQ(faceOf(create<CheckedCard>(PokerCard{9, kTen})), "pkC_d_10.png");
    EXPECT_EQ(faceOf(create<Card>(PokerCard{kClub, 15})), "none");
    EXPECT_EQ(faceOf(create<CheckedCard>(PokerCard{})), "none");
}

TEST(CardWidgets, LoseAllGreyHoweverOftenTheyWereDisabled) {
    Harness game;
    Card* card = create<Card>(kClub, kTwo);
    card->disable();
    card->disable();
    EXPECT_FALSE(card->isEnabled());
    // Selecting also enables the card. One visible child is then left, so the second disable did
    // not leave a grey layer behind.
    card->setSelected(true);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_EQ(std::ranges::count_if(card->children(), [](const Node* part) { return part->isVisible(); }), 1);
}

TEST(CardWidgets, APoolCardRisesAndTellsOnlyWhenItsSelectionChanges) {
    Harness game;
    game.showFelt();
    std::string told;
    const Subscription up = events().listen(kPoolCardSelection, [&] { told += '+'; });
    const Subscription down = events().listen(kPoolCardUnselection, [&] { told += '-'; });
    Card* card = game.add(create<PoolCard>(kClub, kTwo));
    // A new card is unselected, so the first false is no change, nor is the second true. The five
    // calls therefore tell "+-+".
    for (const bool selected : {false, true, true, false, true})
        card->setSelected(selected);
    game.run(2 * tableTimes::kHandSlide);
    EXPECT_EQ(told, "+-+");
    EXPECT_NEAR(card->position().y, 10, 0.01);
}

TEST(CardPositions, CloseUpAsThePoolAndTheMeldsGrow) {
    Harness game;
    const PositionHelper slots;
    // Element 1 is the distance from the first card to the second. Nine cards lie 50 apart, and
    // the tenth closes them up to 35.
    for (const auto& [count, step] : {std::pair{9, 50}, {10, 35}, {14, 35}, {15, 25}, {19, 25}, {20, 17}})
        EXPECT_EQ(offsetsOf(slots.makePoolCardsPosition(count))[1], step) << count;
    EXPECT_THAT(offsetsOf(slots.makeCheckoutPokerPosition(0, 0, 4, 1)), ElementsAre(0, 18, 36, 54));
    // The third argument is the number of slots. With a fifth card the gaps are no longer equal:
    // 18 first, then 17.
    EXPECT_THAT(offsetsOf(slots.makeCheckoutPokerPosition(0, 0, 5, 1)), ElementsAre(0, 18, 35, 52, 69));
    EXPECT_EQ(slots.makeCheckoutPokerPosition(2, 3, 3, 9).front(), Vec2(596, 532));
    EXPECT_EQ(slots.makeCheckoutPokerPosition(0, 3, 3, 10).front(), Vec2(227, 285));
}

TEST(CircleMove, TurnsClockwiseForDirectionZero) {
    constexpr float kSeconds = 0.2f;
    constexpr float kMoment = 0.1f;
    Harness game;
    game.showFelt();
    Node* byAngle = game.add(create<Node>());
    Node* byEnd = game.add(create<Node>());
    // The start lies 50 to the right of the centre. A quarter turn in direction 0 ends below it at
    // (100, 50), while direction 1 reaches the given end above it.
    byAngle->run(CircleMoveAct::create(kSeconds, {100, 100}, {150, 100}, 90.f, 0));
    byEnd->run(CircleMoveAct::create(kSeconds, {100, 100}, {150, 100}, Vec2(100, 150), 1));
    // The extra moment lets both moves finish, so their end points are compared and not a place on
    // the way.
    game.run(kSeconds + kMoment);
    EXPECT_LT((byAngle->position() - Vec2(100, 50)).length(), 0.01);
    EXPECT_LT((byEnd->position() - Vec2(100, 150)).length(), 0.01);
}
