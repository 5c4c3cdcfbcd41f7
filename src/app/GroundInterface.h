#pragma once

#include "engine/core/Events.h"

/// A base for whatever must hear that the application goes to the background or comes back. It listens for as long as
/// it lives, on stage or off.
class GroundInterface {
public:
    GroundInterface();
    GroundInterface(const GroundInterface&) = delete;
    GroundInterface& operator=(const GroundInterface&) = delete;
    virtual ~GroundInterface() = default;

    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground(long secondsAway) = 0;

    /// False during both calls.
    bool isInForeGround() const { return *m_inForeground; }

private:
    /// Shared with the listener, since the call before it is set may free this object.
    std::shared_ptr<bool> m_inForeground = std::make_shared<bool>(true);
    engine::Subscriptions m_groundListeners;
};
