#pragma once

#include "engine/core/Geometry.h"

#include <sys/types.h>

#include <string>

/// A display for real windows: the one that DISPLAY names, or else a virtual screen of Xvfb's, large enough for a
/// window of these pixels, started for them and ended with this. It sets DISPLAY, so make it while no other thread
/// runs. Throws when there is neither.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::Size windowPixels);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// Such as ":0", or ":3 (virtual)".
    const std::string& name() const { return m_name; }

private:
    pid_t m_server = 0;
    std::string m_name;
};
