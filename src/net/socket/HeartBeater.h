#pragma once

#include "net/protocol/SessionMessages.h"

/// The quality of the game-server line. The worst that still works is 0; `Lost` is worse than that.
enum class NetworkStateLevel { Worst, Fair, Good, Lost };

/// Turns the game server's network reports into levels, and tells of each change. Main thread.
class HeartBeater {
public:
    using Callback = std::function<void(NetworkStateLevel)>;

    virtual ~HeartBeater() = default;

    void setNetworkStatesChangedCallback(Callback callback) { m_callback = std::move(callback); }
    void startHeartBeater() { init(); }
    void stopHeartBeater() { stop(); }

    void onResponse(const QB_NetworkReport& report);

protected:
    /// Reports `Good` at once.
    virtual void init();
    virtual void stop() {}

private:
    void setLevel(NetworkStateLevel level);

    Callback m_callback;
    NetworkStateLevel m_level = NetworkStateLevel::Fair;
};
