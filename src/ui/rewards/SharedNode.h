#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <utility>

/// Holds the one node of a class, on stage or off: `engine::shared<SharedNode<T>>().node`.
template <class T>
struct SharedNode {
    engine::RefPtr<T> node = engine::create<T>();
};

/// Holds the one node of a class that is made when it is first asked for, and made again when a making failed or after
/// `dropKeptNode`.
template <class T>
struct KeptNode {
    engine::RefPtr<T> node;
};

/// The one node, made now if there is none; null when it cannot be made.
template <class T>
T* keptNode() {
    engine::RefPtr<T>& held = engine::shared<KeptNode<T>>().node;
    if (!held)
        held = engine::create<T>();
    return held;
}

/// Lets the one node go, and hands it over for a last tidying; null when there was none.
template <class T>
engine::RefPtr<T> dropKeptNode() {
    return std::exchange(engine::shared<KeptNode<T>>().node, nullptr);
}
