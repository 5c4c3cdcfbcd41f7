#pragma once

#include <functional>

namespace engine {

/// Calls a stored callback, if there is one. It calls a copy, so that the callback may replace itself or remove its
/// owner.
template <class... Params, class... Args>
void notify(const std::function<void(Params...)>& callback, Args&&... args) {
    if (const auto copy = callback)
        copy(std::forward<Args>(args)...);
}

} // namespace engine
