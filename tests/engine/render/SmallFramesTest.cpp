#include "engine/render/Display.h"
#include "engine/render/Glx.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/Stage.h"
#include "support/VirtualScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Draws a frame as the main loop does, after the window's events.
bool showFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_WINDOWEVENT)
            display().windowChanged();
    DrawList list;
    director().render(list);
    return display().present(list);
}

/// Shows each frame in a real window, and now and then reads the window back from the display server and checks it
/// against the same list drawn whole there. Off screen, where the pixels have another format, the driver may round a
/// scaled picture's colours otherwise.
class InAWindow {
public:
    static constexpr int kMostSettlingFrames = 10;

    /// Checks every third frame, or this one.
    void show(bool check = false) {
        showFrame();
        DrawList copy;
        director().render(copy);
        ++m_frames;
        if (!check && m_frames % 3 != 0)
            return;
        const Image shown = display().readWindow();
        ASSERT_GT(shown.width(), 0) << "the window can't be read back";
        display().repaintAll();
        display().present(copy);
        const Image whole = display().readWindow();
        if (const auto at = shown.firstDifference(whole))
            ADD_FAILURE() << "frame " << m_frames << " of " << shown.width() << "x" << shown.height()
                          << " differs first at " << at->first << ", " << at->second << " from the top left";
    }

    /// After a resize, until frames drawn whole show alike. The driver learns the window's new size from a swap, and
    /// as it shrinks, from a later frame than the one after that.
    void settle() {
        std::optional<Image> last;
        for (int frame = 0, alike = 0; frame < kMostSettlingFrames; ++frame) {
            display().repaintAll();
            show(false);
            Image shown = display().readWindow();
            alike = last && !last->firstDifference(shown) ? alike + 1 : 0;
            if (alike == 2)
                return;
            last = std::move(shown);
        }
        ADD_FAILURE() << "frames drawn whole never showed alike";
    }

private:
    int m_frames = 0;
};

/// A picture of more rows than the contexts pass across at once, each pixel its own, so that a row out of place shows.
RefPtr<Texture> largeNoise() {
    Image image(640, 520);
    std::uint32_t state = 12345;
    for (std::uint8_t *pixel = image.pixels(), *end = pixel + 640 * 520 * 4; pixel != end; ++pixel)
        *pixel = static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    return makeRef<Texture>(std::move(image));
}

void resizeWindow(int width, int height) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(window, width, height);
    for (int tries = 0; tries < 200; ++tries) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                display().windowChanged();
                return;
            }
        SDL_Delay(10);
    }
    FAIL() << "the window was not resized";
}

/// A real window on a large screen, with the small frames prepared before the stage starts its threads; skipped where
/// there is no screen to be had.
class OnALargeScreen : public testing::Test {
protected:
    void SetUp() override {
        try {
            // Large enough that the window stays within it as it grows, since only what is on the screen reads back.
            m_screen.emplace(Size(2400, 1400));
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        prepareSmallFrames();
    }

private:
    std::optional<VirtualScreen> m_screen;
};

class SmallFrames : public OnALargeScreen {};
class ResizedWindow : public OnALargeScreen {};

// The frames that change little are drawn in a context of their own beside the window's, under the software driver;
// each context leaves its back buffer out of date where the other drew. What shows must be what the list draws.
TEST_F(SmallFrames, AndTheWindowsShowWhatTheListsDrawWhole) {
    Stage stage;
    display().openWindow("small frames");
    const bool apart = display().drawsSmallFramesApart();
    if (!apart)
        std::cerr << "the window's context draws every frame on this driver\n";

    for (int stripe = 0; stripe < 16; ++stripe)
        stage.add(create<ColorLayer>(Color::hex(0x204060 + stripe * 0x0c0a08), Size(visibleSize().width, 30)),
                  {.at = {0, stripe * 40}, .z = -10});
    Node* chip = stage.add(create<Sprite>("gallery/chip.png"), {.at = {100, 100}});
    Node* porthole = stage.add(create<Node>(), {.at = {600, 300}, .size = {120, 120}});
    porthole->setClip(Clip::Ellipse);
    Node* fox = porthole->add(create<Sprite>("gallery/fox.png"), {.at = {60, 60}});
    auto* count = stage.add(create<Label>("0", "", 24), {.at = {900, 80}});
    Node* panel = stage.add(create<ColorLayer>(Color(200, 90, 40, 180), Size(460, 300)), {.at = {200, 200}});
    const RefPtr<Texture> noise = largeNoise();
    Node* large = nullptr;

    InAWindow window;
    const auto framesShown = [] { return display().framesShown(); };
    // Small changes, with pictures that no frame drew yet, one of them larger than the contexts pass across at once;
    // then a large one, which the window's context draws in part; and a whole frame.
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            chip->setPosition(chip->position() + Vec2(7, 3));
            fox->setRotation(frame * 11.f);
            count->setText(std::to_string(frame));
            if (frame == frames / 3)
                stage.add(create<Sprite>("gallery/button.png"), {.at = {1000, 500}});
            if (!large && frame == frames / 2)
                large = stage.add(create<Sprite>(Frame(noise.get())), {.at = {800, 420}, .size = {200, 150}});
            else if (large)
                large->setPosition(large->position() + Vec2(-1, 1));
            if (frame % 5 == 4)
                panel->setPosition(panel->position() + Vec2(12, -8));
            if (frame == frames - 2)
                display().repaintAll();
            stage.step();
            window.show();
        }
    };
    window.settle();
    const Display::FramesShown first = framesShown();
    play(30);
    const Display::FramesShown second = framesShown();
    resizeWindow(1300, 780);
    window.settle();
    play(30);
    resizeWindow(900, 500);
    window.settle();
    play(30);
    const Display::FramesShown last = framesShown();

    if (apart) {
        EXPECT_GT(second.inSmallFrameContext - first.inSmallFrameContext, 8);
        EXPECT_GT(last.inSmallFrameContext - second.inSmallFrameContext, 16) << "after the resizes too";
        EXPECT_GT(last.inWindowContext - second.inWindowContext, 8);
    }
}

/// The pixels where the two pictures differ; all of them where their sizes do.
int pixelsDiffering(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.at(x, y) != b.at(x, y);
    return differing;
}

// The driver's back buffer takes a new size of the window some frames after it, and the display server shows the part
// of the window that the game did not draw black. However the player resizes the window, a few frames after the last
// size, and on a still screen for ever after, it shows what a window opened at that size shows: all of the game, with
// bars where the launch aspect leaves room.
TEST_F(ResizedWindow, ShowsAllOfTheGameAFewFramesAfterTheLastSize) {
    Stage stage;
    display().openWindow("resized");
    // Nothing of the game is black, so that whatever the window did not get shows.
    stage.add(create<ColorLayer>(Color(40, 90, 160), visibleSize()), {.z = -20});
    for (int stripe = 0; stripe < 8; ++stripe)
        stage.add(create<ColorLayer>(Color::hex(0x603020 + stripe * 0x141008), Size(visibleSize().width, 24)),
                  {.at = {0, 40 + stripe * 72}, .z = -10});
    stage.add(create<Sprite>("gallery/fox.png"), {.at = {1000, 320}});
    Node* chip = stage.add(create<Sprite>("gallery/chip.png"), {.at = {100, 100}});

    // A size, and how long the player waits after it.
    struct Step {
        int width;
        int height;
        float seconds;
    };
    struct Case {
        const char* what;
        std::vector<Step> sizes;
    };
    const auto dragged = [](std::initializer_list<int> widths) {
        std::vector<Step> steps;
        for (const int width : widths)
            steps.push_back({width, 640, 0.05f});
        return steps;
    };
    const Case cases[] = {
        {"narrower, and 0.7 s later as wide again", {{853, 640, 0.7f}, {1136, 640, 0}}},
        {"dragged narrower and back", dragged({1100, 1050, 1000, 950, 900, 853, 900, 950, 1000, 1050, 1100, 1136})},
        {"dragged wider and taller", {{1200, 680, 0.05f}, {1260, 720, 0.05f}, {1300, 760, 0.05f}}},
        {"left with bars above and below", {{1000, 700, 0.3f}, {900, 800, 0}}},
        {"left with bars at the sides", {{1300, 600, 0}}},
    };
    constexpr float kFrame = 1.f / 60;
    // "A few": the driver takes the new size from a swap, on the next frame.
    constexpr int kFewFrames = 4;
    const auto frame = [&] {
        stage.step();
        showFrame();
        SDL_Delay(static_cast<Uint32>(kFrame * 1000));
    };
    for (int still = 0; still < 10; ++still)
        frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Something moves as the player resizes, drawn in the small frames' context where there is one.
        for (const Step& step : c.sizes) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), step.width, step.height);
            for (float waited = 0; waited < step.seconds; waited += kFrame) {
                chip->setPosition(chip->position() + Vec2(3, 1));
                frame();
            }
        }
        // Then the screen is still: what the window shows now, it shows until the next change.
        std::vector<Image> shown;
        for (int after = 0; after < kFewFrames; ++after) {
            frame();
            shown.push_back(display().readWindow());
        }
        const Display::FramesShown settled = display().framesShown();
        for (int still = 0; still < 20; ++still)
            frame();
        const Image later = display().readWindow();
        EXPECT_EQ(display().framesShown().inWindowContext, settled.inWindowContext) << "a still screen is drawn";
        EXPECT_EQ(display().framesShown().inSmallFrameContext, settled.inSmallFrameContext)
            << "a still screen is drawn";

        // What a window opened at that size shows: the game drawn whole, and black bars around it.
        const Step& last = c.sizes.back();
        for (int whole = 0; whole < 3; ++whole) {
            display().repaintAll();
            frame();
        }
        const Image opened = display().readWindow();
        ASSERT_EQ(opened.width(), last.width);
        ASSERT_EQ(opened.height(), last.height);
        const float scale = std::min(last.width / visibleSize().width, last.height / visibleSize().height);
        const int gameWidth = static_cast<int>(std::round(visibleSize().width * scale));
        const int gameHeight = static_cast<int>(std::round(visibleSize().height * scale));
        const int left = (last.width - gameWidth) / 2, top = (last.height - gameHeight + 1) / 2;
        int wrong = 0;
        for (int y = 0; y < opened.height(); ++y)
            for (int x = 0; x < opened.width(); ++x) {
                const bool inGame = x >= left && x < left + gameWidth && y >= top && y < top + gameHeight;
                wrong += (opened.at(x, y) == Color(0, 0, 0, 255)) == inGame;
            }
        EXPECT_EQ(wrong, 0) << "the game drawn whole at " << last.width << "x" << last.height << " is not " << gameWidth
                            << "x" << gameHeight << " between black bars";

        const int differing = pixelsDiffering(shown.back(), opened);
        EXPECT_EQ(differing, 0) << kFewFrames << " frames after the last size";
        EXPECT_EQ(pixelsDiffering(later, opened), 0) << "on the still screen after";
        int right = kFewFrames;
        while (right > 0 && pixelsDiffering(shown[right - 1], opened) == 0)
            --right;
        std::cerr << c.what << ": " << differing << " pixels wrong " << kFewFrames << " frames after the last size, "
                  << pixelsDiffering(later, opened) << " 20 frames later; right from frame " << right + 1 << "\n";

        // And what moves is drawn where it moves again, in the small frames' context where there is one.
        const Display::FramesShown before = display().framesShown();
        constexpr int kMoving = 10;
        for (int moving = 0; moving < kMoving; ++moving) {
            chip->setPosition(chip->position() + Vec2(3, 1));
            frame();
        }
        const Display::FramesShown after = display().framesShown();
        EXPECT_EQ(after.inWindowContext + after.inSmallFrameContext,
                  before.inWindowContext + before.inSmallFrameContext + kMoving);
        if (display().drawsSmallFramesApart()) {
            EXPECT_EQ(after.inSmallFrameContext - before.inSmallFrameContext, kMoving);
        }
    }
}

} // namespace
