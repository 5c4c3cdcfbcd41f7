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
    /// Always a virtual screen of its own, which takes at most that many clients at once (a power of two from 64).
    VirtualScreen(engine::Size windowPixels, int mostClients);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// Such as ":0", or ":3 (virtual)".
    const std::string& name() const { return m_name; }
    /// The virtual screen's server, or 0 where DISPLAY named the display.
    pid_t server() const { return m_server; }

private:
    void start(engine::Size windowPixels, int mostClients);

    pid_t m_server = 0;
    std::string m_name;
};
