/*
 * Plays single turns on a classic table and checks which cards are raised, which buttons answer
 * and which requests go out. A test deals with myTurn, giving the hand, the pool, the allowed
 * actions and the offered melds, then taps cards and buttons and reads the result back as text. In
 * that text hand cards stand before the bar and pool cards after it, and an offer marks its pool
 * card with a star. Requests pile up in a list, so a test that checks several in turn empties it
 * with std::exchange.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableTimes.h"
#include "support/ClassicTable.h"

using namespace engine;
using namespace ActionFlag;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct MoveChoice : ClassicTable {
    /// The hand makes room for a dragged card, and settles once it is let go.
    static float dragSettles() { return tableTimes::kDragMakeRoom + tableTimes::kHandSettle; }

    // Runs the clock until the tip has opened and its text has faded in, with 0.1 to spare, so a
    // call also moves the table on in time.
    bool showsTip(const std::string& name) {
        run(tableTimes::kCardTipOpen + tableTimes::kCardTipTextFade + 0.1f);
        return showsText(tr("table_card_tips.table_cardtips_" + name));
    }
};

TEST_F(MoveChoice, EatingStartsFromTheDeepestPoolCardAndFollowsTaps) {
    // The offers use 7h, 9d and 4h from the pool. Of these 9d comes first in the pool, so taking
    // it reaches deepest, and its meld is raised first although it is second in the list.
    myTurn("5h 6h 9s 9c Kd", "2c 9d 3s 7h 4h", kDig | kEat, {"5h 6h 7h*", "9s 9c 9d*", "4h* 5h 6h"});
    pressButton("eat");
    EXPECT_EQ(raised(), "9s 9c | 9d");
    tapCards("Kd 3s");
    EXPECT_EQ(raised(), "9s 9c | 9d") << "cards of no offer are greyed";
    tapCards("7h");
    EXPECT_EQ(raised(), "5h 6h | 7h");
    // A second tap on the pool card lowers its meld. Yes then sends nothing and gives a tip, and
    // the choice stays open for the tap on 4h.
    tapCards("7h");
    EXPECT_FALSE(canConfirm());
    pressButton("yes");
    EXPECT_TRUE(showsTip("canot_eat"));
    tapCards("4h");
    pressButton("yes");
    EXPECT_THAT(requests, ElementsAre("eat 4h 5h 6h"));
    EXPECT_FALSE(find("yes_btn"));
}

TEST_F(MoveChoice, CancellingGivesBackTheButtonsAndTheCardsAndTheSwitchHintShowsOnce) {
    ConfigHelpMgr::getInstance().setIsSwitchEatTipsOn(true);
    myTurn("5h 6h Kd", "7h 4h", kDig | kEat, {"5h 6h 7h*", "4h* 5h 6h"});
    // Both passes do the same; only the first may show the hint, so showing it once has to use it
    // up.
    for (const bool first : {true, false}) {
        pressButton("eat");
        EXPECT_EQ(showsText(tr("room.eat_switch_tips")), first);
        pressButton("no");
        EXPECT_FALSE(showsText(tr("room.eat_switch_tips")));
        EXPECT_EQ(raised(), "");
    }
    tapCards("Kd");
    EXPECT_EQ(raised(), "Kd");
    pressButton("dig");
    EXPECT_THAT(requests, ElementsAre("dig"));
}

TEST_F(MoveChoice, TheMeldButtonGoesByWhatIsRaised) {
    // Each pair is what the player taps and what the button then raises. 9c is in no offer, so the
    // kings come up; 4h is in two offers, and the one with four cards wins. In the last pair the
    // stray 9c is dropped.
    const std::pair<const char*, const char*> suggestions[] = {
        {"", "Ks Kh Kd"}, {"9c", "Ks Kh Kd"}, {"4h", "3h 4h 5h 6h"}, {"3h 4h 9c", "3h 4h 5h 6h"}};
    const auto offer = [&] {
        myTurn("3h 4h 5h 6h 9c Ks Kh Kd", "", kUse | kDiscard, {"3h 4h 5h", "Ks Kh Kd", "3h 4h 5h 6h"});
    };
    for (const auto& [tapped, suggested] : suggestions) {
        offer();
        tapCards(tapped);
        pressButton("use");
        EXPECT_EQ(raised(), suggested) << tapped;
    }
    EXPECT_THAT(requests, IsEmpty());

    // From the raised 3h 4h 5h 6h, lowering 3h leaves 4h 5h 6h, which was not offered, so Yes goes
    // grey. With 3h back and 6h lowered, 3h 4h 5h is an offer again and can be sent.
    tapCards("3h");
    EXPECT_FALSE(canConfirm());
    tapCards("3h");
    EXPECT_TRUE(canConfirm());
    tapCards("6h");
    pressButton("yes");
    EXPECT_THAT(std::exchange(requests, {}), ElementsAre("post 3h 4h 5h"));

    offer();
    tapCards("Kd Ks Kh");
    pressButton("use");
    EXPECT_THAT(requests, ElementsAre("post Ks Kh Kd")) << "an exact selection needs no confirming";
}

// On purpose: taken literally, such a tap raises the first meld, which may lack the tapped card, and leaves Yes grey.
TEST_F(MoveChoice, ATapAfterEveryCardIsLoweredRaisesTheLastMeldOfThatCard) {
    const std::pair<const char*, const char*> choices[] = {{"Kd", "Ks Kh Kd"}, {"4h", "3h 4h 5h 6h"}};
    for (const auto& [tapped, chosen] : choices) {
        myTurn("3h 4h 5h 6h 9c Ks Kh Kd", "", kUse | kDiscard, {"3h 4h 5h", "Ks Kh Kd", "3h 4h 5h 6h"});
        pressButton("use");
        // A tap on a raised card lowers it, so feeding raised() back into tapCards clears the
        // selection while the choice stays open.
        tapCards(raised());
        ASSERT_EQ(raised(), "");
        ASSERT_FALSE(canConfirm());
        tapCards(tapped);
        EXPECT_EQ(raised(), chosen) << tapped;
        EXPECT_TRUE(canConfirm()) << tapped;
        pressButton("yes");
        EXPECT_THAT(std::exchange(requests, {}), ElementsAre("post " + std::string(chosen))) << tapped;
    }
}

TEST_F(MoveChoice, ADiscardIsOneCard) {
    myTurn("3h 8c Ks", "", kDiscard);
    tapCards("3h 8c");
    pressButton("discard");
    EXPECT_TRUE(showsTip("select_one_card"));
    tapCards("3h");
    pressButton("discard");
    EXPECT_THAT(std::exchange(requests, {}), ElementsAre("discard 8c"));

    myTurn("3h 8c Ks", "", kDiscard);
    // With nothing raised, the button opens a choice instead of sending. Yes has no card to send
    // yet, and each tap now replaces the raised card, so Ks takes the place of 3h. The single
    // request at the end shows that the early Yes sent nothing.
    pressButton("discard");
    pressButton("yes");
    tapCards("3h Ks");
    EXPECT_EQ(raised(), "Ks");
    pressButton("yes");
    EXPECT_THAT(requests, ElementsAre("discard Ks"));
}

TEST_F(MoveChoice, GreyedButtonsSayWhy) {
    myTurn("3h 8c", "2s", kDig);
    pressButton("eat");
    EXPECT_TRUE(showsTip("no_eat"));
    myTurn("3h 8c", "2s", kDiscard);
    pressButton("use");
    EXPECT_TRUE(showsTip("no_post"));
    // The reason depends on the table: once seat 0 has a meld down, the same button gives a
    // different tip.
    view->zones().postPokers(0, meld("Ks Kh Kd"));
    pressButton("use");
    EXPECT_TRUE(showsTip("do_after_eat"));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(MoveChoice, AKnockSendsTheLastCardAndLocksIt) {
    myTurn("8c", "", kKnock);
    pressButton("knock");
    tapCards("8c");
    EXPECT_EQ(raised(), "");
    EXPECT_THAT(requests, ElementsAre("knock 8c"));
}

TEST_F(MoveChoice, RushOffersGoRound) {
    myTurn("3h 4h 5h", "", kDig);
    QB_PlayerDigCard_Request dig;
    dig.seat = kMySeat;
    dig.card = card("6h");
    dig.rushKnocks = {{0, card("6h"), {meld("3h 4h 5h")}}, {0, card("3h"), {meld("4h 5h 6h")}}};
    view->onDig(dig);
    const RefPtr<Widget> button = create<Widget>();
    const auto send = [&](OperatorManager::Choice choice) {
        events().raise(choice, button);
        run(tableTimes::kCardSlide);
    };
    // Show puts up the first offer, 3h 4h 5h with 6h to knock. Change moves to the second, which
    // sorts 3h to the end of the hand, and another change wraps round to the first, so choosing
    // sends 6h.
    send(OperatorManager::kRushShow);
    send(OperatorManager::kRushChange);
    EXPECT_EQ(hand(), "4h 5h 6h 3h");
    send(OperatorManager::kRushChange);
    send(OperatorManager::kRushChoose);
    EXPECT_THAT(requests, ElementsAre("rush 6h"));
    send(OperatorManager::kRushHide);
    EXPECT_FALSE(find("sp_end"));
}

TEST_F(MoveChoice, TheHandIsSortedAndDraggedButNotDraggedWhileChoosing) {
    myTurn("9c 3h 9d Ks 4c", "", kDiscard);
    // Presses alternate between two orders: by point, then by suit as spades, hearts, diamonds,
    // clubs, then by point again.
    for (const char* order : {"3h 4c 9d 9c Ks", "Ks 3h 9d 4c 9c", "3h 4c 9d 9c Ks"}) {
        tap("SortBtn");
        run(tableTimes::kHandSettle);
        EXPECT_EQ(hand(), order);
    }
    drag(spotOf("9d"), {100, 50});
    run(dragSettles());
    drag(spotOf("3h"), {900, 50});
    run(dragSettles());
    EXPECT_EQ(hand(), "9d 4c 9c Ks 3h");

    pressButton("discard");
    // During a choice the same gesture leaves the order alone and raises the card.
    drag(spotOf("4c"), {900, 50});
    run(dragSettles());
    EXPECT_EQ(hand(), "9d 4c 9c Ks 3h");
    EXPECT_EQ(raised(), "4c");
}

TEST_F(MoveChoice, ASnapshotDropsTheSelectionOfTheOldHand) {
    myTurn("3h 8c", "", kDiscard);
    tapCards("3h");
    myTurn("3h 8c", "", kDiscard);
    tapCards("8c");
    // Had 3h stayed selected, two cards would be chosen and the button would give a tip instead of
    // sending 8c.
    pressButton("discard");
    EXPECT_THAT(requests, ElementsAre("discard 8c"));
}

} // namespace
