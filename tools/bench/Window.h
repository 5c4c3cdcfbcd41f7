#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace bench {

/// What the whole process, all of its threads and the graphics driver's among them, took of one core while a real
/// window showed a screen at 60 frames a second.
struct WindowShare {
    double percent = 0;
    /// How often the main loop woke, each time for a frame; a still screen's loop waits for input or a timer.
    double wakeUpsPerSecond = 0;
    /// The median time of drawing the screen whole in the window, to the last pixel.
    double wholeFrameMilliseconds = 0;
    /// What the driver calls itself, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string renderer;
    /// The rasterizer threads of the window's context under a software driver.
    std::string threads;
    /// The process's resident memory after the moving frames, before the whole ones.
    double residentMiB = 0;
    /// The share of a core that the main thread, the game's, took.
    double mainThreadPercent = 0;
    /// How many of the frames a second showed something new.
    double framesShownPerSecond = 0;
    /// What the text layer's caches held at the end, in MiB.
    double textCacheMiB = 0;
    /// Which context drew most of the moving frames, and how many of them.
    std::string movingDrawnBy;
};

/// The screens that `timeInWindow` knows, by name.
const std::vector<std::string>& windowScreens();
/// Starts this program again to show the screen in a real window of these pixels, and measures it there.
WindowShare timeInWindow(const std::string& screen, engine::Size pixels);
/// The started program's side: brings the game to the screen quickly, then shows it in a window in real time and
/// prints what it took. Returns the exit code.
int showInWindow(const std::string& screen, engine::Size pixels);

} // namespace bench
