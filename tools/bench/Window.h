#pragma once

#include "engine/core/Geometry.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// The display that the window figures use: the one that DISPLAY names, or else a virtual screen, large enough for a
/// window of these pixels, started for them and ended with this.
class Screen {
public:
    explicit Screen(engine::Size windowPixels);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// Such as ":0", or ":3 (virtual)".
    const std::string& name() const { return m_name; }

private:
    pid_t m_server = 0;
    std::string m_name;
};

/// What the whole process, all of its threads and the graphics driver's among them, took of one core while a real
/// window showed a screen at 60 frames a second.
struct WindowShare {
    double percent = 0;
    /// The median time of drawing the screen whole in the window, to the last pixel.
    double wholeFrameMilliseconds = 0;
    /// What the driver calls itself, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string renderer;
    /// The rasterizer threads that a software driver was told to draw with.
    std::string threads;
};

/// The screens that `timeInWindow` knows, by name.
const std::vector<std::string>& windowScreens();
/// Starts this program again to show the screen in a real window of these pixels, and measures it there.
WindowShare timeInWindow(const std::string& screen, engine::Size pixels);
/// The started program's side: brings the game to the screen quickly, then shows it in a window in real time and
/// prints what it took. Returns the exit code.
int showInWindow(const std::string& screen, engine::Size pixels);

} // namespace bench
