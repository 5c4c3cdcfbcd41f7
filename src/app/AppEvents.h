#pragma once

// What `GameApplication` raises as it goes to the background and comes back.

#include "engine/core/Events.h"

inline constexpr engine::Event<> kEnterBackground{"application_EnterBackground"};
inline constexpr engine::Event<> kEnterBackgroundReady{"APP_ENTER_BACKROUND_READY"};
/// Carries the seconds spent away.
inline constexpr engine::Event<int> kEnterForeground{"application_EnterForeground"};
/// Half a second after the foreground, with the same seconds; with 0, after a dialog of the platform has closed.
inline constexpr engine::Event<int> kEnterForegroundReady{"APP_ENTER_FOREGROUND_READY"};
inline constexpr engine::Event<> kPayInForeground{"PayInForeground"};
