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

/// Shows each frame in a real window, and now and then reads the window back from the display server and checks it
/// against the same list drawn whole there. Off screen, where the pixels have another format, the driver may round a
/// scaled picture's colours otherwise.
class InAWindow {
public:
    static constexpr int kMostSettlingFrames = 10;

    /// Checks every third frame, or this one.
    void show(bool check = false) {
        // As the main loop does.
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_WINDOWEVENT)
                display().windowChanged();
        DrawList list, copy;
        director().render(list);
        director().render(copy);
        display().present(list);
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

// The frames that change little are drawn in a context of their own beside the window's, under the software driver;
// each context leaves its back buffer out of date where the other drew. What shows must be what the list draws.
TEST(SmallFrames, AndTheWindowsShowWhatTheListsDrawWhole) {
    std::optional<VirtualScreen> screen;
    try {
        // Large enough that the window stays within it as it grows, since only what is on the screen reads back.
        screen.emplace(Size(2400, 1400));
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    prepareSmallFrames();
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

} // namespace
