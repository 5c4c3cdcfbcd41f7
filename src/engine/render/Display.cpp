#include "engine/render/Display.h"

#include "engine/render/Canvas.h"
#include "engine/render/RasterizerThreads.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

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

/// Where the driver can show parts of the window's back buffer and leave them there, so that the back buffer keeps the
/// last frame. Only GLX offers that, where the driver has GLX_MESA_copy_sub_buffer.
std::optional<Display::Parts> findParts() {
    using GlxDisplay = void*;
    using GlxContext = void*;
    using GlxDrawable = unsigned long;
    constexpr int kGlxScreen = 0x800C, kGlxWidth = 0x801D, kGlxHeight = 0x801E;
    constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

    // Loaded when SDL drives the context through GLX, and not loaded here otherwise.
    void* const library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return {};
    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    GlxContext (*currentContext)() = nullptr;
    GlxDisplay (*currentDisplay)() = nullptr;
    GlxDrawable (*currentDrawable)() = nullptr;
    int (*queryContext)(GlxDisplay, GlxContext, int, int*) = nullptr;
    void (*queryDrawable)(GlxDisplay, GlxDrawable, int, unsigned*) = nullptr;
    const char* (*queryExtensions)(GlxDisplay, int) = nullptr;
    void* (*procAddress)(const unsigned char*) = nullptr;
    if (!find(currentContext, "glXGetCurrentContext") || !find(currentDisplay, "glXGetCurrentDisplay") ||
        !find(currentDrawable, "glXGetCurrentDrawable") || !find(queryContext, "glXQueryContext") ||
        !find(queryDrawable, "glXQueryDrawable") || !find(queryExtensions, "glXQueryExtensionsString") ||
        !find(procAddress, "glXGetProcAddressARB"))
        return {};
    const GlxContext context = currentContext();
    const GlxDisplay display = currentDisplay();
    int screen = 0;
    if (!context || !display || queryContext(display, context, kGlxScreen, &screen) != 0)
        return {};
    const std::string extensions = fmt::format(" {} ", queryExtensions(display, screen));
    auto* const copy = reinterpret_cast<void (*)(GlxDisplay, GlxDrawable, int, int, int, int)>(
        procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy || extensions.find(fmt::format(" {} ", kExtension)) == std::string::npos)
        return {};
    const GlxDrawable drawable = currentDrawable();
    return Display::Parts{
        .show =
            [=](const Rect& pixels) {
                copy(display, drawable, static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                     static_cast<int>(pixels.width), static_cast<int>(pixels.height));
            },
        .windowSize =
            [=] {
                unsigned width = 0, height = 0;
                queryDrawable(display, drawable, kGlxWidth, &width);
                queryDrawable(display, drawable, kGlxHeight, &height);
                return Size(width, height);
            },
    };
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
    createWindow(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_window.get(), m_size.width / 2, m_size.height / 2);
    SDL_GL_SetSwapInterval(1);
    m_parts = findParts();
    // Off screen nobody watches the frames.
    if (!m_parts && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
        fmt::print(stderr, "tamo: this graphics driver can't show part of a frame, so each frame is drawn whole\n");
    windowChanged();
}

void Display::createWindow(const std::string& title, std::uint32_t flags) {
    askForEs2();
    // The driver is loaded with the window and reads its threads as it starts.
    const RasterizerThreads threads;
    m_rasterizerThreads = threads.inForce();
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
    m_backBufferFits = m_swappedSinceChange = false;
    if (m_parts)
        m_canvas.emplace(m_windowPixels, m_viewport);
}

Vec2 Display::toPoints(int x, int y) const {
    const Vec2 pixel(x * m_pixelsPerMouseUnit, m_windowPixels.height - y * m_pixelsPerMouseUnit);
    return (pixel - m_viewport.origin()) / pixelsPerPoint();
}

void Display::present(DrawList& list) {
    const bool whole = std::exchange(m_needsPainting, false);
    if (!whole && list.looksLike(m_shown))
        return;
    std::swap(list, m_shown);
    Framebuffer::bindWindow();
    if (!m_canvas) {
        const Rect window({}, m_windowPixels);
        m_renderer->draw(m_shown, m_viewport, colors::black, {&window, 1});
        SDL_GL_SwapWindow(m_window.get());
        return;
    }
    if (whole || !m_backBufferFits)
        m_canvas->forget();
    const std::vector<Rect>& drawn = m_canvas->draw(*m_renderer, m_shown, colors::black);
    if (m_backBufferFits) {
        for (const Rect& part : drawn)
            m_parts->show(part);
        return;
    }
    // The driver learns of a new size of the window only from a swap, as it starts the next frame, and showing a part
    // outside the back buffer that it has is an error that ends the program. A swap leaves the back buffer undefined.
    if (m_swappedSinceChange && m_parts->windowSize() == m_windowPixels) {
        m_parts->show({{}, m_windowPixels});
        m_backBufferFits = true;
    } else {
        SDL_GL_SwapWindow(m_window.get());
        m_swappedSinceChange = true;
        m_needsPainting = true;
    }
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
    return *m_renderer;
}

} // namespace engine
