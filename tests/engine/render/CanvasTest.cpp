/*
 * Checks that redrawing only what changed leaves the same pixels as drawing the whole frame, and
 * that little is redrawn when little changed. BothWays draws the current scene twice, through a
 * Canvas into a picture that keeps its last frame and in full into another, compares the two and
 * returns the rectangles that the Canvas drew. The tests change the scene, draw again and judge
 * the area of those rectangles, while Shuffler supplies random scenes and changes. BothWays takes
 * its size from the display when it is built, so the Stage has to come first.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Display.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;

namespace {

// Overlapping rectangles count twice, so the sum may exceed the pixels touched but never falls
// below them. No rectangles give 0.
float areaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects)
        area += rect.width * rect.height;
    return area;
}

/// Draws the stage's frames as a window that keeps its last frame does, only where they differ, into a picture with
/// bars around the frame, and checks each against the whole frame drawn afresh into another such picture.
class BothWays {
public:
    // Unequal, so that an offset left out or swapped between the axes shows. A frame of 1136 by
    // 640 gets a picture of 1150 by 646, with the frame starting at 7, 3.
    static constexpr Vec2 kBars{7, 3};

    BothWays()
        : m_size(display().frameSize() + Size(2 * kBars.x, 2 * kBars.y)), m_viewport(kBars, display().frameSize()),
          m_kept(makeTarget(m_size)), m_afresh(makeTarget(m_size)), m_canvas(m_size, m_viewport) {}

    // Includes the bars, so it is larger than the viewport.
    Rect whole() const { return {{}, m_size}; }
    void forget() { m_canvas.forget(); }

    /// Returns the rectangles that the limited drawing drew.
    std::vector<Rect> draw() {
        // One list serves both drawings, so a difference can only come from how it was drawn, not
        // from the scene having moved on.
        DrawList list;
        director().render(list);
        // Drawing goes to whichever framebuffer is bound, so each bind() has to stand before its
        // draw. Nothing clears this one in between: it still holds the last frame, on which the
        // limited drawing relies.
        m_kept->bind();
        const std::vector<Rect> drawn = m_canvas.draw(display().renderer(), list, colors::black);
        const Rect all = whole();
        m_afresh->bind();
        display().renderer().draw(list, m_viewport, colors::black, {&all, 1});
        expectSamePixels(m_kept->read(), m_afresh->read());
        return drawn;
    }

private:
    static std::unique_ptr<Framebuffer> makeTarget(Size pixels) {
        display().renderer();
        return std::make_unique<Framebuffer>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }

    void expectSamePixels(const Image& limited, const Image& afresh) {
        ++m_frames;
        // Does not end the test, so every frame that differs is reported with its number, the
        // first draw being 1.
        if (const auto at = limited.firstDifference(afresh))
            ADD_FAILURE() << "frame " << m_frames << " differs first at " << at->first << ", " << at->second
                          << " from the top left";
    }

    // The order matters: members are built as they are declared, and the framebuffers and the
    // canvas are made from the size and the viewport.
    Size m_size;
    Rect m_viewport;
    std::unique_ptr<Framebuffer> m_kept;
    std::unique_ptr<Framebuffer> m_afresh;
    Canvas m_canvas;
    int m_frames = 0;
};

/// Stripes under everything, with the background between them, so that whatever is drawn again in the wrong place,
/// or over what was not cleared, shows.
void addStripes(Stage& stage) {
    // Stripes are 30 high and start 40 apart, which leaves 10 of background between them. The
    // colour step adds 12, 10 and 8 to the three bytes; after 15 steps they are 212, 214 and 216,
    // so none overflows into the next.
    for (int stripe = 0; stripe < 16; ++stripe)
        stage.add(create<ColorLayer>(Color::hex(0x204060 + stripe * 0x0c0a08), Size(visibleSize().width, 30)),
                  {.at = {0, stripe * 40}, .z = -10});
}

/// Changes a scene of sprites, texts, slices, particles, clips and masks at random, a few things each frame.
class Shuffler {
public:
    explicit Shuffler(Stage& stage, unsigned seed) : m_random(seed) {
        addStripes(stage);
        // The index in m_boxes matters: 0 to 2 are these three, and 3 is the box nested in the
        // third. Only the first three change their clip later, so the nested one stays an ellipse
        // while the box around it may become anything.
        for (const Clip clip : {Clip::None, Clip::Rectangle, Clip::Ellipse}) {
            Node* box = stage.add(create<Node>(), {.at = {number(0, 700), number(0, 400)}, .size = {260, 220}});
            box->setClip(clip);
            m_boxes.push_back(box);
        }
        m_boxes.push_back(m_boxes[2]->add(create<Node>(), {.at = {40, 40}, .size = {120, 100}}));
        m_boxes.back()->setClip(Clip::Ellipse);
        // Not listed in m_things, so no change picks or removes it and there are particles in
        // motion throughout.
        m_boxes[0]->add(create<ParticleEmitter>("gallery/sparks.plist"), {.at = {130, 110}});
        for (int i = 0; i < 24; ++i)
            addSomething();
    }

    void change() {
        const std::function<void()> changes[] = {
            [&] { pick()->setPosition(pick()->position() + Vec2(number(-30, 30), number(-30, 30))); },
            [&] { pick()->setRotation(number(0, 360)); },
            [&] { pick()->setScale(number(0.2f, 2)); },
            [&] { pick()->setScale(1, number(0.2f, 2)); },
            [&] { pick()->setOpacity(static_cast<int>(number(0, 255))); },
            [&] { pick()->setColor(Color(number(0, 255), number(0, 255), number(0, 255))); },
            [&] { pick()->setVisible(m_random() % 3 != 0); },
            [&] { pick()->setZ(static_cast<int>(number(-3, 3))); },
            [&] { pick()->setGrey(m_random() % 2 == 0); },
            [&] { pick()->setAdditive(m_random() % 2 == 0); },
            [&] { addSomething(); },
            [&] {
                // Removal stops at four things, so pick() never divides by zero. take() drops the
                // pointer from the list before the node goes, so no later change can reach a
                // removed node.
                if (m_things.size() > 4)
                    take(m_things, m_random() % m_things.size())->removeFromParent();
            },
            [&] {
                m_boxes[m_random() % m_boxes.size()]->setPosition({number(-100, 800), number(-100, 500)});
            },
            [&] { m_boxes[m_random() % 3]->setClip(static_cast<Clip>(m_random() % 3)); },
            [&] {
                // A pick of another type leaves the scene as it was, so a frame may well see no
                // change at all.
                if (auto* label = dynamic_cast<Label*>(pick()))
                    label->setText(std::to_string(m_random() % 100'000));
            },
            [&] {
                if (auto* progress = dynamic_cast<Progress*>(pick()))
                    progress->setPercent(number(0, 100));
            },
        };
        // One to three changes, which may fall on the same thing.
        for (int i = 1 + static_cast<int>(m_random() % 3); i > 0; --i)
            changes[m_random() % std::size(changes)]();
    }

private:
    // The seed is fixed, so a failure repeats from run to run. Another standard library may give
    // another sequence, as the distribution's exact results are left to it.
    float number(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }

    Node* pick() { return m_things[m_random() % m_things.size()]; }

    static Node* take(std::vector<Node*>& nodes, std::size_t index) {
        Node* taken = nodes[index];
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
        return taken;
    }

    void addSomething() {
        const std::function<Node*()> makers[] = {
            [] { return create<Sprite>("gallery/chip.png"); },
            [] { return create<Sprite>("gallery/fox.png"); },
            // Round: turned, it changes only the pixels within its circle's box.
            [] { return create<Sprite>("gallery/rays.png"); },
            [&] {
                return create<ColorLayer>(Color(number(0, 255), 90, 200, 160), Size(number(4, 300), number(4, 90)));
            },
            [&] { return create<NineSlice>("gallery/button.png", Size(number(40, 200), number(30, 80))); },
            [&] { return create<Label>(std::to_string(m_random() % 1000), "", 24); },
            [&] {
                auto* progress = create<Progress>("gallery/chip.png");
                progress->setShape(m_random() % 2 == 0 ? Progress::Shape::Radial : Progress::Shape::Bar);
                progress->setPercent(number(0, 100));
                return progress;
            },
        };
        Node* thing = makers[m_random() % std::size(makers)]();
        // About one thing in four goes straight into the scene, outside all clips. A thing's
        // parent is never another thing, so removing one cannot take along another that m_things
        // still lists.
        Node* parent = m_random() % 4 == 0 ? runningScene() : m_boxes[m_random() % m_boxes.size()];
        m_things.push_back(parent->add(thing, {.at = {number(-20, 280), number(-20, 240)}, .z = int(m_random() % 5)}));
    }

    std::mt19937 m_random;
    std::vector<Node*> m_boxes;
    std::vector<Node*> m_things;
};

} // namespace

TEST(Canvas, RandomChangesDrawTheSamePixelsAsWholeFrames) {
    constexpr int kFrames = 240;
    // The second shows points at a little under half a pixel, so that rounding differs from tile to tile.
    for (const Size pixels : {Size(1136, 640), Size(571, 301)}) {
        SCOPED_TRACE(pixels.width);
        Stage stage(pixels);
        Shuffler shuffler(stage, static_cast<unsigned>(pixels.width));
        BothWays drawing;
        int limited = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            shuffler.change();
            stage.step();
            const std::vector<Rect> drawn = drawing.draw();
            // Counts frames that drew something but not everything; a frame without a visible
            // change counts for neither side.
            limited += !drawn.empty() && drawn.front() != drawing.whole();
        }
        EXPECT_GT(limited, kFrames / 2) << "most frames change only a part";
    }
}

TEST(Canvas, AMovingClipAndMaskRedrawOnlyAroundTheirOldAndNewPlaces) {
    Stage stage;
    addStripes(stage);
    Node* window = stage.add(create<Node>(), {.at = {100, 100}, .size = {200, 120}});
    window->setClip(Clip::Rectangle);
    window->add(create<Sprite>("gallery/fox.png"), {.at = {100, 60}, .scale = 2});
    Node* porthole = stage.add(create<Node>(), {.at = {600, 300}, .size = {160, 160}});
    porthole->setClip(Clip::Ellipse);
    porthole->add(create<ColorLayer>(colors::yellow, Size(160, 160)));
    Node* inner = porthole->add(create<Node>(), {.at = {40, 40}, .size = {80, 60}});
    inner->setClip(Clip::Ellipse);
    inner->add(create<ColorLayer>(colors::red));

    BothWays drawing;
    // Fills the kept picture; the first drawing is a whole one and says nothing about limits.
    drawing.draw();
    EXPECT_TRUE(drawing.draw().empty()) << "an equal frame draws nothing";
    for (int frame = 1; frame <= 20; ++frame) {
        window->setPosition(window->position() + Vec2(3, 1));
        porthole->setPosition(porthole->position() + Vec2(-2, -3));
        // Stays within the porthole for all 20 frames, ending at 60, 80 with a size of 80 by 60
        // inside 160 by 160, so it should add no area of its own.
        inner->setPosition(inner->position() + Vec2(1, 2));
        window->children().front()->setRotation(frame * 7.f);
        stage.step();
        // The window's old and new places together span 203 by 121, and the porthole's 162 by 163.
        // The limits below leave a few pixels around each for rounding.
        const std::vector<Rect> drawn = drawing.draw();
        // Both moved a few pixels: each redraws little more than where it was and where it is.
        EXPECT_LE(areaOf(drawn), 210.f * 130 + 170.f * 170) << frame;
        EXPECT_FALSE(drawn.empty());
    }
}

TEST(Canvas, DrawsWholeWhenToldToForgetOrWhenMostOfTheFrameChanged) {
    Stage stage;
    addStripes(stage);
    Node* chip = stage.add(create<Sprite>("gallery/chip.png"), {.at = {200, 200}});
    BothWays drawing;
    EXPECT_EQ(drawing.draw(), std::vector{drawing.whole()}) << "the first frame";
    // The chip is 76 wide, so its old and new places overlap and together span only 80 by 76.
    chip->setPosition({204, 200});
    const std::vector<Rect> moved = drawing.draw();
    ASSERT_FALSE(moved.empty());
    EXPECT_LT(areaOf(moved), 0.02f * areaOf({drawing.whole()}));

    // Nothing in the scene has changed since the last drawing, so the whole frame that follows is
    // due to forget() alone.
    drawing.forget();
    EXPECT_EQ(drawing.draw(), std::vector{drawing.whole()});
    runningScene()->add(create<ColorLayer>(Color(0, 0, 0, 40), Size(800, 600)));
    EXPECT_EQ(drawing.draw(), std::vector{drawing.whole()}) << "a veil over most of the frame";
}

TEST(Canvas, DrawsAgainWhatChangedPlaceInTheOrderOrLostItsTwin) {
    const struct {
        const char* name;
        std::function<void(Node& back, Node& front)> change;
    } cases[] = {
        {"the one behind comes to the front", [](Node& back, Node&) { back.setZ(5); }},
        {"one of two twins goes", [](Node&, Node& front) { front.removeFromParent(); }},
        {"one of two twins hides", [](Node& back, Node&) { back.setVisible(false); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Stage stage;
        addStripes(stage);
        // The name picks the scene: with "twin" in it both sprites are the same picture in the
        // same place, otherwise they differ and overlap. Renaming a case can change what it tests.
        const bool twins = std::string_view(name).find("twin") != std::string_view::npos;
        Node* back = stage.add(create<Sprite>("gallery/fox.png"), {.at = {300, 300}});
        // See-through, so that swapping the two, or losing one of two equal ones, alters the
        // pixels. Comparing frames by asking only whether an equal entry was there before would
        // miss both.
        back->setOpacity(160);
        Node* front =
            stage.add(create<Sprite>(twins ? "gallery/fox.png" : "gallery/chip.png"), {.at = {twins ? 300 : 320, 300}});
        front->setOpacity(160);
        BothWays drawing;
        drawing.draw();
        change(*back, *front);
        const std::vector<Rect> drawn = drawing.draw();
        ASSERT_FALSE(drawn.empty());
        EXPECT_LT(areaOf(drawn), 0.1f * areaOf({drawing.whole()}));
    }
}

// A picture whose pixels lie within the circle that fits it changes, as it turns, only the square around that circle;
// smoothing still reaches the pixels just beyond a hard edge. One pixel outside the circle makes it a square again.
TEST(Canvas, ATurningRoundPictureRedrawsOnlyAroundItsCircle) {
    constexpr int kSide = 40;
    const auto disc = [](bool cornered) {
        std::string pixels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Measured from the pixel's centre. The first pixel lies 19.5 off on both axes, so
                // its squared distance is 760.5, beyond the circle's 400; only `cornered` makes it
                // show.
                const float across = x + 0.5f - kSide / 2.f, down = y + 0.5f - kSide / 2.f;
                const bool shows = across * across + down * down <= kSide * kSide / 4.f || (cornered && x + y == 0);
                pixels += shows ? std::string("\xF0\xF0\x20\xFF", 4) : std::string(4, '\0');
            }
        return *Image::fromPixels(kSide, kSide, pixels);
    };
    EXPECT_EQ(Texture(*Image::fromPixels(2, 2, std::string(16, '\0'))).reach(), 0) << "nothing shows";
    EXPECT_LE(Texture(disc(false)).reach(), 1);
    // A square's corner is the square root of 2 times as far from the centre as its sides are,
    // while the circle that fits it has a reach of 1.
    EXPECT_NEAR(Texture(disc(true)).reach(), std::sqrt(2.f), 0.05f);
    // A part of a sheet, with a pixel of what lies beside it, which smoothing at its corner reads.
    std::string beside(12 * 12 * 4, '\0');
    beside.replace(0, 4, "\xFF\xFF\xFF\xFF");
    // The part begins at 1, 1, so the white pixel at 0, 0 is outside it and touches only its
    // corner.
    EXPECT_GT(Texture(*Image::fromPixels(12, 12, beside)).reachWithin({1, 1, 10, 10}), 1.4f);
    for (const bool cornered : {false, true}) {
        SCOPED_TRACE(cornered ? "cornered" : "round");
        Stage stage;
        addStripes(stage);
        textures().put("disc", disc(cornered));
        Node* turning = stage.add(create<Sprite>("disc"), {.at = {300, 200}, .scale = 2});
        BothWays drawing;
        drawing.draw();
        float most = 0;
        for (int frame = 1; frame <= 12; ++frame) {
            // Frame 6 reaches 45 degrees, where the box of a turned square is widest. From frame 7
            // on the picture is squashed from 80 by 80 to 80 by 48, and the same limit has to hold
            // for the round one.
            turning->setRotation(frame * 7.5f);
            if (frame > 6)
                turning->setScale(2, 1.2f);
            stage.step();
            most = std::max(most, areaOf(drawing.draw()));
        }
        // At 45 degrees the turned square's box is 113 pixels wide.
        if (cornered)
            EXPECT_GT(most, 110.f * 110);
        else
            EXPECT_LT(most, 90.f * 90);
    }
}
