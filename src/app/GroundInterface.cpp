/*
 * Keeps one flag in step with the background and foreground events and hands both on to the
 * derived class.
 */
#include "app/GroundInterface.h"

#include "app/AppEvents.h"

GroundInterface::GroundInterface() {
    m_groundListeners.listen(kEnterForeground, [this](int secondsAway) {
        const auto inForeground = m_inForeground;
        applicationWillEnterForeground(secondsAway);
        *inForeground = true;
    });
    m_groundListeners.listen(kEnterBackground, [this] {
        *m_inForeground = false;
        applicationDidEnterBackground();
    });
}
