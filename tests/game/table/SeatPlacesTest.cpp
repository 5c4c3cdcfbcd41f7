#include "activity/center/ActivityTipsHelper.h"
#include "data/CurrentUser.h"
#include "game/classic/TamoGameView.h"
#include "game/newways/NewWaysGameView.h"
#include "game/service/GameService.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"
#include "support/Boxes.h"
#include "support/Harness.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Table {
    GAME_MODE mode;
    Size pixels;
};

/// Either mode, on a narrow and a wide window.
const auto kTables = testing::Values(Table{GAME_MODE::Classic, {853, 640}}, Table{GAME_MODE::Classic, {1136, 640}},
                                     Table{GAME_MODE::NewWays, {853, 640}}, Table{GAME_MODE::NewWays, {1136, 640}});

std::string tableName(const testing::TestParamInfo<Table>& info) {
    return fmt::format("{}{}Wide", info.param.mode == GAME_MODE::Classic ? "Classic" : "NewWays",
                       info.param.pixels.width);
}

/// Four players at a table of either mode, on a narrow and a wide window.
struct SeatPlaces : testing::TestWithParam<Table>, Harness {
    SeatPlaces() : Harness(GetParam().pixels) {
        showFelt();
        view = GetParam().mode == GAME_MODE::Classic ? static_cast<GameView*>(add(create<TamoGameView>()))
                                                     : add(create<NewWaysGameView>());
        view->playEnterAnimation();
        for (const int seat : {0, 1, 2, 3})
            view->makePlayer({currentUserId() + seat, seat, 5000, "Player"});
        run(tableTimes::kEnter + tableTimes::kSeatShow);
    }
    Node& seat(int position) const { return *view->getSeats().at(position)->getView(); }

    GameView* view;
};

INSTANTIATE_TEST_SUITE_P(, SeatPlaces, kTables, tableName);

/// After a counted game a strip with the game's progress comes down over the top of the table, just when the round's
/// scores show.
TEST_P(SeatPlaces, EveryFaceAndScoreStaysInSightUnderTheProgressStrip) {
    ActivityTipsHelper::getInstance().makeTips("Daily games", 1, 5);
    run(kAnswer); // the strip comes down
    const Rect strip = get("activityTip").worldBox();
    for (int position = 0; position < kTablePositions; ++position) {
        // The face is cut to the round window that holds it.
        Node* face = seat(position).require("HeadBtn/HeadImg")->parent();
        for (const Node* part : {seat(position).require("ScoreText"), seat(position).require("NameText"), face})
            EXPECT_FALSE(overlap(part->worldBox(), strip)) << position << " " << part->name();
    }
}

TEST_P(SeatPlaces, ChatBubblesLieClearOfTheSeats) {
    for (int position = 0; position < kTablePositions; ++position)
        view->getSeats().at(position)->chat("Good evening");
    run(tableTimes::kChatScrollDelay); // popped up, and about to scroll
    for (int position = 0; position < kTablePositions; ++position) {
        const Rect bubble = seat(position).require("chat_panel")->worldBox();
        for (int other = 0; other < kTablePositions; ++other) {
            SCOPED_TRACE(fmt::format("the bubble of {} and seat {}", position, other));
            EXPECT_FALSE(overlap(bubble, seat(other).require("ScoreText")->worldBox()));
            if (other != position) {
                for (const char* part : {"HeadBtn", "NameText", "Text_chips"})
                    EXPECT_FALSE(overlap(bubble, seat(other).require(part)->worldBox())) << part;
            }
        }
    }
}

/// A classic table on a narrow and a wide window.
struct ClassicSeatPlaces : SeatPlaces {};

INSTANTIATE_TEST_SUITE_P(, ClassicSeatPlaces,
                         testing::Values(Table{GAME_MODE::Classic, {853, 640}}, Table{GAME_MODE::Classic, {1136, 640}}),
                         tableName);

/// A round's first three melds lie in the top row of the player's area, and the player's own words leave them in sight.
TEST_P(ClassicSeatPlaces, ThePlayersOwnBubbleLeavesTheirFirstMeldsInSight) {
    PostCombinations melds;
    for (const char* meld : {"Ts Th Tc", "6c 7c 8c 9c Tc Jc Qc", "2h 3h 4h"})
        melds.push_back({.type = PostCombination::kRun, .pokers = cardsOf(meld)});
    view->zones().reconnectionShowCheckoutCards(0, melds);
    view->showChat(0, "I have been waiting for the seven of hearts since the deal");
    run(tableTimes::kChatScrollDelay); // the melds in place, the bubble popped up

    const Rect bubble = seat(0).require("chat_panel")->worldBox();
    int cards = 0;
    view->zones().forEachInTree([&](Node& node) {
        if (!dynamic_cast<const Card*>(&node))
            return;
        ++cards;
        EXPECT_FALSE(overlap(bubble, node.worldBox())) << node.worldBox().x << "," << node.worldBox().y;
    });
    EXPECT_EQ(cards, 13);
}

/// A dealt round at either table, with everyone talking at once.
struct BubblesOverCards : testing::TestWithParam<Table>, Harness {
    BubblesOverCards() : Harness(GetParam().pixels) {
        logIn();
        player.arrange({.firstSeat = 0});
        player.sitDown(GetParam().mode);
        player.waitForMyTurn();
    }

    TablePlayer player{*this};
};

INSTANTIATE_TEST_SUITE_P(, BubblesOverCards, kTables, tableName);

/// A bubble leaves in sight the player's hand, the other seats' card backs and the piles. The new-ways top seat's fan
/// of backs fills the room beside its head, so its bubble lies over that fan alone.
TEST_P(BubblesOverCards, LeaveEveryCardAndPileInSight) {
    const auto overOwnFan = [](int position, const Node& card) {
        return GetParam().mode == GAME_MODE::NewWays && position == 2 && !dynamic_cast<const Card*>(&card) &&
               !card.name().ends_with("_PILE") && !card.parent()->name().ends_with("_PILE");
    };
    GameView& view = *player.service()->getGameView();
    for (int position = 0; position < kTablePositions; ++position)
        view.showChat(position, "I have been waiting for the seven of hearts since the deal");
    run(tableTimes::kChatScrollDelay);

    std::vector<const Node*> cards;
    runningScene()->forEachInTree(
        [&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            const bool back =
                sprite && (sprite->pictureName() == "card_back.png" || sprite->pictureName() == "card_small.png" ||
                           sprite->pictureName() == "table_poker_heap.png");
            if (back || dynamic_cast<const Card*>(&node) || node.name() == "DRAW_PILE" || node.name() == "DISCARD_PILE")
                cards.push_back(&node);
        },
        true);
    ASSERT_GT(cards.size(), 20U);
    for (int position = 0; position < kTablePositions; ++position) {
        const Node* bubble = find(fmt::format("SeatView{}/chat_panel", position));
        ASSERT_TRUE(bubble) << position;
        for (const Node* card : cards)
            EXPECT_FALSE(overlap(bubble->worldBox(), card->worldBox()) && !overOwnFan(position, *card))
                << "the bubble of " << position << " over " << card->name() << " at " << card->worldBox().x << ","
                << card->worldBox().y;
    }
}

} // namespace
