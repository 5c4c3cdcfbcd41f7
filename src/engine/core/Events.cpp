/*
 * Keeps listeners by event name and calls them in order. Bus and subscription share each listener,
 * and emptying its `call` is what removes it: delivery skips it at once, and the next `add` under
 * that name drops it from the list.
 */
#include "engine/core/Events.h"

#include "engine/core/Problems.h"

#include <algorithm>
#include <utility>

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

void Subscription::cancel() {
    // Moving it out first makes a second cancel, even one from within the closure's destruction,
    // do nothing.
    if (const auto listener = std::move(m_listener))
        listener->call = nullptr;
}

void Subscriptions::keep(Subscription subscription) {
    std::erase_if(m_subscriptions, [](const Subscription& kept) { return !kept.isActive(); });
    m_subscriptions.push_back(std::move(subscription));
}

EventBus::~EventBus() {
    // A closure may hold the very object that owns its subscription.
    for (const auto& [name, listeners] : m_listeners)
        for (const auto& listener : listeners)
            listener->call = nullptr;
}

Subscription EventBus::add(std::string_view name, int priority, std::function<void(const std::any&)> call) {
    Listeners& listeners = m_listeners[std::string(name)];
    std::erase_if(listeners, [](const auto& listener) { return !listener->call; });
    // Past the equal ones: a new 1 among priorities 1, 1, 2 goes third.
    const auto place = std::ranges::upper_bound(listeners, priority, {}, &detail::Listener::priority);
    return Subscription(*listeners.insert(place, std::make_shared<detail::Listener>(priority, std::move(call))));
}

void EventBus::deliver(std::string_view name, const std::any& payload) {
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end())
        return;
    // Goes over a copy, so that handlers may change the list; one added meanwhile waits for the
    // next raise. The call is copied too, since a handler that cancels itself would destroy its
    // closure while it runs.
    for (const auto& listener : Listeners(found->second))
        if (const auto call = listener->call)
            call(payload);
}

void EventBus::removeAllNamed(std::string_view name) {
    if (const auto found = m_listeners.find(name); found != m_listeners.end())
        for (const auto& listener : std::exchange(found->second, {}))
            listener->call = nullptr;
}

std::size_t EventBus::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, listeners] : m_listeners)
        count += std::ranges::count_if(listeners, [](const auto& listener) { return bool(listener->call); });
    return count;
}

void EventBus::reportWrongPayload(const std::string& name) {
    reportProblem("event \"" + name + "\" is declared with two different payloads");
}

} // namespace engine
