/*
 * Touches switches, buttons, sliders and pages at measured points, and feeds progress bars and
 * scroll indicators with values inside and outside their range. The expected numbers are mostly
 * positions and sizes of child nodes found by name, so those names and the pictures' sizes are
 * part of what the tests rely on. The tests share only a harness with an empty scene and a helper
 * that centres a widget on the screen.
 */
#include "engine/render/Display.h"
#include "engine/render/Pictures.h"
#include "engine/storage/Files.h"
#include "support/Harness.h"
#include "ui/widgets/CommonEnlargedBtn.h"
#include "ui/widgets/PageViewSensitive.h"
#include "ui/widgets/RenderTextureEx.h"
#include "ui/widgets/ScrollviewSliders.h"
#include "ui/widgets/SliderBarScrollView.h"
#include "ui/widgets/SliderControl.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/UserLevelProgressSprite.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Controls : testing::Test {
    Controls() { game.showEmptyScene(); }

    // With the anchor in its middle, a node's worldPosition() is its centre, so the tests can
    // touch it there or measure from it.
    template <class T>
    T* addCentred(T* node) {
        return game.add(node, {.at = visibleSize().center(), .anchor = anchor::center});
    }

    Harness game;
};

TEST_F(Controls, ASwitchHasFlippedWhenItsHandlerRunsAndItsKnobFollows) {
    auto* toggle = addCentred(create<Switch>("setting_switch_mask.png", "setting_switch_thumb.png"));
    std::vector<bool> states;
    toggle->setOnClick([&] { states.push_back(toggle->isOn()); });
    // The switch starts out on, so three taps report off, on, off. The handler reads isOn() itself
    // and would see the opposite values if it ran before the flip. Off puts the knob's centre at a
    // quarter of the width.
    for (int i = 0; i < 3; ++i)
        game.tap(toggle);
    game.run(0.25f);
    EXPECT_THAT(states, ElementsAre(false, true, false));
    EXPECT_NEAR(game.get("knob").position().x, toggle->width() / 4, 0.01);

    EXPECT_TRUE(create<Switch>("setting_switch_mask.png", "")->size().isEmpty());
}

TEST_F(Controls, AnEnlargedButtonTakesTouchesAroundItsPicture) {
    auto* button = addCentred(create<CommonEnlargedBtn>("gallery/close.png"));
    int clicks = 0;
    button->setCallBack([&] { ++clicks; });
    // The picture ends at half its width from the centre, so 0.9 is well outside it, yet inside
    // the touch area a new button has. At a scale of 1.5 the area reaches only 0.75, and the
    // second tap misses.
    const Vec2 beside = button->worldPosition() + Vec2(picture("gallery/close.png").size().width * 0.9f, 0);
    game.tapAt(beside);
    EXPECT_EQ(clicks, 1);
    button->setImageEnlargeScale(1.5f);
    game.tapAt(beside);
    EXPECT_EQ(clicks, 1);
    // Changing the scale must leave the picture in the middle of the button.
    EXPECT_EQ(button->normalLook()->children().front()->worldPosition(), button->worldPosition());
}

TEST_F(Controls, AScrollIndicatorShrinksPastItsEndsAndSurvivesContentThatFits) {
    auto* bar = game.add(create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png", 300));
    // With 600 of content in a view of 200, offsets run from 0 to 400. Past either end the thumb
    // loses half a point for each point: 500 is 100 too far and gives 50, while -50 gives 75. It
    // gets no shorter than 50, as 590 shows. The end it is pushed against stays put: 197.5 + 100
    // and 247.5 + 50 are both 297.5.
    const struct {
        float offset, content, length, bottom;
    } steps[] = {{0, 600, 100, 0},      {400, 600, 100, 197.5}, {500, 600, 50, 247.5},
                 {590, 600, 50, 247.5}, {-50, 600, 75, 0},      {0, 200, 100, 0}};
    for (const auto& step : steps) {
        bar->updateSliders(step.offset, step.content, 200);
        EXPECT_FLOAT_EQ(game.get("thumb").height(), step.length) << step.offset;
        EXPECT_FLOAT_EQ(game.get("thumb").boundingBox().y, step.bottom) << step.offset;
    }
}

TEST_F(Controls, ASliderBarShowsTheShareInView) {
    auto* view = addCentred(create<ActSliderBarScrollView>(Size(300, 208)));
    view->setBounce(true);
    // There is no track until the content is higher than the view.
    EXPECT_FALSE(game.find("track"));
    view->setContentSize({300, 416});
    const Node& thumb = game.get("thumb");
    // A margin of 4 at both ends leaves 200 of the 208 for the thumb's travel. Half of the content
    // is in view, so the thumb is 100 long, and it starts at the top, from 104 to 204.
    EXPECT_EQ(thumb.boundingBox(), Rect(4, 104, 4, 100));
    view->scrollToEnd();
    game.step();
    EXPECT_EQ(thumb.boundingBox(), Rect(4, 4, 4, 100));

    // The finger stays down, which holds the list pulled past its end while the thumb is measured.
    input().touchBegan(view->worldPosition());
    input().touchMoved(view->worldPosition() + Vec2(0, 100));
    game.step();
    EXPECT_LT(thumb.height(), 95);
    EXPECT_NEAR(thumb.boundingBox().y, 4, 0.01);
}

TEST_F(Controls, SlidersFollowTheFingerToTheirEnds) {
    // No slider value is negative, so -1 shows that nothing has been reported yet.
    float heard = -1;
    auto* across = addCentred(create<HorizontalSlider>("slider_groove.png", "slider_fill.png", "slider_thumb_0.png",
                                                       "slider_thumb_1.png", [&](float value) { heard = value; }));
    game.tap(across);
    EXPECT_FLOAT_EQ(heard, 0.5f);
    EXPECT_FLOAT_EQ(game.get("progress").width(), 150);
    // The finger ends far to the right of the groove. The value stops at 1, and the thumb's edge,
    // not its centre, stops at the groove's end, 300.
    game.drag(across->worldPosition(), {1100, 20});
    EXPECT_FLOAT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(game.get("thumb").boundingBox().maxX(), 300);

    auto* upright = addCentred(create<VerticalSlider>("slider_upright_groove.png", "slider_upright_fill.png",
                                                      "slider_upright_thumb_0.png", "slider_upright_thumb_1.png"));
    const float half = game.get("thumb").height() / 2;
    // The thumb's centre travels from half + 58 to half + 382, a way of 324, and 81 is a quarter
    // of it. The next tap, at 50, lies below that range and changes nothing.
    game.tapAt(upright->toWorld({160, half + 58 + 81}));
    game.tapAt(upright->toWorld({160, 50}));
    EXPECT_FLOAT_EQ(upright->value(), 0.25f);
    EXPECT_FLOAT_EQ(game.get("progress").height(), 427 * 0.25f);
    // A touch above the range is brought down to its upper end; x is passed through as it is.
    EXPECT_EQ(upright->locationFromTouch({.location = upright->toWorld({30, 900})}), Vec2(30, half + 382));
}

TEST_F(Controls, SensitivePagesTurnAtATenthOfTheirWidth) {
    auto* pages = addCentred(create<PageViewSensitive>(Size(400, 200)));
    pages->addPage(create<Layout>());
    pages->addPage(create<Layout>());
    // The pulls build on each other. A tenth of 400 is 40, so -20 and 39 fall back while -40 and
    // 40 turn the page. 150 on the first page and -150 on the last have no page to go to.
    for (const auto& [pull, page] : {std::pair{-20, 0}, {150, 0}, {-40, 1}, {-150, 1}, {39, 1}, {40, 0}}) {
        game.drag(pages->worldPosition(), pages->worldPosition() + Vec2(pull, 0));
        game.run(0.1f);
        EXPECT_FLOAT_EQ(pages->offset(), page * 400) << pull;
    }
}

TEST_F(Controls, ARenderTextureSavesLaterAndSaysWhetherItFailed) {
    std::vector<bool> failures;
    const auto listener = [&](bool failed, const std::filesystem::path&) { failures.push_back(failed); };
    create<RenderTextureEx>(8, 8)->saveToFile("blank", RenderTexture::Format::Png, listener);
    auto* shot = create<RenderTextureEx>(8, 8);
    // The save is carried out later, so the picture captured on the next line still gets into the
    // file. The texture that never captured anything reports a failure.
    shot->saveToFile("shot", RenderTexture::Format::Jpeg, listener);
    shot->capture(*create<ColorLayer>(colors::red));
    game.run(0.05f);
    EXPECT_THAT(failures, ElementsAre(true, false));
    // A JPEG file starts with these two bytes. The name has no extension, so the format must come
    // from the argument.
    EXPECT_THAT(readFile(files().dataFolder() / "shot").value_or(""), testing::StartsWith("\xFF\xD8"));
}

TEST_F(Controls, ALevelBarStaysBetweenItsPictureAndItsTrack) {
    auto* bar = addCentred(create<UserLevelProgressSprite>(208, 0));
    EXPECT_FALSE(game.find("fill"));
    // The full width is 200. One percent would be 2, but the fill is never narrower than 30, and
    // 1.5 is held at 200.
    for (const auto& [fraction, width] : {std::pair{0.01f, 30}, {0.5f, 100}, {1.5f, 200}}) {
        bar->SetLevelPercent(fraction);
        EXPECT_FLOAT_EQ(game.get("fill").width(), width);
    }
}

TEST_F(Controls, ALevelBadgeWritesAnyExperienceInPlainDigits) {
    auto* badge = addCentred(create<UserLevelProgressSprite>(203, 12, 0, 1));
    EXPECT_TRUE(game.showsText("Lv.12"));
    // The fill is current / next of 200, held at 200. A next of 0 must not spoil the division: 0
    // of 0 is empty and 7 of 0 is full. 20,000,001 is odd and above 2^24, so a float could not
    // hold it, and six significant digits would not be enough to write it.
    const struct {
        double current, next;
        float fill;
        std::string digits;
    } cases[] = {{0, 1500, 0, "0slash1500"}, {2.5, 10, 50, "2.5slash10"},
                 {20, 10, 200, "20slash10"}, {0, 0, 0, "0slash0"},
                 {7, 0, 200, "7slash0"},     {20'000'001, 40'000'002, 100, "20000001slash40000002"}};
    for (const auto& each : cases) {
        badge->SetLevelPercent(each.current, each.next);
        std::string digits;
        for (const Node* glyph : game.get("experience").children()) {
            // A glyph is told by the last part of its picture's name, so user_info_lvl_slash.png
            // reads as "slash".
            const std::string stem = std::filesystem::path(dynamic_cast<const Sprite&>(*glyph).pictureName()).stem();
            digits += stem.substr(stem.rfind('_') + 1);
        }
        EXPECT_EQ(digits, each.digits);
        EXPECT_FLOAT_EQ(game.find("fill") ? game.get("fill").width() : 0, each.fill) << each.digits;

        // At its own size, however long, in the middle of the bar.
        const Node& row = game.get("experience");
        const Node& bar = *badge->child(300);
        const Size glyph = picture("user_info_lvl_slash.png").size();
        EXPECT_FLOAT_EQ(row.scale(), 1) << each.digits;
        EXPECT_EQ(row.size(), Size(static_cast<float>(row.children().size()) * glyph.width + 4, glyph.height));
        EXPECT_EQ(row.boundingBox().center(), bar.size().center()) << each.digits;
    }
}

TEST_F(Controls, TheLargestExperienceTheGameShowsStaysWithinTheBadgesBar) {
    // The profiles' width, and the largest value that the digit pictures write without an exponent.
    auto* badge = addCentred(create<UserLevelProgressSprite>(198, 100, 2'500'000, 2'500'000));
    const Node& bar = *badge->child(300);
    // The row is not scaled down to fit, so its fifteen glyphs, two numbers of seven digits and
    // the slash, must find room at full size.
    const Rect digits = game.get("experience").boundingBox();
    // Clear of the rounded ends.
    const float end = bar.height() / 2;
    EXPECT_GE(digits.x, end);
    EXPECT_LE(digits.maxX(), bar.width() - end);
}

} // namespace
