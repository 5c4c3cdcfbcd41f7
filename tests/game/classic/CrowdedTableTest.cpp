/*
 * Builds the fullest classic table and compares world boxes to see that labels, counts, chat
 * bubbles and faces keep clear of one another. The fixture's constructor sets up the whole scene,
 * and the tests take their nodes from the view by name. Pictures count by the boxes of their
 * sprites; no pixels are read. The suite runs at two window sizes, so a change of layout has to
 * hold in both.
 */
#include "engine/scene/Sprite.h"
#include "game/extras/FaceEmotionType.h"
#include "support/Boxes.h"
#include "support/ClassicTable.h"

using namespace engine;

namespace {

/// A late round at a full table: every position has nine melds, the pool is as long as it gets before it squeezes,
/// the others hold three cards each and everyone talks at once.
struct CrowdedTable : ClassicTable, testing::WithParamInterface<Size> {
    // The window size is the test parameter. GoogleTest sets it before it constructs the fixture,
    // so the base can already be built with it.
    CrowdedTable() : ClassicTable(GetParam()) {
        myTurn("2s 3d 4s 5h 6d 7s 8h", "2c 3s 4d 5s 6h 7d 8s 9h Th Js Qc Kh Ad 2d", ActionFlag::kDig);
        view->setRoomInfo(2500, 1042);
        for (const int seat : {0, 1, 2, 3}) {
            // Nine points give nine melds of three, which is 27 cards for a seat. The four seats
            // post the same cards, as only the space they take counts here.
            for (const char point : std::string("23456789T"))
                post(seat, fmt::format("{0}s {0}h {0}c", point));
        }
        for (int position = 0; position < kTablePositions; ++position) {
            box(position).showHandCards();
            box(position).updateHandCards(3);
            box(position).chat("Good evening");
        }
        // The card panels need this long to come in; boxes measured earlier would be those of a
        // layout still on the move.
        run(tableTimes::kCardPanelShow);
    }
    void post(int seat, const std::string& text) {
        QB_PlayerPostCard_Request message;
        message.seat = seat;
        message.meld = meld(text);
        view->onPost(message);
    }

    /// The pictures drawn under the node, as boxes on the screen.
    static std::vector<Rect> picturesOf(Node& node) {
        std::vector<Rect> boxes;
        // The cast picks out sprites and passes over other nodes. The other branch is void()
        // because push_back returns void and both branches need the same type.
        node.forEachInTree(
            [&](Node& each) { dynamic_cast<Sprite*>(&each) ? boxes.push_back(each.worldBox()) : void(); }, true);
        return boxes;
    }
    std::vector<Rect> cardsOnTable() const {
        std::vector<Rect> boxes;
        for (int position = 0; position < kTablePositions; ++position) {
            for (const auto& row : view->zones().meldRows(position))
                std::ranges::transform(row, std::back_inserter(boxes), &Node::worldBox);
        }
        std::ranges::transform(view->zones().poolCards(), std::back_inserter(boxes), &Node::worldBox);
        return boxes;
    }
    Rect window() const { return {{}, view->size()}; }
};

bool overlapsAny(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return overlap(box, other); });
}

// Shared edges count as inside: a box that ends exactly at x 853 is still within a window 853
// wide.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

INSTANTIATE_TEST_SUITE_P(, CrowdedTable, testing::Values(Size{853, 640}, Size{1136, 640}),
                         [](const auto& info) { return fmt::format("{}Wide", info.param.width); });

// On purpose above the melds: at the layout's own height a late round's melds cover the room label.
TEST_P(CrowdedTable, TheRoomLabelStaysInSight) {
    for (const char* name : {"Value_roomid", "Value_blind"}) {
        const Rect label = view->zones().require(name)->worldBox();
        EXPECT_TRUE(within(label, window())) << name;
        EXPECT_FALSE(overlapsAny(label, cardsOnTable())) << name;
    }
}

TEST_P(CrowdedTable, SeatsKeepTheirCountsAndCardsClearOfWhatLiesNear) {
    const std::vector<Rect> pileCount = picturesOf(*view->zones().require("num_point"));
    std::vector<Rect> pool;
    std::ranges::transform(view->zones().poolCards(), std::back_inserter(pool), &Node::worldBox);
    for (int position = 0; position < kTablePositions; ++position) {
        Node& seat = *box(position).getView();
        SCOPED_TRACE(position);
        const Rect chips = seat.require("Text_chips")->worldBox();
        const Rect score = seat.require("ScoreText")->worldBox();
        const Rect bubble = seat.require("chat_panel")->worldBox();
        // The light is first checked to be on, since a hidden one that covers nothing would prove
        // little. The constructor left three cards in each hand, and at that count it is expected
        // to be lit.
        EXPECT_TRUE(seat.require("card_panel/warning_light")->isShown());
        EXPECT_FALSE(overlap(seat.require("card_panel/warning_light")->worldBox(), chips));
        EXPECT_FALSE(overlap(bubble, score));
        EXPECT_FALSE(overlapsAny(bubble, pileCount));
        for (const Rect& back : picturesOf(*seat.require("card_panel"))) {
            // Only pictures narrower than 40 are held to these two rules. The bound has to stay
            // above the width of the card backs, or they drop out of the check.
            if (back.width < 40) {
                EXPECT_TRUE(within(back, window()));
                EXPECT_FALSE(overlapsAny(back, pool));
            }
        }
    }
}

TEST_P(CrowdedTable, AFaceOnAHeadLeavesTheScoreInSight) {
    // The faces are started in a loop of their own, before the clock moves, so that they are
    // measured while playing side by side.
    for (int position = 0; position < kTablePositions; ++position)
        box(position).playFaceAnimation(FaceEmotionType::Common, 3);
    run(tableTimes::kFaceIn + tableTimes::kShortestStep);
    for (int position = 0; position < kTablePositions; ++position) {
        SCOPED_TRACE(position);
        Node& seat = *box(position).getView();
        ASSERT_TRUE(seat.find("faceAni"));
        EXPECT_FALSE(overlapsAny(seat.require("ScoreText")->worldBox(), picturesOf(*seat.require("faceAni"))));
    }
}

} // namespace
