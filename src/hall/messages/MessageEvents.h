#pragma once

#include "engine/core/Events.h"

/// Makes an open message center load its messages again.
inline constexpr engine::Event<> kMessageRefreshEvent{"MESSAGE_REFRESH"};
