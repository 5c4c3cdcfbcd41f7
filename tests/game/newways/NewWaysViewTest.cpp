/*
 * Drives the new-ways table view with server messages and taps, and checks which cards lie face up
 * where and which requests the view raises. The fixture stands in for the service: its listeners
 * write the requests into one string, and its helpers build a message, hand it to the view and run
 * the clock until the move has played. deal() gives the cards and the turn that the moves build
 * on. Cards are read back from the node tree by their height, so a check holds only once the
 * movement before it has ended.
 */
#include "app/Tr.h"
#include "cards/TurnTimes.h"
#include "data/CurrentUser.h"
#include "game/newways/NewWaysGameView.h"
#include "game/report/BoringReportView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "support/Harness.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The view counts positions from the local seat on: seat 2 is position 0, seat 3 is 1, seat 0 is 2
// and seat 1 is 3.
constexpr int kMySeat = 2;
constexpr int kLeftSeat = 3;
constexpr char kLooseHand[] = "2c 9h 4d Kh 9s 7c 9d";
/// With the 6d it knocks by discarding the Kh or the 2c.
constexpr char kReadyHand[] = "4d 5d 9s 9h 9d Kh 2c";

PokerCard card(const std::string& name) {
    return cardsOf(name).at(0);
}

/// The new-ways view by itself, with the test in the service's place.
struct NewWaysView : testing::Test, Harness {
    // The requests land in one string, so a comparison checks their order and number too. A card
    // prints as suit and value: 2c gives 3:2 and Kh gives 2:13.
    NewWaysView() {
        showFelt();
        view = add(create<NewWaysGameView>());
        sitDown();
        heard.listen(TableEvent::kDig, [this] { requests += "dig "; });
        heard.listen(TableEvent::kPick, [this] { requests += "pick "; });
        heard.listen(TableEvent::kSilentKnock, [this] { requests += "knock "; });
        heard.listen(TableEvent::kDiscard, [this](const PokerCard& sent) { requests += sent.to_string() + " "; });
        heard.listen(TableEvent::kKnockPost, [this](const PokerCard& sent) { requests += sent.to_string() + "! "; });
    }

    void sitDown() {
        view->playEnterAnimation();
        for (const int seat : {kMySeat, 3, 0, 1})
            view->makePlayer({seat == kMySeat ? currentUserId() : 100 + seat, seat, 5000, "Player"});
    }
    /// Longer than any one move of the table takes to play out.
    static float aMoveHasPlayed() { return 2.5f * tableTimes::kTrayTake; }
    // 23 is what a pack of 52 leaves for the draw pile after four hands of seven and the open pool
    // card; a first dig brings it to 22, the default in dig().
    void deal(const std::string& hand, const std::string& pool = "6d") {
        view->onStartGame();
        view->distributeCards(cardsOf(hand), 23, card(pool), {0, 1, 2, 3});
        run(tableTimes::kTrayDeal);
        view->activatyUser(kMySeat, 0, turnTimes::kDiscardSeconds);
    }
    // onDig returns the seconds that the move takes to show, and the clock runs just that long
    // before the caller goes on.
    void dig(int seat, const PokerCard& drawn, int cardsLeft = 22) {
        QB_PlayerDigCard_Request move;
        move.seat = seat;
        move.drawPileCount = cardsLeft;
        move.actionFlags = ActionFlag::kDiscard;
        move.card = drawn;
        run(view->onDig(move));
    }
    void pick(int seat, const std::string& name) {
        QB_PlayerPickCard_Request move;
        move.seat = seat;
        move.actionFlags = ActionFlag::kDiscard;
        move.card = card(name);
        run(view->onDig(move));
    }
    void discard(int seat, const PokerCard& thrown) {
        QB_PlayerDiscardCard_Request move;
        move.seat = seat;
        move.card = thrown;
        run(view->onDiscard(move) + 0.5f);
    }
    // One result, for the given seat. The cast is needed because braces refuse to narrow an int to
    // int8_t.
    QB_GameSilentKnockOver_Request roundEnd(int seat, const std::string& thrown, const std::string& shown = "") {
        QB_GameSilentKnockOver_Request end;
        end.seat = seat;
        end.card = card(thrown);
        end.cards = cardsOf(shown);
        end.accounts = {{{static_cast<std::int8_t>(seat), 1}, {}}};
        return end;
    }

    // A point near the top left corner, which stays free where the next card to the right lies
    // over this one. The card must be in the tray, as the lookup is dereferenced.
    Vec2 spotOf(const std::string& name) const {
        const Rect box = tray().getCardByPoker(card(name))->worldBox();
        return {box.x + 10, box.maxY() - 1};
    }
    void tapCard(const std::string& name) {
        tapAt(spotOf(name));
        run(tableTimes::kTraySelect + 0.15f);
    }
    /// The hand regroups for the knock, and takes touches again.
    void chooseToKnock() {
        tap("KNOCK_BUTTON");
        run(tableTimes::kKnockResort + tableTimes::kAfterKnockResort + 0.1f);
    }
    /// Ends the round with a knock, and waits while the knocker's cards lie open: the last discard has landed, the
    /// knock has played, and the report is some way off still.
    void knockOver(const QB_GameSilentKnockOver_Request& end) {
        using tableTimes::kAfterLastDiscard, tableTimes::kBeforeReport, tableTimes::kCardFlight, tableTimes::kKnock;
        view->onKnockOver(end);
        run(kCardFlight + kAfterLastDiscard + kKnock + kBeforeReport / 2);
    }
    /// The face-up cards within those heights on the screen, from the left.
    PokerCards shown(float low, float high) const {
        std::vector<Card*> cards;
        view->forEachInTree(
            [&](Node& node) {
                if (auto* each = dynamic_cast<Card*>(&node);
                    each && node.position().y > low && node.position().y < high)
                    cards.push_back(each);
            },
            true);
        // The order of the nodes in the tree need not be that on the table, and the tests compare
        // from left to right.
        std::ranges::sort(cards, {}, [](const Card* each) { return each->position().x; });
        return pokersOf(cards);
    }
    // The band reaches over the raised cards too, so a raised card is in hand() and in raised()
    // alike.
    PokerCards hand() const { return shown(0, 200); }
    PokerCards raised() const { return shown(90, 200); }
    PokerCards pile() const { return shown(315, 325); }
    GamePokerView& tray() const { return *view->tray(); }

    NewWaysGameView* view;
    std::string requests;
    Subscriptions heard;
};

} // namespace

TEST_F(NewWaysView, KeepsMeldsInFrontAndTheRestFromTheHighestDown) {
    deal(kLooseHand, "9c");
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Kh 7c 4d 2c"));
    EXPECT_EQ(pile(), cardsOf("9c"));
    EXPECT_TRUE(find("combLight"));
    dig(kMySeat, card("Ks"));
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Ks Kh 7c 4d 2c"));
    EXPECT_FALSE(find("combLight"));
    EXPECT_EQ(tray().getCardCount(), 22);
}

TEST_F(NewWaysView, APileAnswersOneTapInMyTurnByWhereTheFingerWentDownAndUp) {
    deal(kLooseHand);
    EXPECT_FALSE(find("combLight"));
    const Vec2 draw = get("DRAW_PILE").worldPosition();
    const Vec2 discards = get("DISCARD_PILE").worldPosition();
    drag(draw, draw + Vec2(0, 100));
    EXPECT_EQ(requests, "");
    // Down on the draw pile and up on the discards counts as a dig, by the pile first touched. The
    // tap after it is ignored because this turn's one request is spent, until activatyUser opens
    // the turn again.
    drag(draw, discards);
    tapAt(discards);
    EXPECT_EQ(requests, "dig ");
    view->activatyUser(kMySeat, 0, turnTimes::kDiscardSeconds);
    tapAt(discards);
    EXPECT_EQ(requests, "dig pick ");
}

TEST_F(NewWaysView, DiscardsTheOneRaisedCardUnlessItWasJustTaken) {
    deal(kLooseHand);
    // 6d comes from the discard pile, and such a card may not go straight back: raised, it gets a
    // tip instead of a request.
    pick(kMySeat, "6d");
    tap("DISCARD_BUTTON");
    EXPECT_TRUE(showsText(tr("table_card_tips.table_cardtips_select_one_card")));
    tapCard("6d");
    tap("DISCARD_BUTTON");
    EXPECT_TRUE(showsText(tr("table_card_tips.table_cardtips_select_else_card")));
    tapCard("Kh");
    EXPECT_EQ(raised(), cardsOf("Kh"));
    tapCard("Kh");
    EXPECT_EQ(raised(), cardsOf(""));

    tapCard("2c");
    tap("DISCARD_BUTTON");
    EXPECT_EQ(requests, "3:2 ");
    discard(kMySeat, card("2c"));
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Kh 7c 6d 4d"));
    EXPECT_EQ(pile(), cardsOf("2c"));
    EXPECT_FALSE(find("DISCARD_BUTTON"));
}

TEST_F(NewWaysView, MyChoiceComesBackWhenTheServerDiscardsAnotherCard) {
    deal(kLooseHand);
    dig(kMySeat, card("Ks"));
    tapCard("2c");
    tap("DISCARD_BUTTON");
    // My own discard plays out before the server names the Kh instead. Its word decides: 2c is
    // back in the hand and Kh lies on the pile.
    run(aMoveHasPlayed());
    discard(kMySeat, card("Kh"));
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Ks 7c 4d 2c"));
    EXPECT_EQ(pile(), cardsOf("Kh"));
}

TEST_F(NewWaysView, AKnockOffersOnlyItsDiscardsAndEndsInTheReportOverAnEmptyTable) {
    deal(kReadyHand);
    // With 6d the hand is 4d 5d 6d and three nines, plus Kh and 2c: two melds and two odd cards,
    // one to throw and one to keep.
    pick(kMySeat, "6d");
    EXPECT_FALSE(find("DISCARD_BUTTON"));
    chooseToKnock();
    EXPECT_EQ(raised(), cardsOf("Kh 2c"));
    tapCard("9h");
    tapCard("Kh");
    EXPECT_EQ(requests, "knock 2:13! ");

    knockOver(roundEnd(kMySeat, "Kh", "4d 5d 6d 9s 9h 9d 2c"));
    EXPECT_EQ(hand(), cardsOf("4d 5d 6d 9s 9h 9d 2c"));
    EXPECT_EQ(pile(), cardsOf("Kh"));
    waitFor("FinalReportView/knock_blue", tableTimes::kBeforeReport);
    EXPECT_FALSE(topmost<GamePokerView>());
}

TEST_F(NewWaysView, AKnockChoiceEndsWhenTheServerDiscardsInstead) {
    deal(kReadyHand);
    pick(kMySeat, "6d");
    chooseToKnock();
    // The server has discarded for me, so the choice of a knock card must close: the label goes,
    // and 9h, no choice for the knock, can be raised again.
    discard(kMySeat, card("Kh"));
    EXPECT_FALSE(find("tips_label"));
    tapCard("9h");
    EXPECT_EQ(raised(), cardsOf("9h"));
}

// On purpose: the label stands where the tray's buttons do, and shown under them it runs through their captions.
TEST_F(NewWaysView, TheRoomLabelGivesWayOnlyToTheButtonsThatStandOnIt) {
    view->setRoomInfo(100, 1001);
    const auto labelShown = [&] { return find("Value_roomid") && find("Value_blind"); };
    deal(kReadyHand);
    EXPECT_TRUE(labelShown()) << "before the draw";
    pick(kMySeat, "6d");
    EXPECT_FALSE(labelShown()) << "under knock and pass";
    chooseToKnock();
    EXPECT_TRUE(labelShown()) << "while the knock's discard is chosen";
    tapCard("Kh");
    discard(kMySeat, card("Kh"));
    EXPECT_TRUE(labelShown()) << "after the discard";
}

TEST_F(NewWaysView, ACardThatGoesUnderTheFingerOrWhileRaisedIsForgotten) {
    deal(kLooseHand);
    dig(kMySeat, card("Ks"));
    tapCard("Kh");
    // The finger is on the raised Kh when the server discards it and the left player picks it up.
    // Neither the touch nor the raised state may still refer to that card when the finger lifts.
    input().touchBegan(spotOf("Kh"));
    discard(kMySeat, card("Kh"));
    pick(kLeftSeat, "Kh");
    run(aMoveHasPlayed());
    input().touchEnded({500, 80});
    tapCard("7c");
    EXPECT_EQ(raised(), cardsOf("7c"));

    // Standing up must also forget the raised 7c: with the button forced back on, a tap would
    // otherwise still ask to discard it.
    view->onPlayerStandUP(kMySeat);
    step();
    tray().showButton(BUTTON_TYPE::Discard);
    tap("DISCARD_BUTTON");
    EXPECT_EQ(requests, "");
}

TEST_F(NewWaysView, FollowsAnotherPlayersTurnsAndShowsTheWinningHand) {
    deal(kLooseHand);
    pick(kLeftSeat, "6d");
    EXPECT_EQ(tray().cardCountAt(1), 8u);
    discard(kLeftSeat, card("As"));
    // Another player's drawn card is not told, hence the default card. With 0 cards left, the
    // pile's number goes.
    dig(kLeftSeat, {}, 0);
    EXPECT_FALSE(find("num_point"));
    view->onPlayerStandUP(0);
    EXPECT_EQ(tray().cardCountAt(2), 0u);

    knockOver(roundEnd(kLeftSeat, "Ah", "3c Jh 7d Js 6d Jc 8d"));
    EXPECT_EQ(pile(), cardsOf("Ah"));
    EXPECT_EQ(shown(250, 310), cardsOf("6d 7d 8d Js Jh Jc 3c"));
}

TEST_F(NewWaysView, ANewRoundOrASnapshotDropsWhatWasLeftOfTheLastRound) {
    deal(kLooseHand);
    view->onKnockOver(roundEnd(kLeftSeat, "Ah"));
    run(aMoveHasPlayed());
    deal(kReadyHand, "As");
    // Long enough for the ended round's report to come up, had the new deal not dropped the steps
    // that lead to it.
    run(tableTimes::kKnock + tableTimes::kBeforeReport);
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Kh 5d 4d 2c"));
    EXPECT_EQ(pile(), cardsOf("As"));

    view->onBoringOver(roundEnd(kLeftSeat, "Ah"));
    run(tableTimes::kBoringBannerGrow);
    sitDown();
    // No two of the eleven cards share a rank or follow each other in a suit, so they lie plainly
    // from the queen down to the two. It is my turn to discard, which is why the tap on the draw
    // pile asks for nothing.
    view->reconnectionHandle({{.seat = kMySeat, .handCount = 11}, {.seat = 0, .handCount = 10}},
                             cardsOf("2s 4s 6s 8s Ts Qs 3h 5h 7h 9h Jh"), cardsOf("2c 3c"), 9, kMySeat,
                             ActionFlag::kDiscard, {});
    run(tableTimes::kBeforeReport + tableTimes::kBoringBannerStay);
    EXPECT_FALSE(topmost<FinalReportView>());
    EXPECT_EQ(hand(), cardsOf("Qs Jh Ts 9h 8s 7h 6s 5h 4s 3h 2s"));
    EXPECT_EQ(pile(), cardsOf("3c"));
    EXPECT_EQ(tray().cardCountAt(2), 10u);
    EXPECT_TRUE(find("DISCARD_BUTTON"));
    tap("DRAW_PILE");
    EXPECT_EQ(requests, "");
}

TEST_F(NewWaysView, NonsenseFromTheServerLeavesTheHandAlone) {
    dig(kMySeat, card("As"));
    deal(kLooseHand);
    dig(9, card("As"));
    dig(kMySeat, {7, 99});
    discard(kMySeat, card("As"));
    discard(kLeftSeat, {7, 99});
    dig(kMySeat, card("Ks"));
    dig(kMySeat, card("Qs"));
    EXPECT_EQ(hand(), cardsOf("9s 9h 9d Ks Kh 7c 4d 2c"));
    EXPECT_EQ(pile(), cardsOf("6d"));

    // Without accounts there is nothing to report, yet the table is still cleared.
    auto end = roundEnd(-3, "Ah", "2s");
    end.accounts.clear();
    view->onKnockOver(end);
    waitUntil([&] { return !topmost<GamePokerView>(); }, "the table cleared for the report",
              tableTimes::kAfterLastDiscard + tableTimes::kBeforeReport + 1);
    EXPECT_FALSE(topmost<FinalReportView>());

    // Dealt without the onStartGame that deal() sends first, these cards do not show.
    view->distributeCards(cardsOf(kLooseHand), 31, card("As"), {kMySeat, kLeftSeat});
    run(tableTimes::kTrayDeal);
    EXPECT_EQ(hand(), cardsOf(""));
}
