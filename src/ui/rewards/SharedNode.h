#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

/// Holds the one node of a class, on stage or off: `engine::shared<SharedNode<T>>().node`.
template <class T>
struct SharedNode {
    engine::RefPtr<T> node = engine::create<T>();
};
