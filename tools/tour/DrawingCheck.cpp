/*
 * Lists the stops whose frames are compared, each with what to do once its picture is taken, and
 * does the comparing. Every frame that the harness runs passes through runFrame, which keeps one
 * picture up to date piece by piece, draws another whole, and throws at the first pixel where they
 * differ. The actions therefore check nothing themselves: they only make frames happen.
 */
#include "tour/DrawingCheck.h"

#include "engine/render/Display.h"
#include "engine/widgets/ScrollView.h"
#include "support/TablePlayer.h"

using namespace engine;

namespace tour {
namespace {

constexpr float kWatchSeconds = 2;

void watch(Harness& game) {
    game.run(kWatchSeconds);
}

/// To the table, where the other three are bots: the cards are dealt, this player draws one and lays one down, and
/// the bots go on.
void playARound(Harness& game) {
    TablePlayer player(game);
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    player.move();
    player.move();
    game.run(kWatchSeconds);
}

void scrollTheList(Harness& game) {
    const auto* list = game.topmost<ScrollView>();
    if (!list)
        throw std::runtime_error("no list is shown");
    const Rect box = list->worldBox();
    // A box 300 high is dragged by 100 one way, then by 75 the other, so the list is drawn moving
    // in both directions.
    game.drag(box.center(), box.center() + Vec2(0, box.height / 3), true);
    game.run(1);
    game.drag(box.center(), box.center() - Vec2(0, box.height / 4));
}

void closeTheDialog(Harness& game) {
    game.pressBack();
    game.run(1);
}

} // namespace

// Callers may keep pointers to the entries, since the vector is static and const. A name must
// equal its stop's name exactly to be found.
const std::vector<DrawingCheck>& drawingChecks() {
    static const std::vector<DrawingCheck> checks{
        {"lobby-marks", watch},           {"lobby", playARound},
        {"lobby-tutorial-above", watch},  {"awards-register", watch},
        {"activity-center-games", watch}, {"wheel-spinning", watch},
        {"settings", closeTheDialog},     {"notices-many", scrollTheList},
    };
    return checks;
}

struct ComparingHarness::Pictures {
    explicit Pictures(Size pixels)
        : kept(static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
          whole(static_cast<int>(pixels.width), static_cast<int>(pixels.height)), canvas(pixels, {{}, pixels}) {}

    Framebuffer kept;
    Framebuffer whole;
    Canvas canvas;
};

ComparingHarness::ComparingHarness(Size pixels) : Harness(pixels) {}

// Defined here, where Pictures is a complete type, as the unique_ptr needs to delete it.
ComparingHarness::~ComparingHarness() = default;

void ComparingHarness::runFrame() {
    Harness::runFrame();
    director().render(m_list);
    // A window would draw nothing.
    if (m_list.looksLike(m_last))
        return;
    // The new list becomes m_last, which both drawings below use and the next frame is compared
    // with.
    std::swap(m_list, m_last);
    Renderer& renderer = display().renderer();
    if (!m_pictures)
        m_pictures = std::make_unique<Pictures>(display().frameSize());

    m_pictures->kept.bind();
    const std::vector<Rect>& drawn = m_pictures->canvas.draw(renderer, m_last, colors::black);
    const Rect whole({}, display().frameSize());
    m_pictures->whole.bind();
    renderer.draw(m_last, whole, colors::black, {&whole, 1});
    Framebuffer::bindWindow();
    ++m_drawn;
    // A frame counts as partial when something was drawn and the first rectangle is not the whole
    // frame.
    m_partlyDrawn += !drawn.empty() && drawn.front() != whole;
    if (const auto at = m_pictures->kept.read().firstDifference(m_pictures->whole.read()))
        throw std::runtime_error(
            fmt::format("frame {} drawn where it changed differs from the whole frame, first at {}, "
                        "{} from the top left",
                        m_drawn, at->first, at->second));
}

} // namespace tour
