#pragma once

#include "engine/scene/Node.h"

/// What a click runs: a function of the sender, or of nothing. May be empty.
class ClickCallback : public std::function<void(engine::Node*)> {
public:
    using function::function;

    template <std::invocable Handler>
    ClickCallback(Handler handler)
        : function([plain = std::function<void()>(std::move(handler))](engine::Node*) { engine::notify(plain); }) {}
};
