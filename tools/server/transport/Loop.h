#pragma once

#include "server/World.h"
#include "server/transport/HttpPort.h"
#include "server/transport/SocketPort.h"

namespace server {

/// The world behind its three ports, on one event loop. Only `wake` is for other threads.
///
/// The players are written a moment after they change: at once after a quiet second, else a second after the last
/// write, so that a change reaches the file within about a second, even if the server is then killed. A write that
/// fails is tried again each second until one succeeds. A clean stop writes whatever is left.
class Loop {
public:
    explicit Loop(Options options);
    ~Loop();

    World& world() { return *m_world; }

    /// Sleeps until there is traffic, a task falls due or somebody wakes it, and deals with that.
    void waitAndServe();
    /// Deals with all that has arrived and is due, and writes out what that gives.
    void serveWithoutWaiting();
    void wake();
    /// Writes whatever is left, once; false, and a line on standard error, when the file can't keep it.
    bool saveAtTheEnd();

private:
    static constexpr std::chrono::seconds kSaveInterval{1};

    void catchUp();
    /// Drops the lines that hold most of what the lines have not taken, while the total is too much.
    void limitBacklogs();
    void saveWhenDue();
    void saveIn(std::chrono::steady_clock::duration wait);
    void reportSaving(bool saved);

    Owned<event_base, event_base_free> m_base;
    AcceptGate m_gate;
    int m_wakeSignal = -1;
    Owned<event, event_free> m_wakeEvent;
    Owned<event, event_free> m_saveTimer;
    std::chrono::steady_clock::time_point m_lastSave;
    std::optional<World> m_world;
    std::optional<HttpPort> m_api;
    std::optional<SocketPort> m_dataCenter;
    std::optional<SocketPort> m_game;
    bool m_saving = true;
    std::optional<bool> m_savedAtTheEnd;
};

} // namespace server
