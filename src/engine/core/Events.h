#pragma once

#include "engine/core/Shared.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

/// A custom event: its name, and the types of what it carries.
///     inline constexpr engine::Event<int> kSeatTapped{"SEAT_TAPPED"};
template <class... Payload>
struct Event {
    std::string_view name;
};

namespace detail {
struct Listener {
    int priority;
    std::function<void(const std::any&)> call; // empty once removed
};
} // namespace detail

/// Keeps a listener registered for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Listener> listener) : m_listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    bool isActive() const { return m_listener && m_listener->call; }

private:
    std::shared_ptr<detail::Listener> m_listener;
};

/// Delivers custom events at once, lower priority numbers first and otherwise in the order of listening. Listeners may
/// come, go and raise further events meanwhile. Main thread only.
class EventBus {
public:
    ~EventBus();

    /// The handler takes the event's payload, or nothing.
    template <class... Payload, class Handler>
    Subscription listen(Event<Payload...> event, Handler handler, int priority = 1) {
        return add(event.name, priority,
                   [handler = std::move(handler), name = std::string(event.name)](const std::any& carried) {
                       if constexpr (!std::is_invocable_v<const Handler&, const Payload&...>)
                           handler();
                       else if (const auto* payload = std::any_cast<const std::tuple<const Payload&...>*>(&carried))
                           std::apply(handler, **payload);
                       else
                           reportWrongPayload(name);
                   });
    }

    template <class... Payload>
    void raise(Event<Payload...> event, const std::type_identity_t<Payload>&... values) {
        const std::tuple<const Payload&...> payload(values...);
        deliver(event.name, &payload);
    }

    template <class... Payload>
    void removeAll(Event<Payload...> event) {
        removeAllNamed(event.name);
    }

    std::size_t listenerCount() const;

private:
    using Listeners = std::vector<std::shared_ptr<detail::Listener>>;

    Subscription add(std::string_view name, int priority, std::function<void(const std::any&)> call);
    void deliver(std::string_view name, const std::any& payload);
    void removeAllNamed(std::string_view name);
    static void reportWrongPayload(const std::string& name);

    std::map<std::string, Listeners, std::less<>> m_listeners;
};

inline EventBus& events() {
    return shared<EventBus>();
}

/// An object's listeners. Make it a member and they end with the object.
class Subscriptions {
public:
    template <class... Payload, class Handler>
    void listen(Event<Payload...> event, Handler handler, int priority = 1) {
        keep(events().listen(event, std::move(handler), priority));
    }

    /// Takes the event over: every earlier listener of it is removed.
    template <class... Payload, class Handler>
    void listenAlone(Event<Payload...> event, Handler handler) {
        events().removeAll(event);
        listen(event, std::move(handler));
    }

    void keep(Subscription subscription);
    void clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace engine
