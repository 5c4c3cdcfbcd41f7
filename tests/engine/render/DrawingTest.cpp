#include "engine/render/Display.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/RenderTexture.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Color shownAt(const Image& picture, int x, int y) {
    return picture.at(x, picture.height() - 1 - y);
}

/// Twelve pixels square: red, with the top four rows green.
Frame twoTone() {
    std::string pixels;
    for (int i = 0; i < 12 * 12; ++i)
        pixels += std::string(i < 4 * 12 ? "\0\xFF\0\xFF" : "\xFF\0\0\xFF", 4);
    return textures().put("two tone", *Image::fromPixels(12, 12, pixels));
}

} // namespace

TEST(Drawing, ClipsFadesAndSlicesLandOnTheRightPixels) {
    Stage stage;
    for (const Clip clip : {Clip::Rectangle, Clip::Ellipse}) {
        Node* window = stage.add(create<Node>(), {.at = {clip == Clip::Ellipse ? 200 : 0, 0}, .size = {100, 100}});
        window->setClip(clip);
        window->add(create<ColorLayer>(colors::white));
    }
    Node* faded = stage.add(create<Node>(), {.at = {400, 0}});
    faded->setOpacity(51);
    faded->add(create<ColorLayer>(colors::white, Size(50, 50)));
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
    sprite->setOpacity(254);
    director().render(after);
    EXPECT_FALSE(after.looksLike(before));
}

TEST(Drawing, ACaptureIsSavedAtTheWindowsDensity) {
    Stage stage({2272, 1280});
    EXPECT_EQ(create<Sprite>("gallery/chip.png")->size(), Size(76, 76));
    auto* still = create<RenderTexture>(Size(30, 20));
    still->capture(*create<ColorLayer>(colors::red, Size(10, 10)));
    const TemporaryFolder folder;
    ASSERT_TRUE(still->save(folder.path() / "still.png"));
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
    EXPECT_FALSE(Image::fromPixels(2, 2, std::string(15, 'x')));
    EXPECT_FALSE(Image::fromPixels(-1, -1, "xxxx"));
}
