/*
 * Checks the pixels that the renderer leaves, for hand-built draw lists and for scenes of nodes,
 * and also how lists compare, how a capture is saved and which image data is refused. The test of
 * covers renders one list twice, within an area over an earlier frame and whole into a new target,
 * and wants equal pixels in that area. Positions count y upwards from the bottom, as the scene
 * does, and shownAt() turns them into the picture's rows. The drawing tests make a Stage before
 * they use the display or the textures.
 */
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/RenderTexture.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// A picture's row 0 is its top one: in a picture 100 high, y 98 is row 1.
Color shownAt(const Image& picture, int x, int y) {
    return picture.at(x, picture.height() - 1 - y);
}

/// Twelve pixels square: red, with the top four rows green.
Frame twoTone() {
    // The first 48 of the 144 pixels are the top four rows. The length of 4 is needed because the
    // colours contain null bytes.
    std::string pixels;
    for (int i = 0; i < 12 * 12; ++i)
        pixels += std::string(i < 4 * 12 ? "\0\xFF\0\xFF" : "\xFF\0\0\xFF", 4);
    return textures().put("two tone", *Image::fromPixels(12, 12, pixels));
}

/// Draws `list` over what `before` drew, only within `area`, and `list` whole afresh, and says where within the area
/// the two first differ.
std::optional<Vec2> drawnPartlyDiffers(const DrawList& before, const DrawList& list, const Rect& area) {
    Renderer& renderer = display().renderer();
    const Rect whole({}, list.size());
    // No call binds a target here: a new Framebuffer takes the drawing that follows. So the second
    // may be made only after both drawings into the first.
    const Framebuffer kept(static_cast<int>(whole.width), static_cast<int>(whole.height));
    renderer.draw(before, whole, colors::black, {&whole, 1});
    renderer.draw(list, whole, colors::black, {&area, 1});
    const Framebuffer afresh(static_cast<int>(whole.width), static_cast<int>(whole.height));
    renderer.draw(list, whole, colors::black, {&whole, 1});
    const Image partly = kept.read(), wholly = afresh.read();
    // Pixels outside the area are not compared, as there the first picture still shows the earlier
    // frame.
    for (auto y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); ++y)
        for (auto x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); ++x)
            if (shownAt(partly, x, y) != shownAt(wholly, x, y))
                return Vec2(x, y);
    return std::nullopt;
}

// Turns from the x axis towards the y axis about the origin, then moves the origin to `to`.
Transform turned(float degrees, Vec2 to) {
    const float turn = radians(degrees);
    return {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), to.x, to.y};
}

} // namespace

// Drawing within an area starts at the last quad that hides all of it, and clears the stencil only where masks are
// added. What only nearly hides the area must not be taken for a cover: red from the frame before would show.
TEST(Drawing, OnlyWhatHidesAWholeAreaSavesDrawingWhatIsUnderIt) {
    Stage stage;
    constexpr Size kList(200, 100);
    // Spans 50 to 90 across and 30 to 60 up; `around` reaches 10 further on every side.
    const Rect area(50, 30, 40, 30);
    const Rect around(40, 20, 60, 50);
    std::string pixels(2 * 2 * 4, '\xFF');
    // The fourth byte is the first pixel's alpha, so one pixel in four is transparent.
    pixels[3] = 0;
    const Frame holed = textures().put("holed", *Image::fromPixels(2, 2, pixels));
    const Frame solid = textures().put("solid", *Image::fromPixels(1, 1, "\x10\x80\x10\xFF"));
    // Transparent on the left third.
    std::string edgedPixels;
    for (int x = 0; x < 24; ++x)
        edgedPixels += x < 8 ? std::string(4, '\0') : std::string("\x20\x60\x20\xFF", 4);
    Texture* const edged = textures().put("edged", *Image::fromPixels(24, 1, edgedPixels));
    // A batch of its own, under each candidate.
    const Frame blue = textures().put("blue", *Image::fromPixels(1, 1, std::string("\0\0\xFF\xFF", 4)));

    const struct {
        const char* name;
        std::function<void(DrawList&)> cover;
    } cases[] = {
        {"an opaque fill",
         [&](DrawList& list) {
             list.fill({{}, colors::white}, around);
         }},
        {"an opaque picture",
         [&](DrawList& list) {
             list.picture({{}, colors::white}, solid, around);
         }},
        {"a fill that misses the first column's centres",
         [&](DrawList& list) {
             // Column 50 has its centre at 50.5, just left of where this fill begins.
             list.fill({{}, colors::white}, {50.6f, 20, 50, 50});
         }},
        {"a fill that is nearly opaque",
         [&](DrawList& list) {
             list.fill({{}, Color(255, 255, 255, 254)}, around);
         }},
        {"a picture with a transparent pixel",
         [&](DrawList& list) {
             list.picture({{}, colors::white}, holed, around);
         }},
        {"the opaque part of a picture",
         [&](DrawList& list) {
             // Columns 12 to 23 are opaque, and so is column 11 beside them, which smoothing may
             // read.
             list.picture({{}, colors::white}, {edged, {12, 0, 12, 1}}, around);
         }},
        {"a picture that is transparent only beside the area",
         [&](DrawList& list) {
             // Each of the 24 columns is 4 wide, so the transparent third ends at 46 and its
             // smoothing at 48, before the area begins at 50.
             list.picture({{}, colors::white}, edged, {14, 20, 96, 50});
         }},
        {"a mirrored picture, transparent under the area's right",
         [&](DrawList& list) {
             // The negative width runs from 110 down to 14, which puts the transparent third at 78
             // to 110, over the area's last 12 columns.
             list.picture({{}, colors::white}, edged, {110, 20, -96, 50});
         }},
        {"a picture turned a quarter, transparent under the area's bottom",
         [&](DrawList& list) {
             // The quarter turn sends x to 55 + x upwards, so the transparent third, from -48 to
             // -16, lands at 7 to 39 and leaves the area's lowest rows uncovered.
             list.picture({Transform{0, 1, -1, 0, 50, 55}, colors::white}, edged, {-48, -40, 96, 80});
         }},
        {"an opaque part that smoothing blends with the transparent pixel beside it",
         [&](DrawList& list) {
             // Sixteen columns over 40 pixels: the first pixel's centre reads at 8.2, short of
             // column 8's centre at 8.5, so the transparent column 7 is blended in.
             list.picture({{}, colors::white}, {edged, {8, 0, 16, 1}}, area);
         }},
        {"a thin bar whose corners span the area",
         [&](DrawList& list) {
             // The box around the turned bar is about 107 by 65 and holds the whole area, though
             // the bar itself is only 6 thick.
             list.fill({turned(30, area.center()), colors::white}, {-60, -3, 120, 6});
         }},
        {"a fill within a mask",
         [&](DrawList& list) {
             list.pushEllipseClip({}, area);
             list.fill({{}, colors::white}, around);
             list.popEllipseClip({}, area);
         }},
        {"a fill within a clip that leaves part out",
         [&](DrawList& list) {
             // Clipping begins at 60, so columns 50 to 59 of the area stay uncovered.
             list.pushClip({60, 0, 200, 100});
             list.fill({{}, colors::white}, around);
             list.popClip();
         }},
        {"an opaque fill under a mask that moved",
         [&](DrawList& list) {
             list.fill({{}, colors::white}, around);
             // Overlaps the earlier frame's mask without matching it; stencil left over from that
             // one would let yellow through outside this ellipse.
             list.pushEllipseClip({}, {60, 35, 20, 20});
             list.fill({{}, colors::yellow}, around);
             list.popEllipseClip({}, {60, 35, 20, 20});
         }},
    };
    for (const auto& [name, cover] : cases) {
        SCOPED_TRACE(name);
        DrawList before, list;
        before.reset(kList, 1);
        before.fill({{}, colors::red}, {{}, kList});
        // The mask stays in the stencil of the frame before, where nothing needed it removed.
        before.pushEllipseClip({}, {50, 30, 25, 25});
        before.fill({{}, colors::red}, around);
        before.popEllipseClip({}, {50, 30, 25, 25});
        list.reset(kList, 1);
        list.picture({{}, colors::white}, blue, {{}, kList});
        cover(list);
        // Lies inside the area and on top, so there is still something to draw after the cover.
        list.fill({{}, colors::green}, {70, 40, 6, 6});
        EXPECT_EQ(drawnPartlyDiffers(before, list, area), std::nullopt);
    }
}

TEST(Drawing, ANestedMaskIsRemovedWhereTheOuterOneIsReadAgain) {
    Stage stage;
    DrawList list;
    list.reset({200, 100}, 1);
    list.pushEllipseClip({}, {0, 0, 100, 100});
    list.pushEllipseClip({}, {30, 30, 40, 40});
    list.fill({{}, colors::green}, {0, 0, 100, 100});
    // Has to bring the inner ellipse back to the outer mask's level; otherwise the yellow fill
    // would skip it and 45, 50 would stay green. The yellow ends at 50, so 55, 50 keeps its green.
    list.popEllipseClip({}, {30, 30, 40, 40});
    list.fill({{}, colors::yellow}, {0, 0, 50, 100});
    list.popEllipseClip({}, {0, 0, 100, 100});
    const Image picture = display().renderer().drawToImage(list, colors::black);
    EXPECT_EQ(shownAt(picture, 45, 50), colors::yellow) << "within both, the outer mask's own fill";
    EXPECT_EQ(shownAt(picture, 55, 50), colors::green);
    EXPECT_EQ(shownAt(picture, 5, 5), colors::black) << "outside both";
}

TEST(Drawing, ClipsFadesAndSlicesLandOnTheRightPixels) {
    Stage stage;
    for (const Clip clip : {Clip::Rectangle, Clip::Ellipse}) {
        Node* window = stage.add(create<Node>(), {.at = {clip == Clip::Ellipse ? 200 : 0, 0}, .size = {100, 100}});
        window->setClip(clip);
        window->add(create<ColorLayer>(colors::white));
    }
    Node* faded = stage.add(create<Node>(), {.at = {400, 0}});
    // White at 51 of 255 over black gives a grey of 51, which shows that the parent's opacity
    // reaches its child.
    faded->setOpacity(51);
    faded->add(create<ColorLayer>(colors::white, Size(50, 50)));
    // Slices keep the picture's green edge 4 high, so y 98 is green and y 70 red. Plain
    // stretching, as for the progress below, would make the whole top third green, from about 67
    // up.
    stage.add(create<NineSlice>(twoTone()), {.at = {550, 50}, .size = {100, 100}});
    stage.add(create<Progress>(twoTone()), {.at = {750, 50}, .size = {100, 100}})->setPercent(50);

    const Image picture = stage.picture();
    const struct {
        int x, y;
        Color color;
    } points[] = {{99, 99, colors::white}, {100, 50, colors::black}, {250, 95, colors::white}, {205, 95, colors::black},
                  {420, 20, {51, 51, 51}}, {550, 98, colors::green}, {550, 70, colors::red},   {775, 90, colors::green},
                  {775, 20, colors::red},  {725, 20, colors::black}};
    for (const auto& [x, y, color] : points)
        EXPECT_EQ(shownAt(picture, x, y), color) << x << ", " << y;
}

TEST(Drawing, AStillFrameEqualsTheLastOne) {
    Stage stage;
    auto* sprite = stage.add(create<Sprite>("gallery/chip.png"), {.at = {50, 50}});
    DrawList before, after;
    director().render(before);
    stage.step();
    director().render(after);
    EXPECT_TRUE(after.looksLike(before));
    // A single step of opacity already counts as a different frame.
    sprite->setOpacity(254);
    director().render(after);
    EXPECT_FALSE(after.looksLike(before));
}

TEST(Drawing, ACaptureIsSavedAtTheWindowsDensity) {
    Stage stage({2272, 1280});
    EXPECT_EQ(create<Sprite>("gallery/chip.png")->size(), Size(76, 76));
    auto* still = create<RenderTexture>(Size(30, 20));
    // Twice the usual pixels make each point two pixels wide: the picture of 30 by 20 is saved 60
    // wide, and the layer of 10 by 10 fills pixels 0 to 19.
    still->capture(*create<ColorLayer>(colors::red, Size(10, 10)));
    const TemporaryFolder folder;
    ASSERT_TRUE(still->save(folder.path() / "still.png"));
    // /dev/null is no folder, so no file can be made beneath it.
    EXPECT_FALSE(still->save("/dev/null/still.png"));

    const Image saved = *Image::decode(*readFile(folder.path() / "still.png"));
    EXPECT_EQ(saved.width(), 60);
    EXPECT_EQ(shownAt(saved, 19, 19), colors::red);
    EXPECT_EQ(shownAt(saved, 20, 19).a, 0);
}

TEST(Image, RefusesWhatIsTooLargeOrTooShort) {
    EXPECT_TRUE(Image::decode(Image(3, 2).encodeJpeg()));
    EXPECT_FALSE(Image::decode(Image(Image::kLongestSide + 1, 1).encodePng()));
    EXPECT_FALSE(Image::decode(Image(1, Image::kLongestSide + 1).encodeJpeg()));
    EXPECT_FALSE(Image::decode("GIF89a"));
    // Four pixels of 4 bytes need 16.
    EXPECT_FALSE(Image::fromPixels(2, 2, std::string(15, 'x')));
    // The product of the two sides is 1, so the 4 bytes would pass a check of the length alone;
    // the signs have to be checked as well.
    EXPECT_FALSE(Image::fromPixels(-1, -1, "xxxx"));
}
