/*
 * Taps, drags and times several kinds of lists: rows that unfold, rows that slide away, a
 * drop-down, a column of tabs and a striped sheet. A common fixture holds the scene and a listener
 * that notes reported indices, and two derived fixtures build an accordion and a drop-down on top
 * of it. Many checks are made in the middle of an animation or straight after a touch, so the
 * lengths of the runs between them matter.
 */
#include "support/Harness.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ListSelectControl.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/MsgListView.h"
#include "ui/widgets/RightTabView.h"
#include "ui/widgets/SheetView.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Lists : testing::Test {
    Lists() { game.showEmptyScene(); }

    Harness game;
    std::vector<int> heard;
    std::function<void(int)> listener = [this](int index) { heard.push_back(index); };
};

struct Accordion : Lists {
    Accordion() {
        for (int i = 0; i < 3; ++i) {
            ListItem* made = list->addItem(ListItem::createEx(400, 60));
            made->AddBaseInfo(create<Node>(), {.name = fmt::format("base{}", i)});
            made->AddDetailInfo(create<Node>(), {.name = fmt::format("detail{}", i)});
            made->setExpandHeight(100);
        }
    }
    ListItem* row(int index) const { return list->item<ListItem>(index); }

    // Built after the base fixture has shown its scene and before the constructor's body runs,
    // which already adds rows to it. A row is 60 high when folded and 160 with its detail part.
    ListViewX* list = game.add(create<ListViewX>(Size(400, 500)), {.at = {100, 50}});
};

TEST_F(Accordion, OpeningARowPushesTheNextDownAndFoldsTheOpenOne) {
    const float base = game.get("base0").worldPosition().y;
    game.tap(row(0));
    // The row grows downwards: its base part may not move in a single frame, not just end up in
    // the right place.
    for (int frame = 0; frame < 20; ++frame) {
        game.step();
        ASSERT_NEAR(game.get("base0").worldPosition().y, base, 0.01) << "the base part moved in frame " << frame;
    }
    EXPECT_NEAR(row(0)->height(), 160, 0.01);
    EXPECT_NEAR(row(1)->worldBox().maxY(), row(0)->worldBox().y - 4, 0.01);
    EXPECT_NEAR(game.get("detail0").worldPosition().y, row(0)->worldBox().y, 0.01);

    game.tap(row(2));
    // The detail part goes as soon as another row is tapped, while the row itself still needs time
    // to fold.
    EXPECT_FALSE(game.find("detail0"));
    game.run(0.3f);
    EXPECT_EQ(row(0)->expandState(), ListItem::ExpandState::Folded);
    EXPECT_NEAR(row(0)->height(), 60, 0.01);
    EXPECT_EQ(row(2)->expandState(), ListItem::ExpandState::Unfolded);
}

TEST_F(Accordion, TurningBackHalfWayEndsAtTheRightHeight) {
    game.tap(row(0));
    game.run(0.05f);
    // Turned back while opening, the row is folded at once; no time is run before the checks.
    game.click(row(0));
    EXPECT_NEAR(row(0)->height(), 60, 0.01);
    EXPECT_FALSE(game.find("detail0"));

    row(0)->showDetailInfo();
    game.run(0.3f);
    row(0)->hideDetailInfo();
    game.run(0.05f);
    // Aims 30 above the origin of the base part, which stays on the row whatever height it has
    // while folding. Here the row needs time again to open to its full 160.
    game.tapAt(game.get("base0").worldPosition() + Vec2(50, 30));
    game.run(0.5f);
    EXPECT_NEAR(row(0)->height(), 160, 0.01);
    EXPECT_TRUE(game.find("detail0"));
}

TEST_F(Accordion, AFingerMayWanderTenPoints) {
    const Vec2 start = row(1)->worldBox().center();
    // 11 points are too far for a tap and 9 are not. The run in between gives a wrongly opened row
    // time to show itself.
    game.drag(start, start + Vec2(0, 11));
    game.run(0.5f);
    EXPECT_FALSE(row(1)->isOpen());
    game.drag(start, start + Vec2(0, 9));
    EXPECT_TRUE(row(1)->isOpen());
}

TEST_F(Accordion, PlainRowsAndTheRoomBelowTheRowsOpenNothing) {
    game.tap(row(0));
    ListItem* plain = list->addItem(create<ListItem>(400, 60));
    game.run(0.3f);
    game.tap(plain);
    // The rows take up 352 of the list's 500, counting the open one and the gaps of 4, so a point
    // 5 above the bottom edge is on none of them. Neither tap may fold row 0.
    game.tapAt(list->toWorld({200, 5}));
    EXPECT_FALSE(plain->isOpen());
    EXPECT_TRUE(row(0)->isOpen());
}

TEST_F(Accordion, AListenerHearsTheRowsTouchesInstead) {
    std::vector<TouchPhase> phases;
    list->setRowListener([&](TouchPhase phase) { phases.push_back(phase); });
    game.tap(row(1));
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    EXPECT_EQ(list->selectedRow(), row(1));
    EXPECT_EQ(list->GetLastTouchPoint(), row(1)->worldBox().center());
    EXPECT_FALSE(row(1)->isOpen());

    // The list ends at x = 500, so the finger leaves the row sideways and the touch is cancelled
    // instead of ended.
    game.drag(row(1)->worldBox().center(), {900, row(1)->worldBox().center().y});
    EXPECT_EQ(phases.back(), TouchPhase::Cancelled);
}

TEST_F(Lists, ARowSlidesOutAndThoseBelowCloseUpBeforeItIsRemoved) {
    auto* list = game.add(create<MsgListView>(Size(400, 500)));
    list->setItemMargin(4);
    for (int i = 0; i < 5; ++i)
        list->addItem(create<Layout>(Size(400, 60)));
    const auto done = [&] { heard.push_back(list->itemCount()); };
    const Node* second = list->item(1);
    const float top = list->item(0)->worldBox().y;

    // The row first slides out by its width of 400, then those below move up by 64, a row and its
    // margin. After 0.7 s they are about half-way, at 32, and the row still counts. The callback
    // runs after the removal and so sees 4.
    list->slidingRemoveItem(list->item(0), done);
    game.run(0.7f);
    EXPECT_NEAR(list->item(0)->worldBox().x, -400, 1);
    EXPECT_NEAR(second->worldBox().y, top - 32, 6);
    EXPECT_THAT(heard, ElementsAre());
    game.run(0.12f);
    EXPECT_FLOAT_EQ(second->worldBox().y, top);
    EXPECT_THAT(heard, ElementsAre(4));

    // The last row has none below it to close up, so it is finished earlier.
    list->slidingRemoveItem(list->item(3), done);
    game.run(0.72f);
    EXPECT_THAT(heard, ElementsAre(4, 3));

    // The sliding row is taken out by hand at once. The callback is still made, with the two rows
    // that are left.
    list->slidingRemoveItem(list->item(1), done);
    list->removeItem(1);
    game.run(1);
    EXPECT_THAT(heard, ElementsAre(4, 3, 2)) << "a row that went meanwhile takes no other with it";
}

struct DropDown : Lists {
    ListSelectControl* open(int entries) {
        // Clearing the scene lets a test open several controls in turn and still find the parts of
        // the newest by name.
        game.showEmptyScene();
        std::vector<ListSelectItem*> items;
        for (int i = 0; i < entries; ++i) {
            // The pictures are numbered from 1, while the entries' names and the reported indices
            // start at 0.
            items.push_back(create<ListSelectItem>(Size(257, 66), fmt::format("store_pay_type_dark_{}.png", i + 1)));
            items.back()->setName(fmt::format("entry{}", i));
        }
        auto* control = game.add(create<ListSelectControl>(items, listener), {.at = {300, 450}});
        game.tap("head");
        game.run(0.25f);
        return control;
    }
    std::string chosenPicture() const { return game.get<Sprite>("chosen").pictureName(); }
};

TEST_F(DropDown, ItsHeightsFollowTheEntries) {
    // The chosen entry stands in the head and is not listed. Three entries leave two: 2 * 66 - 8 =
    // 124. Six leave five, but the list stops at 4 * 66 - 8 = 256 and scrolls. The box is 50 + 66
    // for each entry, and six get no more than four: 314.
    for (const auto& [entries, box, list] : {std::tuple{1, 116, 0}, {3, 248, 124}, {4, 314, 190}, {6, 314, 256}}) {
        open(entries);
        EXPECT_FLOAT_EQ(game.get("box").height(), box) << entries;
        EXPECT_FLOAT_EQ(game.get("entries").height(), list) << entries;
    }
}

TEST_F(DropDown, AChoiceSwapsWithTheHeadAndIsReportedOnceClosed) {
    ListSelectControl* control = open(3);
    EXPECT_FALSE(game.find("entry0"));
    game.tap("entry2");
    EXPECT_EQ(chosenPicture(), "store_pay_type_light_3.png");
    EXPECT_THAT(heard, ElementsAre());
    game.run(0.25f);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_FALSE(game.find("box"));

    // Both indices are out of range and must leave entry 2 chosen, without a report.
    control->setSelectedIndex(3);
    control->setSelectedIndex(-1);
    game.tap("head");
    game.run(0.25f);
    EXPECT_TRUE(game.find("entry0"));
    EXPECT_FALSE(game.find("entry2"));
    // Closing without a choice reports the present one again, and does so at once, with no time
    // run.
    control->CloseBoxNoAction();
    EXPECT_THAT(heard, ElementsAre(2, 2));
}

TEST_F(DropDown, ADragScrollsAndATouchElsewhereClosesWithoutAChoice) {
    ListSelectControl* control = open(6);
    const Vec2 start = game.get("entry2").worldBox().center();
    game.drag(start, start + Vec2(0, 25));
    EXPECT_GT(game.get<ListView>("entries").offset(), 0);
    EXPECT_TRUE(control->GetIsExpand());

    // Lies behind the control, so its -1 shows that the touch outside also reaches what is below.
    // The control then reports its unchanged choice, 0, once it has closed.
    game.add(create<Layout>(Size(100, 100)), {.z = -1})->setOnClick([this] { heard.push_back(-1); });
    game.tapAt({50, 50});
    game.run(0.25f);
    EXPECT_THAT(heard, ElementsAre(-1, 0));
}

TEST_F(Lists, ATabIsReportedOnlyWhenReleasedInside) {
    auto* tabs = game.add(create<RightTabView>());
    tabs->setItemsTitle({"One", "Two"});
    tabs->setLayoutCallback(listener);
    const auto lit = [&] {
        // A tab counts as lit only if child 11 is visible and child 10 is white; a tab with just
        // one of the two shows as '-'. There are three tabs although only two titles were set.
        std::string looks;
        for (const Node* tab : tabs->getItems())
            looks += tab->child(11)->isVisible() && tab->child(10)->color() == colors::white ? 'X' : '-';
        return looks;
    };
    EXPECT_EQ(lit(), "X--");
    game.tap(tabs->getItems()[2]);
    EXPECT_EQ(lit(), "--X");
    const Vec2 second = tabs->getItems()[1]->worldBox().center();
    // The press alone lights the tab, but the release 400 to the right keeps it from being
    // reported.
    game.drag(second, second + Vec2(400, 0));
    EXPECT_EQ(lit(), "-X-");
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Lists, ASheetCentresItsTextsAndStripesItsRowsWithoutAMissingImage) {
    auto* sheet = game.add(create<SheetView>(Size(600, 300), "no_such_sheet.png", "sheet_mark.png", "sheet_line.png",
                                             "sheet_item_back1.png", "sheet_item_back2.png"));
    // The rows have one, two and no cells, so they need not match the three titles. Three columns
    // in 600 are 200 wide, with their middles at 100, 300 and 500, and 60 of the 300 in height is
    // kept from the rows.
    sheet->setData(3, 60, 45, {"A", "B", "C"}, {{"a"}, {"b", "c"}, {}});

    std::vector<Vec2> titles;
    for (const Node* title : game.get("header").children())
        titles.push_back(title->position());
    EXPECT_THAT(titles, ElementsAre(Vec2(100, 22), Vec2(300, 22), Vec2(500, 22)));
    EXPECT_FLOAT_EQ(game.get("separator").position().x, 400);
    const auto& rows = game.get<ListView>("rows");
    EXPECT_FLOAT_EQ(rows.height(), 240);
    EXPECT_EQ(rows.item<Sprite>(1)->pictureName(), "sheet_item_back1.png");
    EXPECT_EQ(rows.item<Sprite>(2)->pictureName(), "sheet_item_back2.png");
}

} // namespace
