/*
 * Puts small widgets on an empty scene, touches them or lets game time pass, then checks their
 * looks and callbacks. The tests share one fixture, whose recorder appends reported values to a
 * list, so both the order and the number of callbacks can be compared. Timed widgets are read
 * part-way as well as at the end, which makes the lengths of the runs part of what is tested.
 */
#include "engine/audio/Audio.h"
#include "support/Harness.h"
#include "ui/widgets/ActionHelp.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/LoopPageView.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/MenuItemSpriteEx.h"
#include "ui/widgets/NumberRollerView.h"
#include "ui/widgets/Scale9SpriteScaleTo.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kSpot{500, 300};
constexpr Vec2 kElsewhere{50, 50};

struct Kit : testing::Test {
    Kit() { game.showEmptyScene(); }

    std::function<void(int)> recorder() {
        return [this](int value) { heard.push_back(value); };
    }

    static Sprite* makeFace() { return create<Sprite>("gallery/check_box.png"); }

    // Declared before game, so it is destroyed after it: a recorder callback still held by a
    // widget never outlives the list it writes to.
    std::vector<int> heard;
    Harness game;
};

TEST_F(Kit, ButtonsSoundOnThePressAndCallBackOnAReleaseInside) {
    int clicks = 0;
    ButtonEx* button = game.add(makeButton("OK", {.size = {160, 64}}, [&] { ++clicks; }), {.at = kSpot});
    auto* item = game.add(create<MenuItemSpriteEx>(makeFace(), makeFace(), [&] { ++clicks; }), {.at = {800, 300}});
    game.drag(button->position(), kElsewhere);
    game.drag(item->position(), kElsewhere);
    EXPECT_EQ(clicks, 0);

    // The drags come before the sounds are switched off, so they alone account for the two effects
    // expected below. A press sounds even if the release outside cancels the click; the two taps
    // then click in silence.
    button->setAudioFile("");
    item->setSelectedAudioEffectEnable(false);
    game.tap(button);
    game.tap(item);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(audio().playedEffects(), ElementsAre("audio/oper_button_clicked.ogg", "audio/oper_button_clicked.ogg"));
}

TEST_F(Kit, ACheckBoxTogglesAndKeepsItsLookThroughACancelledPress) {
    Sprite* mark = makeFace();
    Sprite* pressedMark = makeFace();
    auto* box = game.add(
        create<CheckBoxButton>(
            makeFace(), makeFace(), mark, pressedMark, [&] { heard.push_back(1); }, [&] { heard.push_back(0); }),
        {.at = kSpot});
    game.tap(box);
    // The box is on by now. A press released outside must bring back the checked look and report
    // nothing, which is why heard ends as 1, 0 with no third value.
    game.drag(kSpot, kElsewhere);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(pressedMark->isVisible() || box->normalImage()->isVisible());
    game.tap(box);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(Kit, TheCountdownRingPassesThroughItsColoursWhereverItStarts) {
    const std::pair<float, Color> moments[] = {
        {5.5f, colors::green}, {9.5f, colors::yellow}, {13.5f, {255, 127, 0}}, {15.5f, colors::red}};
    // time is a copy that moves along with the ring. Started at 7, the ring skips the moment 5.5,
    // then runs 2.5 s to 9.5, 4 s to 13.5 and 2 s to 15.5. The moments must stay in ascending
    // order for this. At 9.5 of 16 the ring has 100 - 59.4 = 40.6 percent left.
    for (float time : {0.f, 7.f, 15.f}) {
        auto* ring = game.add(create<Progress>("gallery/ring.png"));
        ring->run(ActionHelp::makeProgressAction(ring, 16, time));
        for (const auto& [moment, color] : moments) {
            if (moment < time)
                continue;
            game.run(moment - std::exchange(time, moment));
            EXPECT_EQ(ring->color(), color) << moment;
            EXPECT_NEAR(ring->percent(), 100 - moment / 16 * 100, 0.5);
        }
    }
}

TEST_F(Kit, ATabCallsBackWhenTheHighlightArrivesAndOnlyTheLastTouchCounts) {
    CommonTabControl* bar = game.add(makeTabBar({"One", "Two", "Three"}, 580, recorder()), {.at = kSpot});
    // Three tabs have the indices 0 to 2, so 3 selects nothing and must not turn up in heard.
    bar->setSelectedTab(3);
    game.tap("tab2");
    game.run(0.1f);
    EXPECT_THAT(heard, IsEmpty());
    game.run(0.15f);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(game.get<Label>("tab2/TITLE_NODE_IS_LABEL").fontSize(), 28);
    EXPECT_EQ(game.get<Label>("tab0/TITLE_NODE_IS_LABEL").fontSize(), 24);

    bar->setEnable(2, false);
    // The touches follow each other without a wait: tab1 replaces tab0 before the highlight
    // arrives, and the disabled tab2 does not replace tab1. Only 1 is added.
    for (const char* tab : {"tab0", "tab1", "tab2"})
        game.tap(tab);
    game.run(0.5f);
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST_F(Kit, ABarOnAGivenFrameGrowsForItsTitlesAndWithoutAHighlightAnswersAtOnce) {
    Label* wide = makeLabel("A rather long title", 24);
    // Both tabs get the width of the widest title plus 8. The inner rectangle leaves 2 of the 104
    // wide frame free on either side, hence the 4 added to the bar's width.
    const float tabWidth = wide->width() + 8;
    auto* bar = game.add(create<CommonTabControl>(nullptr, makeRowStripe(0, {104, 56}), Rect(2, 2, 100, 52),
                                                  CommonTabControl::Titles{makeLabel("A", 24), wide}, recorder()));
    EXPECT_FLOAT_EQ(bar->width(), 2 * tabWidth + 4);
    // No time is run before the check, as there is no highlight to wait for.
    game.tap("tab1");
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(makeTabBar({}, 400, {}));
}

TEST_F(Kit, LoopingPagesComeRoundInEveryDirectionUntilTheyAreReplaced) {
    using enum LoopPageView::Direction;
    // entry is where a coming page starts, measured from the resting place: one page height or
    // width away, on the side opposite to the movement.
    for (const auto& [direction, entry] :
         {std::pair{Up, Vec2(0, -50)}, {Down, {0, 50}}, {Left, {200, 0}}, {Right, {-200, 0}}}) {
        heard.clear();
        auto* view = game.add(create<LoopPageView>(Size(200, 50), direction), {.at = kSpot, .anchor = anchor::center});
        view->setPages({makeFace(), makeFace(), makeFace()});
        view->setMoveBeginCallback(
            [from = kSpot + entry](Node* page, int) { EXPECT_LT((page->worldPosition() - from).length(), 0.01); });
        view->setMoveEndCallback([this](Node* page, int index) {
            EXPECT_LT((page->worldPosition() - kSpot).length(), 0.01);
            heard.push_back(index);
        });
        view->startRun();
        game.run(8.05f);
        // Three turns have ended after 8.05 s. Replacing the pages during the run must stop the
        // old round, and a single page has nowhere to turn, so 3 s more add nothing to heard.
        view->setPages({makeFace()});
        view->startRun();
        game.run(3);
        EXPECT_THAT(heard, ElementsAre(1, 2, 0));
        EXPECT_EQ(view->getCurPage()->worldPosition(), kSpot);
    }
}

TEST_F(Kit, ANineSliceChangesSizeEvenly) {
    Node* frame = game.add(makeRowStripe(0, {312, 128}));
    frame->run(Scale9SpriteScaleTo::create(0.3f, 456, 296));
    // Half of the 0.3 s: 312 to 456 is at 384, and 128 to 296 at 212.
    game.step(0.15f);
    EXPECT_NEAR(frame->width(), 384, 0.1);
    EXPECT_NEAR(frame->height(), 212, 0.1);
}

std::string digitsOf(const NumberRollerView& roller) {
    std::string digits;
    // std::size counts the literal's closing zero, so the index is 18: past the 17 letters of the
    // prefix and one separator. The last visible sign is no digit and is cut off below.
    for (const Node* sign : roller.children())
        if (sign->isVisible())
            digits += static_cast<const Sprite*>(sign)->pictureName().at(std::size("room_check_roller"));
    return digits.substr(0, digits.size() - 1);
}

TEST_F(Kit, TheNumberRollerEndsOnItsTargetOrStaysAtItsStart) {
    auto* roller = game.add(create<NumberRollerView>(99));
    // The arguments are duration, target and start. Half-way from 8 to 13 is 10.5, shown as 10.
    roller->show(1, 13, 8);
    game.run(0.5f);
    EXPECT_EQ(digitsOf(*roller), "10");

    // A target equal to or below the start leaves the start standing, and 105 stops at the 99
    // given to the constructor.
    const std::tuple<int, int, const char*> cases[] = {
        {8, 13, "13"}, {7, 7, "7"}, {9, 3, "9"}, {98, 105, "99"}, {0, 90, "90"}};
    for (const auto& [start, target, last] : cases) {
        roller->show(0.6f, target, start);
        game.run(0.7f);
        EXPECT_EQ(digitsOf(*roller), last);
    }
}

} // namespace
