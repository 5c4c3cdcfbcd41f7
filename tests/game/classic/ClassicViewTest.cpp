/*
 * Feeds the classic table's view the messages that a server would send and reads back what it
 * shows. The helpers build a message and pass it to the view's handler, which may return how long
 * its animation takes; time passes only when a test runs it. Hand, pool, melds and figures are
 * then read from the same view, so each check depends on enough time having been run before it.
 */
#include "cards/TurnTimes.h"
#include "engine/text/BitmapLabel.h"
#include "game/table/TableTimes.h"
#include "support/ClassicTable.h"

using namespace engine;
using namespace ActionFlag;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The helpers differ in who lets time pass: dealing and posting run their animations to the end,
// while a discard returns its duration and a knock starts its figures, both leaving the running to
// the test.
struct ClassicView : ClassicTable {
    void deal(const std::string& myCards, const std::string& firstPoolCard) {
        view->onStartGame();
        run(view->distributeCards(cards(myCards), 23, card(firstPoolCard), {}));
    }
    // Returns the seconds the view asks for, which is 0 when the discard is skipped.
    float discard(int seat, const PokerCard& discarded) {
        QB_PlayerDiscardCard_Request message;
        message.seat = seat;
        message.card = discarded;
        message.handCount = 6;
        return view->onDiscard(message);
    }
    void post(int seat, const std::string& text) {
        QB_PlayerPostCard_Request message;
        message.seat = seat;
        message.meld = meld(text);
        run(view->onPost(message) + 0.1f);
    }
    // The flags go to the knocking seat, while the score items always go to the second account,
    // that of seat 1.
    void knock(int seat, std::uint16_t flags = 0, std::map<std::uint16_t, std::int16_t> items = {}) {
        QB_GameKnockOver_Request message;
        message.seat = seat;
        message.accounts = {{.seat = message.seat, .rank = 1, .value = flags},
                            {.seat = 1, .rank = 2, .scoreItems = items}};
        view->onKnockOver(message);
    }
    // Figures are told from other armatures by lying above 300; with none there the answer is
    // empty, which tests use to check that all have gone.
    std::string figure() const {
        const auto* shown = topmost<Armature>([](Armature& each) { return each.z() > 300; });
        return shown ? shown->movement() : "";
    }
};

TEST_F(ClassicView, EatingMovesCardsBetweenHandPoolAndMelds) {
    deal("Kd 5h 6h 9c 9d 2s 2c", "3s");
    EXPECT_EQ(hand(), "2s 2c 5h 6h 9d 9c Kd");
    for (const PokerCard& each : cards("7h Qs 4c"))
        run(discard(3, each));

    QB_PlayerEatCard_Request eat;
    eat.seat = kMySeat;
    eat.meld = meld("5h+ 6h+ 7h");
    eat.takenCards = cards("Qs 4c");
    eat.poolLeft = cards("3s");
    // No seat 9 exists; its score must be passed over without spoiling the player's own.
    eat.scores = {{.seat = kMySeat, .newScore = 15}, {.seat = 9, .newScore = 1}};
    eat.handCount = 7;
    eat.actionFlags = kUse | kDiscard;
    view->onEat(eat);
    run(2 * tableTimes::kSeatScoreSwell + 0.1f);
    // Seven cards less 5h and 6h, plus the Qs and 4c taken along with the 7h, make seven again.
    EXPECT_EQ(hand(), "2s 2c 4c 9d 9c Qs Kd");
    EXPECT_EQ(pool(), "3s");
    EXPECT_EQ(view->zones().pileCount(), 23);
    EXPECT_EQ(get<Label>("SeatView0/ScoreText").text(), "15");

    // A post that extends a meld carries the whole meld, so the view must replace the row it has
    // instead of adding a second, and put the 4h in front.
    post(kMySeat, "5h 6h 7h 4h");
    ASSERT_EQ(view->zones().meldRows(0).size(), 1u);
    EXPECT_EQ(written(view->zones().meldRows(0)[0]), "4h 5h 6h 7h");
}

TEST_F(ClassicView, ATenthMeldMakesRoomForAFourthLine) {
    // Three melds fill a line, so index 3 is the first of the second line. Seat 3 sits at position
    // 1.
    const auto secondLineY = [&] { return view->zones().meldRows(1).at(3).front()->position().y; };
    // Nine melds fill three lines, 53 apart. The tenth opens a fourth, and the lines close up to
    // 40.
    for (const char point : std::string("23456789T"))
        post(3, fmt::format("{0}s {0}h {0}c", point));
    EXPECT_FLOAT_EQ(secondLineY(), 585 - 53);
    post(3, "Js Jh Jc");
    EXPECT_FLOAT_EQ(secondLineY(), 585 - 40);
}

TEST_F(ClassicView, ATimeOutInTheMiddleOfAChoiceLeavesThePoolInLine) {
    myTurn("5h 6h Kd", "7h 2c", kDig | kEat, {"5h 6h 7h*"});
    pressButton("eat");
    // The discard arrives as a message while the eat is still being chosen, just as when the
    // server plays for a player whose time is up.
    discard(kMySeat, card("Kd"));
    run(tableTimes::kCardFlight + tableTimes::kHandSettle);
    for (const PoolCard* each : view->zones().poolCards()) {
        EXPECT_FLOAT_EQ(each->position().y, 393);
        EXPECT_TRUE(each->isEnabled());
    }
}

TEST_F(ClassicView, ACardMayGoFromUnderTheFinger) {
    // Four ways for the held card to vanish: discarded, posted, cleared by a new round, or
    // replaced by another hand.
    const std::function<void()> removals[] = {[&] { discard(kMySeat, card("3h")); },
                                              [&] { post(kMySeat, "3h+ 4h+ 5h+"); }, [&] { view->onStartRound(); },
                                              [&] { myTurn("9c", "", kDig); }};
    for (const auto& remove : removals) {
        myTurn("3h 4h 5h 9c", "", kDiscard);
        input().touchBegan(spotOf("3h"));
        input().touchMoved({400, 50});
        remove();
        // Lets the card leave completely before the finger moves on, so that the last touches come
        // when it is no longer there.
        run(tableTimes::kHandLeave + tableTimes::kHandSettle);
        input().touchMoved({600, 50});
        input().touchEnded({600, 50});
        EXPECT_FALSE(view->getCardWithPoker(card("3h")));
    }
}

TEST_F(ClassicView, SeatsAndCardsThatCannotBeAreSkipped) {
    EXPECT_EQ(view->getPositionIdBySeatid(1), 3);
    for (const int seat : {-1, 4, 6, 255}) {
        EXPECT_EQ(view->getPositionIdBySeatid(seat), -1) << seat;
        EXPECT_EQ(discard(seat, card("2s")), 0) << seat;
    }
    const PokerCard blank{kSpade, 99};
    // Mixes what can be shown with what cannot: a negative hand count, a meld of one impossible
    // card, an empty meld, a seat 77, and a blank beside a real card in both hand and pool. Only
    // the 3h and 4c may remain, and the dig offered along with -1 must bring no button.
    view->reconnectionHandle({{.seat = 3, .handCount = -5, .melds = {{0, 1, {blank}}, {}}}, {.seat = 77}},
                             {card("3h"), blank}, {blank, card("4c")}, 20, -1, kDig, {});
    discard(0, blank);
    view->playCommonFaceAnimation(0, 250);
    view->playAdvancedFaceAnimation(0, 21);
    run(tableTimes::kCardFlight);
    EXPECT_EQ(hand(), "3h");
    EXPECT_EQ(pool(), "4c");
    EXPECT_FALSE(find("dig_btn"));
    EXPECT_FALSE(find("faceAni"));

    // A knock without accounts has nothing to report, so no report may open even after the usual
    // wait.
    view->onKnockOver(QB_GameKnockOver_Request());
    // Past the moment when the report of a knock comes in and opens.
    run(tableTimes::kKnock + kAnswer);
    EXPECT_FALSE(find("FinalReportView"));
}

TEST_F(ClassicView, ASpecialKnockIsFollowedByTheKnockTheBombAndTheReport) {
    // The figures play at their own pace, which the factor leaves alone, while the bombs and the report wait for them
    // by the table's times: the moments hold at the table's own pace.
    const TablePace own(1);
    deal("Kd", "3s");
    knock(0, 0x300, {{4, -100}, {8, -250}});
    using tableTimes::kBombs, tableTimes::kSpecialKnock;
    constexpr float kEitherSide = 0.2f;
    // The special hand's figure plays first and the plain knock after it; the bombs follow both.
    const float knockFrom = kSpecialKnock - tableTimes::kKnock;
    // Each moment lies well inside its figure: halfway through the special hand's, a third into
    // the knock, and halfway through the bombs.
    const std::pair<float, const char*> moments[] = {{knockFrom / 2, "threes four_small"},
                                                     {knockFrom + tableTimes::kKnock / 3, "knock"},
                                                     {kSpecialKnock + kBombs / 2, "bomb_100"}};
    float now = 0;
    for (const auto& [at, movement] : moments) {
        // The moments count from the knock, so only the difference from the last one is run.
        run(at - now);
        now = at;
        EXPECT_EQ(figure(), movement);
    }
    run(kSpecialKnock + kBombs - kEitherSide - now);
    EXPECT_FALSE(find("FinalReportView"));
    waitFor("FinalReportView", 2 * kEitherSide);
    EXPECT_EQ(hand() + pool(), "");
}

TEST_F(ClassicView, TheTableFactorPacesTheRoundsEnd) {
    constexpr float kHalf = 0.5f;
    constexpr float kEitherSide = 0.1f;
    const TablePace half(kHalf);
    deal("Kd", "3s");
    knock(0);
    // The designed time is the one before any factor, so the half is multiplied in here. The
    // report must be absent 0.1 s before that moment and present 0.1 s after it.
    run(kHalf * tableTimes::kKnock.designed - kEitherSide);
    EXPECT_FALSE(find("FinalReportView"));
    run(2 * kEitherSide);
    EXPECT_TRUE(find("FinalReportView"));
}

TEST_F(ClassicView, TheEndOfARoundDoesNotReachIntoTheNextOne) {
    // The next round may come as a deal at the same table or as a fresh seat with a turn already
    // running; both must drop what the old round had still to play.
    const std::function<void()> successors[] = {[&] { deal("9c", "4c"); },
                                                [&] {
                                                    sitDown({kMySeat, 1});
                                                    myTurn("9c", "4c", kDig);
                                                }};
    for (const auto& start : successors) {
        deal("Kd", "3s");
        post(3, "2s 2h 2c");
        knock(0, 0x100, {{2, -50}});
        run(tableTimes::kSpecialKnock / 10); // a moment into the figures
        start();
        EXPECT_EQ(figure(), "");
        // Runs past the moment when the old round's report would have opened, so a step left
        // waiting would show itself.
        run(tableTimes::kSpecialKnock + tableTimes::kBombs);
        EXPECT_FALSE(find("FinalReportView"));
        EXPECT_EQ(hand() + " | " + pool(), "9c | 4c");
        EXPECT_THAT(view->zones().meldRows(1), IsEmpty());
    }
}

TEST_F(ClassicView, ASeatShowsFewCardsAndALoss) {
    deal("Kd", "3s");
    box(1).updateHandCards(11);
    box(1).setScore(30);
    run(tableTimes::kShortestStep);
    box(1).updateHandCards(3);
    // A count of 0 does not clear the panel: the three backs from the call before stay, 7 apart.
    box(1).updateHandCards(0);
    box(1).setScore(10);
    using tableTimes::kSeatScoreChangeRise, tableTimes::kSeatScoreSwell;
    run(kSeatScoreSwell + kSeatScoreChangeRise / 2);
    std::vector<int> backs;
    for (const Node* each : get("SeatView1/card_panel").children()) {
        // The backs are the children without a name; this leaves out the warning light and the
        // like.
        if (each->name().empty())
            backs.push_back(std::lround(each->position().x));
    }
    EXPECT_THAT(backs, ElementsAre(20, 27, 34));
    EXPECT_TRUE(find("SeatView1/warning_light"));
    // The change from 30 to 10 floats up as "-20" and is looked for halfway through its rise.
    EXPECT_TRUE(topmost<BitmapLabel>([](BitmapLabel& label) { return label.text() == "-20"; }));
    run(kSeatScoreChangeRise);
    EXPECT_EQ(get<Label>("SeatView1/ScoreText").text(), "10");
}

TEST_F(ClassicView, ThePlayerWhomTwoOthersWaitForLeavesAfterTenSeconds) {
    // The alarm clock's figure, at whose end the player leaves; a moment either side of it.
    constexpr float kAlarmSeconds = 10;
    constexpr float kEitherSide = 0.2f;
    run(tableTimes::kEnter);
    view->setPlayerQuick(3, true);
    view->setPlayerQuick(0, true);
    EXPECT_FALSE(find("alarm")) << "four players wait for nobody";

    // With one of the four gone, two others are left waiting, and the same call that did nothing
    // before now starts the alarm. Seat 1 is at position 3, where the invitation appears.
    view->onPlayerStandUP(1);
    view->setPlayerQuick(0, true);
    run(kAlarmSeconds - kEitherSide);
    EXPECT_TRUE(find("SeatView0/alarm"));
    EXPECT_TRUE(find("Button_invite_3"));
    EXPECT_THAT(requests, IsEmpty());
    // Crosses from 9.8 to 10.2 seconds, and the request to leave must be made exactly once.
    run(2 * kEitherSide);
    EXPECT_THAT(requests, ElementsAre("leave"));
}

TEST_F(ClassicView, TheRobotNoticeAsksToTakeOverAndGoesWhenTheServerSays) {
    int asked = 0;
    const Subscription heard = events().listen(TableEvent::kCancelTookover, [&] { ++asked; });
    // Brings up the notice, lets something happen and returns the notice's node, or null once it
    // has gone.
    const auto noticeAfter = [&](const std::function<void()>& act, float seconds = kAnswer) {
        view->showPlayerTookover(kMySeat);
        act();
        run(seconds);
        return runningScene()->child(9301);
    };
    // The robot plays on until the server or the player sends it away: through a whole turn at least.
    EXPECT_TRUE(noticeAfter([&] { view->cancelPlayerTookover(3); }, turnTimes::kTurnSeconds));
    EXPECT_FALSE(noticeAfter([&] { view->cancelPlayerTookover(kMySeat); }));
    EXPECT_FALSE(noticeAfter([&] {
        // The notice gets a moment to come in before it is tapped.
        run(kAnswer);
        tapAt({568, 50});
    }));
    // The server's own cancelling must not ask again, so just the tap counts.
    EXPECT_EQ(asked, 1);
}

TEST_F(ClassicView, TheRobotNoticeStepsAsideWhileTheReportShows) {
    // The notice is hidden and not removed, so its node must exist for this to be asked.
    const auto noticeShown = [] { return runningScene()->child(kRobotNoticeTag)->isShown(); };
    deal("Kd", "3s");
    view->showPlayerTookover(kMySeat);
    run(kAnswer);
    knock(0);
    waitFor("FinalReportView", tableTimes::kKnock + 0.5f);
    EXPECT_FALSE(noticeShown());
    // A notice that arrives while the report is already open must wait behind it too, until the
    // report is closed.
    view->showPlayerTookover(kMySeat);
    run(kAnswer);
    EXPECT_FALSE(noticeShown());

    click(waitFor("FinalReportView/Button_2"));
    EXPECT_FALSE(find("FinalReportView"));
    EXPECT_TRUE(noticeShown());
}

TEST_F(ClassicView, ADiscardIsCheckedAgainstThePoolAndTheMelds) {
    myTurn("", "5h 7h 9s 9c", 0);
    post(3, "Js Qs Ks");
    post(0, "2s 2h 2c");
    // Takes the check as a parameter, so both are tried on the same eight cards and give back
    // those that fit.
    const auto those = [&](bool (TableZoneManager::*check)(const PokerCard&) const) {
        PokerCards fitting = cards("6h 8h 9d 5s As Ts Th 2d");
        std::erase_if(fitting, [&](const PokerCard& each) { return !(view->zones().*check)(each); });
        return written(fitting);
    };
    // The 6h joins 5h and 7h, and the 9d makes a third nine. The 8h has only the 7h beside it.
    EXPECT_EQ(those(&TableZoneManager::is_discard_comb_card), "6h 9d");
    // The As and Ts extend the spades at either end and the 2d joins the twos; the Th has the
    // wrong suit.
    EXPECT_EQ(those(&TableZoneManager::is_discard_kelvo_card), "As Ts 2d");
}

} // namespace
