#pragma once

#include "data/records/PropData.h"

#include <functional>

/// Spends a prop through the older API.
struct PropConsumer {
    /// 0 with the props that are left; otherwise the server's code, or -1.
    using Callback = std::function<void(int code, const std::vector<PropData>& props)>;

    static void consume(const PropData& prop, Callback callback);
};
