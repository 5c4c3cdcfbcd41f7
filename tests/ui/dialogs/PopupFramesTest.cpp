/*
 * Compares the frame built around a popup, piece by piece, with a list worked out from the popup's
 * width and height. Each sprite is turned into one line of text, so a mismatch can be read
 * directly in the test output, and the order of the pieces doesn't matter. The foliage common to
 * both frames is computed apart and joined to the pieces peculiar to a frame. The popups are
 * measured straight after creation without being shown, so their layout must be complete by then.
 */
#include "engine/scene/NineSlice.h"
#include "support/Harness.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

/// A piece of a popup's frame as it stands in the container: its picture, its middle, whether it is mirrored, its
/// turn, its size if it stretches, and the depth of the container's child that holds it.
std::string described(const Node& container, const Sprite& piece) {
    // Climbs to the container's direct child. The piece must lie below the container, or the climb
    // would run past the root to a null parent.
    const Node* holder = &piece;
    while (holder->parent() != &container)
        holder = holder->parent();
    const Vec2 middle = container.toLocal(piece.toWorld(piece.size().center()));
    const auto inContainer = [&](Vec2 point) { return container.toLocal(piece.toWorld(point)); };
    // The two edges are measured in the container, so a flip on any node in between counts too,
    // not just the piece's own. Unturned, a piece 10 by 20 gives (10,0) and (0,20), a product of
    // 200; flipped sideways, the first becomes (-10,0) and the product -200.
    const Vec2 across = inContainer({piece.width(), 0}) - inContainer({});
    const Vec2 up = inContainer({0, piece.height()}) - inContainer({});
    // Turning keeps the sense of the corners; a mirror reverses it.
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    // The g format drops trailing zeros and keeps six significant digits, so 380.0 prints as 380
    // and tiny rounding errors vanish. The expected texts must use the same format to match.
    std::string text = fmt::format("{} at {:g},{:g}", piece.pictureName(), middle.x, middle.y);
    if (mirrored)
        text += " mirrored";
    if (piece.rotation() != 0)
        text += fmt::format(" turned {:g}", piece.rotation());
    if (dynamic_cast<const NineSlice*>(&piece))
        text += fmt::format(" {:g}x{:g}", piece.width(), piece.height());
    return text + fmt::format(" z{}", holder->z());
}

/// Every picture of the popup but those on its close button.
std::vector<std::string> frameOf(CommonPopupDlgBase& popup) {
    std::vector<std::string> pieces;
    popup.container->forEachInTree([&](Node& node) {
        const auto* piece = dynamic_cast<const Sprite*>(&node);
        if (piece && !piece->pictureName().empty() && !node.isBelow(popup.closeButton))
            pieces.push_back(described(*popup.container, *piece));
    });
    return pieces;
}

/// The leaves and vines over the top edge of a popup that is W wide and H high.
std::vector<std::string> foliage(float w, float h) {
    // Pieces on the left have a fixed x and those on the right count back from w, so both groups
    // stay at their corners when the popup widens. For 760 by 513 the last leaf stands at 766,453,
    // which is 6 beyond the right edge.
    return {fmt::format("shuye1.png at 5,{:g} z1", h),
            fmt::format("tengtiao1.png at 60,{:g} z1", h),
            fmt::format("shuye2.png at 45,{:g} z1", h),
            fmt::format("tengtiao2.png at 0,{:g} z1", h - 25),
            fmt::format("shuye1.png at {:g},{:g} turned 45 z1", w - 90, h),
            fmt::format("tengtiao3.png at {:g},{:g} z1", w - 90, h + 3),
            fmt::format("shuye2.png at {:g},{:g} z1", w - 75, h),
            fmt::format("shuye1.png at {:g},{:g} turned 145 z1", w + 6, h - 60)};
}

// Takes the first list by value, so it can be extended and handed back without touching the
// caller's.
std::vector<std::string> operator+(std::vector<std::string> one, const std::vector<std::string>& other) {
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

struct PopupFrames : testing::Test {
    Harness game;
};

TEST_F(PopupFrames, TheBoardFrameStandsOnItsEndsAroundAnInnerPanel) {
    constexpr float w = 760, h = 513;
    auto* popup = create<CommonPopupDlgBase>(POPUP_TYPE::Plain, Size(w, h), POPUP_TITLE_TYPE::None);
    // Read from the picture, so that the expected position follows the artwork: an end piece
    // touches the border when its middle is half its width away from it.
    const float end = picture("mukuang5.png").size().width;

    EXPECT_EQ(popup->container->size(), Size(w, h));
    EXPECT_EQ(popup->contentSize, Size(733, 478));
    EXPECT_EQ(popup->titleSize, Size(w, h));
    // The margins aren't even: 13 on the left and 14 on the right (760 - 13 - 733), 17 below and
    // 18 above (513 - 17 - 478).
    EXPECT_EQ(popup->contentLayer->boundingBox(), Rect(13, 17, 733, 478));
    EXPECT_THAT(frameOf(*popup),
                testing::UnorderedElementsAreArray(
                    foliage(w, h) +
                    std::vector{fmt::format("mukuang5-1.png at {:g},{:g} {:g}x{:g} z1", w / 2, h / 2, w - 25, h),
                                fmt::format("mukuang5.png at {:g},{:g} z1", end / 2, h / 2),
                                fmt::format("mukuang5.png at {:g},{:g} mirrored z1", w - end / 2, h / 2),
                                fmt::format("mukuang4-neikuang.png at {:g},{:g} 733x478 z1", w / 2, h / 2)}));
}

TEST_F(PopupFrames, TheTallTitleBarMeetsInTheMiddleOverSidesThatCoverTheContent) {
    constexpr float w = 883, h = 574;
    auto* popup = create<CommonPopupDlgBase>(POPUP_TYPE::TallTitleBar, Size(w, h), POPUP_TITLE_TYPE::HangingTall);
    const float side = picture("mukuang3.png").size().width;
    // The bar is one picture used twice, the second time mirrored. Each half has its middle half a
    // picture's width from w / 2, so the two meet there without a gap.
    const Size bar = picture("mukuang3-2.png").size();

    EXPECT_EQ(popup->container->size(), Size(w, h));
    EXPECT_EQ(popup->contentSize, Size(857, 452));
    EXPECT_EQ(popup->titleSize, Size(880, 104));
    EXPECT_EQ(popup->contentLayer->boundingBox(), Rect(13, 17, 857, 452));
    // The title hangs 5 below the upper edge: its bottom is at 574 - 5 - 104 = 465 and its top at
    // 569.
    EXPECT_EQ(popup->titleNode->boundingBox(), Rect(w / 2 - 440, h - 5 - 104, 880, 104));
    // The inner panel's middle is at 287 - 43 = 244, so with a height of 454 it reaches from 17 to
    // 471. Its lower edge is thus level with that of the content, which ends at 469.
    EXPECT_THAT(
        frameOf(*popup),
        testing::UnorderedElementsAreArray(
            foliage(w, h) +
            std::vector{
                fmt::format("mukuang3.png at {:g},{:g} z32", side / 2, h / 2),
                fmt::format("mukuang3.png at {:g},{:g} mirrored z32", w - side / 2, h / 2),
                fmt::format("mukuang3-2.png at {:g},{:g} z1", w / 2 - bar.width / 2, h - bar.height / 2),
                fmt::format("mukuang3-2.png at {:g},{:g} mirrored z1", w / 2 + bar.width / 2, h - bar.height / 2),
                fmt::format("mukuang3-3.png at {:g},9 840x18 z1", w / 2),
                fmt::format("mukuang1-neikuang.png at {:g},{:g} 883x454 z1", w / 2, h / 2 - 43)}));
    // The sides lie over the content, and the top layer and the close button over them.
    EXPECT_LT(popup->contentLayer->z(), 32);
    EXPECT_GT(popup->topLayer->z(), 32);
    EXPECT_GT(popup->closeButton->z(), 32);
}

} // namespace
