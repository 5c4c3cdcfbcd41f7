#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace bench {

/// What a fresh process of this program had reached when its first screen was painted.
struct Launch {
    double milliseconds = 0;
    double residentMiB = 0;
};

/// Starts this program again, with the offscreen video driver, to paint the login screen or, with `emptyWindow`, just
/// an empty GL window, of these pixels. Times it from before the start until the paint.
Launch timeLaunch(bool emptyWindow, engine::Size pixels);
/// The started program's side: paints and prints when it did. Returns the exit code.
int paintFirstScreen(bool emptyWindow, engine::Size pixels);

/// The process's resident memory now.
double residentMiB();
/// The CPU time that the calling thread has taken so far.
double threadCpuMilliseconds();

} // namespace bench
