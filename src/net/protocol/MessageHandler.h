#pragma once

#include "net/protocol/QB_Message.h"

using MessageHandler = std::function<void(const QB_Message&)>;

namespace detail {
template <class Message>
Message messageTakenBy(const std::function<void(const Message&)>&);
}

/// Adapts a handler that takes one message class, or nothing. A message of another class is dropped.
template <class Handler>
MessageHandler checkedHandler(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] const QB_Message& message) {
        if constexpr (std::is_invocable_v<const Handler&>) {
            handler();
        } else {
            using Message = decltype(detail::messageTakenBy(std::function(handler)));
            if (const auto* typed = message.as<Message>())
                handler(*typed);
        }
    };
}
