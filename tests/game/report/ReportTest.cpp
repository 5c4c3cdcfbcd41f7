/*
 * Opens the end-of-round report from a prepared result and checks what it shows at the seats and
 * on its detail page, and what its buttons and count-down ask for. The fixture's knock result
 * feeds the tests, some of which alter it or wrap it in the new-ways message before open() shows
 * it. open() returns when the count-down is on the screen, and later timings start from there.
 */
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "game/report/BoringReportView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/CheckedCard.h"
#include "support/Harness.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// The local player has seat 2, and seat 0 has no result.
struct Report : testing::Test, Harness {
    Report() {
        showFelt();
        heard.listen(TableEvent::kReportAgain, [this] { requests += "again "; });
        heard.listen(TableEvent::kReportGoBack, [this] { requests += "leave "; });
        // Seat, rank, score and gold come first. Rank 9 and seat -4 are out of range: the one
        // shows the picture for fourth place, and the other must not wrap round to the empty seat
        // 0.
        knock.accounts = {{3,
                           1,
                           200,
                           30000,
                           -20,
                           70,
                           150,
                           0,
                           cardsOf("Ks 2h"),
                           cardsOf("9c 4d 9h 3d 9s 5d"),
                           {{2, -10}, {3, 7}, {64, 50}}},
                          {2, 2, 15, -10000},
                          {1, 9, -40, -20000},
                          {-4, 4, 77, 77}};
    }

    template <class View = FinalReportView>
    void open(const auto& message) {
        // create gives null for an empty message, as the last test shows, so the message must hold
        // a result.
        add(create<View>(message, players))->showTheReport();
        waitFor("seconds");
    }

    void openDetail() {
        tap("yellow");
        waitFor("Button_3");
        run(tableTimes::kReportUnfold);
    }

    // Takes the cards in the order of the children, without sorting, so the tests check the order
    // that the view gave them.
    PokerCards rowAt(float y) const {
        PokerCards cards;
        for (Node* child : get("Image_yellow").children())
            if (auto* card = dynamic_cast<CheckedCard*>(child); card && card->position().y == y)
                cards.push_back(card->getPoker());
        return cards;
    }

    std::string text(const std::string& path) const { return get<Label>(path).text(); }

    // In order of position from the local player on: seats 2, 3, 0 and 1, with seat 0 left blank.
    const std::vector<UserInfo> players{{1, 2, 0, "Me"}, {2, 3, 0, "Left"}, {}, {4, 1, 0, "Right"}};
    QB_GameKnockOver_Request knock;
    std::string requests;
    Subscriptions heard;
};

} // namespace

TEST_F(Report, ShowsEachResultAtItsPlayersPosition) {
    open(knock);
    EXPECT_EQ(text("TextName_yellow") + text("TextScore_yellow") + text("TextGold_yellow"), "Left20030K");
    EXPECT_EQ(text("TextName_blue") + text("TextScore_blue"), "Me15");
    EXPECT_EQ(get<ImageView>("rankNumImg").sprite()->pictureName(), "kelvo_balance_2nd.png");
    EXPECT_EQ(get<Sprite>("rank_red").pictureName(), "kelvo_balance_4ndsmall.png");
    EXPECT_TRUE(find("knock_yellow"));
    EXPECT_FALSE(find("knock_blue"));
    EXPECT_FALSE(find("TextName_green"));

    tap(waitFor("Button_2")); // at a quicker pace the count-down starts before the buttons have come in
    EXPECT_FALSE(topmost<FinalReportView>());
    open<BoringReportView>(knock);
    EXPECT_FALSE(find("knock_yellow"));
    tap(waitFor("Button_1"));
    EXPECT_EQ(requests, "again leave ");
}

TEST_F(Report, TheDetailPageShowsCardsAndItemsAndShieldsTheButtonsUnderIt) {
    // No such card exists, and it must not turn up in the rows below.
    knock.accounts[0].firstCards.push_back({9, 99});
    open(knock);
    openDetail();
    EXPECT_EQ(rowAt(195), cardsOf("3d 4d 5d 9s 9h 9c"));
    EXPECT_EQ(rowAt(115), cardsOf("2h Ks"));
    EXPECT_EQ(text("Image_yellow/TextScore_yellow_0") + text("Image_yellow/TextScore_yellow_0_0"), "70-20");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"-10", "+50"}));
    EXPECT_FALSE(showsText("+7"));

    // Button_1 lies under the detail page, and takes a tap again once the page has folded back.
    tap("Button_1");
    EXPECT_EQ(requests, "");
    tap("Button_3");
    run(tableTimes::kReportFoldBack + tableTimes::kShortestStep);
    tap("Button_1");
    EXPECT_EQ(requests, "leave ");
}

TEST_F(Report, ANewWaysResultHasItsRowsTheOtherWayRoundAndASpecialCard) {
    QB_GameSilentKnockOver_Request silent;
    // The same result in the other message: 2h Ks now stands at 195 instead of 115.
    silent.accounts = {{knock.accounts[0], cardsOf("Ah")[0]}};
    open(silent);
    openDetail();
    EXPECT_EQ(rowAt(195), cardsOf("2h Ks"));
    EXPECT_EQ(rowAt(40), cardsOf("Ah"));
    EXPECT_FALSE(showsText("+50"));
}

TEST_F(Report, LeavesOnceWhenNobodyAnswers) {
    constexpr float kOnceItHasRunOut = 3;
    open(knock);
    // Just short of the end nothing is asked yet; 3 seconds later there is one request, and no
    // repeat of it.
    run(tableTimes::kReportSeconds + 0.8f);
    EXPECT_EQ(requests, "");
    run(kOnceItHasRunOut);
    EXPECT_EQ(requests, "leave ");
    EXPECT_FALSE(create<FinalReportView>(QB_GameKnockOver_Request(), players));
}
