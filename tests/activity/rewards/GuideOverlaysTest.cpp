/*
 * Checks the masks that dim the screen around a lit window, and the guide overlays that add texts
 * and arrows to them. Geometry is tested by collecting a mask's visible layouts as rectangles, and
 * touch handling by tapping at points with click-counting widgets underneath. Targets have to be
 * added before the mask, so that it lies over them and decides which taps get through.
 */
#include "activity/rewards/MaskLayerRegAward.h"
#include "activity/rewards/RookieHelperLayer1.h"
#include "activity/rewards/RookieHelperLayer2.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "app/Tr.h"
#include "engine/render/Display.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::UnorderedElementsAreArray;

namespace {

struct GuideOverlays : testing::Test, Harness {
    GuideOverlays() {
        showFelt();
        screen = visibleSize();
    }

    /// The dimmed parts of a mask that show, in its points.
    static std::vector<Rect> dimmed(const Node& mask) {
        // Takes visible direct children that are layouts. Position and size make a rectangle, so a
        // part hidden for lack of area doesn't appear in the list.
        std::vector<Rect> parts;
        for (const Node* child : mask.children())
            if (dynamic_cast<const Layout*>(child) && child->isVisible())
                parts.emplace_back(child->position(), child->size());
        return parts;
    }

    /// A widget that counts its clicks, under whatever comes later.
    Widget* target(const Rect& rect) {
        auto* widget = add(create<Widget>(), {.at = rect.center(), .size = rect.size()});
        widget->setTouchEnabled(true);
        widget->setOnClick([this] { ++clicks; });
        return widget;
    }

    // Counts visible direct children only. The dynamic_cast also accepts classes derived from T.
    template <class T>
    int count(const Node& parent) const {
        return static_cast<int>(std::ranges::count_if(
            parent.children(), [](const Node* child) { return dynamic_cast<const T*>(child) && child->isVisible(); }));
    }

    Size screen;
    int clicks = 0;
};

} // namespace

TEST_F(GuideOverlays, TheMaskCoversAllButItsWindow) {
    struct Case {
        Rect window;
        std::vector<Rect> parts;
    };
    const float w = screen.width;
    const float h = screen.height;
    // The first window spans x 100 to 400 and y 200 to 300, which leaves two full-width strips and
    // a piece at each side. A window that touches an edge loses the part there. With no height
    // there are no side pieces, and the two strips meet at y 200 and cover the whole screen.
    const std::vector<Case> cases = {
        {{100, 200, 300, 100}, {{0, 300, w, h - 300}, {0, 0, w, 200}, {0, 200, 100, 100}, {400, 200, w - 400, 100}}},
        {{100, h - 100, 300, 100}, {{0, 0, w, h - 100}, {0, h - 100, 100, 100}, {400, h - 100, w - 400, 100}}},
        {{0, 200, 300, 100}, {{0, 300, w, h - 300}, {0, 0, w, 200}, {300, 200, w - 300, 100}}},
        {{100, 200, 300, 0}, {{0, 200, w, h - 200}, {0, 0, w, 200}}},
    };
    // One mask serves all the cases, so a part hidden for one window has to come back for the
    // next: the second case drops the strip from y 300 that the third needs again.
    auto* mask = add(create<MaskLayer>());
    for (const Case& c : cases) {
        mask->setWindowRect(c.window);
        EXPECT_EQ(mask->getWindowRect(), c.window);
        EXPECT_THAT(dimmed(*mask), UnorderedElementsAreArray(c.parts)) << c.window.x << "," << c.window.y;
    }
}

TEST_F(GuideOverlays, OnlyTheWindowLetsTouchesThrough) {
    target({100, 200, 300, 100});
    target({600, 200, 100, 100});
    // The window matches the first target exactly; the second lies under the dimmed part, so one
    // of the two taps counts.
    add(create<MaskLayer>())->setWindowRect({100, 200, 300, 100});
    tapAt({250, 250});
    tapAt({650, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideOverlays, TheTwoWindowMaskGoesAtATouchUnlessToldToStay) {
    target({100, 200, 100, 100});
    auto* mask = add(create<MaskLayerRegAward>());
    // The second window's own y of 150 and height of 300 give way to the first's 200 and 100. The
    // windows span x 100 to 200 and 300 to 400, so the gap is 100 wide and the joint rectangle
    // 300.
    mask->setWindowRect({100, 200, 100, 100}, {300, 150, 100, 300});
    EXPECT_THAT(dimmed(*mask), testing::Contains(Rect(200, 200, 100, 100))) << "the gap between the windows";
    EXPECT_EQ(mask->getWindowRect(), Rect(100, 200, 300, 100)) << "both windows take the first one's height";

    // While the mask stays, a tap on the dimmed part does nothing and one inside the window
    // reaches the target.
    mask->setTouchDisappearEnabled(false);
    tapAt({800, 500});
    tapAt({150, 250});
    EXPECT_EQ(mask->parent(), runningScene()) << "a staying mask keeps its place";
    EXPECT_EQ(clicks, 1);

    // Switched on twice in a row, it must still go at a single touch.
    mask->setTouchDisappearEnabled(true);
    mask->setTouchDisappearEnabled(true);
    tapAt({150, 250});
    // Runs a frame before looking for the mask. Its pointer isn't used from here on.
    step();
    EXPECT_EQ(clicks, 1) << "a mask that goes at a touch takes that touch";
    EXPECT_FALSE(topmost<MaskLayerRegAward>());
}

TEST_F(GuideOverlays, TheLobbyGuideDimsAllUntilItIsShownWhereToTap) {
    auto* layer = add(create<RookieHelperLayer2>());
    step();
    // Until a spot is given, one sheet reaches from minus two to plus two screens in both
    // directions, with no sprites or text.
    EXPECT_THAT(dimmed(*layer),
                testing::Contains(Rect(-2 * screen.width, -2 * screen.height, 4 * screen.width, 4 * screen.height)));
    EXPECT_EQ(count<Sprite>(*layer), 0);
    EXPECT_FALSE(showsText(tr("rookie_award.color_layer_1_tips")));

    layer->setLayerHighLightRect({500, 100, 120, 80});
    // The window is the given rectangle drawn in by 5 on each side: 500 becomes 505, and a width
    // of 120 becomes 110.
    EXPECT_EQ(layer->getWindowRect(), Rect(505, 105, 110, 70));
    EXPECT_TRUE(showsText(tr("rookie_award.color_layer_1_tips")));
    EXPECT_EQ(count<Sprite>(*layer), 3) << "frame, arrow and the text's frame";
}

TEST_F(GuideOverlays, TheFirstGuidePointsIntoItsWindowFromAbove) {
    auto* layer = add(create<RookieHelperLayer1>(Rect(300, 100, 400, 120)));
    step();
    // This guide keeps the rectangle it was given, without the lobby guide's inset.
    EXPECT_EQ(layer->getWindowRect(), Rect(300, 100, 400, 120));
    EXPECT_TRUE(showsText(tr("rookie_award.color_layer_1_tips")));
}

TEST_F(GuideOverlays, TheAwardsOverlayLightsWhatItIsGivenAndEndsAtAnyTouch) {
    // An empty second rectangle adds no layout; a real one makes two.
    for (const Rect& second : {Rect(), Rect(600, 300, 100, 100)}) {
        int called = 0;
        auto* overlay = add(create<RookieHelperLayer3>(Rect(200, 300, 100, 100), second, Size(900, 500)));
        // Captures a local of this turn, so the overlay must be gone before the turn ends, as the
        // last check makes sure.
        overlay->m_callback = [&] { ++called; };
        step();
        EXPECT_EQ(count<Layout>(*overlay), second.size() == Size() ? 1 : 2);
        EXPECT_TRUE(showsText(tr("rookie_award.rookie_touch_tips")));
        // The point lies inside the first lit area: even a touch there ends the overlay, and the
        // callback runs once.
        tapAt({250, 350});
        step();
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(topmost<RookieHelperLayer3>());
    }
}
