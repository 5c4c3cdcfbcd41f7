#include "engine/render/Display.h"

#include "engine/render/Canvas.h"
#include "engine/render/Glx.h"

#include <SDL.h>
#include <fmt/core.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void failWithSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void askForEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool namesADisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// Damage of at most this many pixels is drawn in the small frames' context, larger damage by the window's context's
/// threads. A first figure: the moving screens' frames at 1136x640 and 2272x1280 all fall below it, and the frames of
/// a scene change or an opening dialog above it.
constexpr float kMostSmallFramePixels = 100'000;

/// The C library keeps in its heap what a texture's copy and the driver's work for it freed, megabytes of it, while
/// the following frames need little.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

float areaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects)
        area += rect.width * rect.height;
    return area;
}

} // namespace

Display::Display() {
    setFrameSize({1136, kHeight});
}

Display::~Display() = default;

void showFailureBox(const std::string& title, const std::string& text) {
    // With its video running SDL asks the display's own driver for the box, not a helper program that may be missing.
    if (!namesADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        fmt::print(stderr, "tamo: can't show the failure in a box: {}\n", SDL_GetError());
}

void Display::CloseWindow::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Display::EndContext::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

void Display::setFrameSize(Size pixels) {
    m_viewport = {{}, pixels};
    m_size = {pixels.width * kHeight / pixels.height, kHeight};
}

void Display::openWindow(const std::string& title) {
    if (!namesADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackOnNoDisplay())
        throw std::runtime_error("there is no display to open a window on");
    // The driver starts on SDL's connection as the window is made, and on another as the small frames' context is.
    // Where the guard can't watch, as where the display takes no more connections, the window is made unguarded.
    std::optional<DisplayLossGuard> guard;
    const char* const displayName = SDL_getenv("DISPLAY");
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && (guard.emplace(), !DisplayLossGuard::watching()) &&
        displayName && displayWentAway(displayName))
        throw std::runtime_error("the display went away");
    createWindow(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_window.get(), m_size.width / 2, m_size.height / 2);
    SDL_GL_SetSwapInterval(1);
    m_parts = findParts();
    // Asked where there are no parts too, so that the connection that it would use is closed.
    m_smallFrames = SmallFrameContext::forCurrentWindow();
    // Off screen nobody watches the frames.
    if (!m_parts && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
        fmt::print(stderr, "tamo: this graphics driver can't show part of a frame, so each frame is drawn whole\n");
    windowChanged();
}

void Display::createWindow(const std::string& title, std::uint32_t flags) {
    askForEs2();
    m_rasterizerThreads = rasterizerThreadsInForce();
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_viewport.width,
                                    m_viewport.height, SDL_WINDOW_OPENGL | flags));
    if (!m_window)
        failWithSdlError("can't open a window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        failWithSdlError("can't start OpenGL ES 2");
    m_renderer = std::make_unique<Renderer>();
}

void Display::windowChanged() {
    int width = 0, height = 0, mouseWidth = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    SDL_GetWindowSize(m_window.get(), &mouseWidth, nullptr);
    if (width <= 0 || height <= 0 || mouseWidth <= 0)
        return;
    const Size fitted = m_size * std::min(width / m_size.width, height / m_size.height);
    const Size pixels(std::round(fitted.width), std::round(fitted.height));
    m_viewport = {{std::floor((width - pixels.width) / 2), std::floor((height - pixels.height) / 2)}, pixels};
    m_pixelsPerMouseUnit = static_cast<float>(width) / mouseWidth;
    m_windowPixels = Size(width, height);
    m_needsPainting = true;
    m_backBufferFits = false;
    m_swapsSinceChange = 0;
    if (m_parts)
        m_canvas.emplace(m_windowPixels, m_viewport);
}

Vec2 Display::toPoints(int x, int y) const {
    const Vec2 pixel(x * m_pixelsPerMouseUnit, m_windowPixels.height - y * m_pixelsPerMouseUnit);
    return (pixel - m_viewport.origin()) / pixelsPerPoint();
}

bool Display::present(DrawList& list) {
    const bool whole = std::exchange(m_needsPainting, false);
    if (!whole && list.looksLike(m_shown))
        return false;
    std::swap(list, m_shown);
    if (!m_canvas) {
        useWindowContext();
        Framebuffer::bindWindow();
        const Rect window({}, m_windowPixels);
        m_renderer->draw(m_shown, m_viewport, colors::black, {&window, 1});
        SDL_GL_SwapWindow(m_window.get());
        ++m_framesShown.inWindowContext;
        return true;
    }
    if (whole || !m_backBufferFits)
        m_canvas->forget();
    const std::vector<Rect>& drawn = m_canvas->plan(m_shown, colors::black);
    if (drawn.empty())
        return false;
    if (m_backBufferFits && presentSmall(drawn))
        return true;
    useWindowContext();
    showingBy(false);
    Framebuffer::bindWindow();
    // The driver learns of a new size of the window only from a swap, and what it draws as it takes the size is cut to
    // the old one; so it is asked before the frame is drawn. Showing a part outside the back buffer that the driver has
    // is an error that ends the program.
    const bool fitsNow = !m_backBufferFits && Framebuffer::windowHas(m_windowPixels);
    m_canvas->drawPlanned(*m_renderer, m_shown);
    ++m_framesShown.inWindowContext;
    if (m_backBufferFits) {
        for (const Rect& part : drawn)
            m_parts->show(part);
        return true;
    }
    // A driver that makes up the pixels read outside its buffer never seems to fit; after a few swaps, the size that it
    // gives the window is taken.
    constexpr int kSwapsToTrustTheWindowSize = 8;
    if (fitsNow || (m_swapsSinceChange >= kSwapsToTrustTheWindowSize && m_parts->windowSize() == m_windowPixels)) {
        m_parts->show({{}, m_windowPixels});
        m_backBufferFits = true;
    } else {
        // Which leaves the back buffer undefined.
        SDL_GL_SwapWindow(m_window.get());
        ++m_swapsSinceChange;
        m_needsPainting = true;
    }
    return true;
}

bool Display::presentSmall(const std::vector<Rect>& damage) {
    if (!m_smallFrames || areaOf(damage) > kMostSmallFramePixels)
        return false;
    // Only the textures of batches that touch the damage are drawn, and only those that the other context has not
    // got yet are copied there, out of the window's context.
    std::vector<Texture*> textures;
    for (std::size_t index = 0; index < m_shown.batches().size(); ++index) {
        Texture* const texture = m_shown.batches()[index].texture;
        const Rect& bounds = m_canvas->bounds()[index];
        if (texture &&
            std::ranges::any_of(damage, [&](const Rect& part) { return !bounds.intersection(part).size().isEmpty(); }))
            textures.push_back(texture);
    }
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    Renderer& small = m_smallFrames->renderer();
    if (std::ranges::any_of(textures, [&](Texture* texture) { return !small.has(*texture); })) {
        useWindowContext();
        if (!m_renderer->copyMissing(
                small, textures, [&] { return m_smallFrames->begin(m_windowPixels); }, [&] { m_smallFrames->end(); }))
            return false;
        giveBackFreedMemory();
    }
    if (!m_smallFrames->begin(m_windowPixels))
        return false;
    showingBy(true);
    Framebuffer::bindWindow();
    m_canvas->drawPlanned(small, m_shown);
    for (const Rect& part : damage)
        m_smallFrames->show(part);
    m_smallFrames->send();
    ++m_framesShown.inSmallFrameContext;
    return true;
}

void Display::useWindowContext() {
    if (m_smallFrames)
        m_smallFrames->end();
}

void Display::showingBy(bool smallFrames) {
    if (std::exchange(m_smallFramesShownLast, smallFrames) == smallFrames)
        return;
    if (smallFrames)
        m_parts->finish();
    else
        m_smallFrames->finish();
}

Image Display::readWindow() {
    useWindowContext();
    if (m_smallFrames)
        m_smallFrames->finish();
    if (m_parts)
        m_parts->finish();
    return engine::readWindow();
}

Image Display::drawToImage(const DrawList& list, Color background) {
    return renderer().drawToImage(list, background);
}

Renderer& Display::renderer() {
    if (!m_window) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            failWithSdlError("can't draw off screen");
        createWindow("", SDL_WINDOW_HIDDEN);
    }
    useWindowContext();
    return *m_renderer;
}

} // namespace engine
