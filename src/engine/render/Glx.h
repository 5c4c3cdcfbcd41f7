#pragma once

#include "engine/render/Display.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _XDisplay;

namespace engine {

/// The variable by which the software GL driver takes the number of threads it rasterizes with. Hardware drivers
/// ignore it.
inline constexpr const char* kRasterizerThreadsVariable = "LP_NUM_THREADS";

/// The rasterizer threads that the window's context draws with, such as "15", or the user's setting with "(the
/// user's)" after it: the driver's own default, a thread for each of the processors and none with one, unless the user
/// set the variable, to anything at all.
std::string rasterizerThreadsInForce(const char* usersSetting, int processors);
std::string rasterizerThreadsInForce();

/// Where the window's context draws with GLX and its driver can show parts of the back buffer and leave them there,
/// so that the back buffer keeps the last frame: where the driver has GLX_MESA_copy_sub_buffer.
std::optional<Display::Parts> findParts();

/// While one lives, a fault on any thread, once the display server has closed its end of the watched connection, ends
/// the process as the display's loss does later: with a line that says the display went away, and exit code 1. Mesa's
/// GLX reads replies without a look at whether they came as it starts on a connection, and so faults where the display
/// goes away just then. A fault while the display is there takes its course. One watches at a time.
class DisplayLossGuard {
public:
    /// Watches a connection of its own to the display that DISPLAY names, where it names one that can be reached.
    DisplayLossGuard();
    /// Watches this socket, whose other end the display server holds.
    explicit DisplayLossGuard(int socket);
    ~DisplayLossGuard();
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;

    /// Whether a guard watches, this one or another: not where the display refuses another connection or is gone,
    /// nor where faults can't be caught.
    static bool watching();

private:
    void watch(int socket);

    ::_XDisplay* m_own = nullptr;
    bool m_installed = false;
};

/// Whether the display of that name, one on this computer, no longer takes connections, as when its server ended.
/// False where that can't be told, for a display elsewhere.
bool displayWentAway(std::string_view name);

/// Opens a second connection to the display, whose software driver starts no rasterizer threads, for the frames that
/// change little. Does nothing where the user set the variable, where there is no display, or where the process runs
/// a thread besides this one: the driver reads its threads from the environment as the connection's screen starts,
/// and the environment may be changed only while no other thread can read it. So call it first in `main`, before
/// anything starts a thread.
void prepareSmallFrames();

/// A second context for the window whose context is current, on the connection of `prepareSmallFrames`, drawing into
/// a GLX window of its own for the same window. A frame that changes little costs a fraction there of what it costs
/// the window's context, which wakes its threads for every frame, however small; whole frames stay with those threads.
class SmallFrameContext {
public:
    /// None unless the connection was prepared, and the window's context is current, has the software renderer and
    /// offers the sub-buffer copy.
    static std::unique_ptr<SmallFrameContext> forCurrentWindow();
    ~SmallFrameContext();
    SmallFrameContext(const SmallFrameContext&) = delete;
    SmallFrameContext& operator=(const SmallFrameContext&) = delete;

    /// Makes this context current, unless it is, with its GLX window made again if the window's size changed since.
    /// False, with the window's context current, when its back buffer has not got these pixels.
    bool begin(Size windowPixels);
    /// Shows part of this context's back buffer in the window, once `sent`.
    void show(const Rect& pixels);
    /// Sends what was asked of the display server so far, staying current.
    void send();
    /// Makes the window's context current again, unless it is.
    void end();
    /// Waits until the display server has shown what this context showed, so that what the window's context shows
    /// next lands over it.
    void finish();
    /// Draws within this context.
    Renderer& renderer() { return *m_renderer; }

private:
    struct Connection;
    explicit SmallFrameContext(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Renderer> m_renderer;
    /// Whether this context is current rather than the window's. Small frames in a row stay in it.
    bool m_current = false;
};

/// What the display server shows in the window whose context is current, as the game sees it: from the top left, with
/// an alpha of 255. Empty where it is no GLX window.
Image readWindow();

} // namespace engine
