/*
 * Keeps handlers by event type and target address, and runs those of an event's type.
 */
#include "app/ServiceDispatchDelegate.h"

using namespace engine;

void ServiceDispatchDelegate::register_event_notify_handler(int type, Ref* target, Handler handler) {
    if (!target || !handler)
        return;
    // An entry whose target has died is replaced, since a new object may reuse the address.
    if (Entry& entry = m_entries[type][target]; !entry.target)
        entry = {target, std::move(handler)};
}

void ServiceDispatchDelegate::remove_event_notify_handler(int type, Ref* target) {
    m_entries[type].erase(target);
}

void ServiceDispatchDelegate::notify_event(const ServiceEvent& event) {
    const auto& current = m_entries[event.getEventType()];
    // Walks a copy, as handlers may change the table; those removed meanwhile are skipped.
    for (const auto& [address, entry] : std::map(current))
        if (entry.target && current.contains(address))
            entry.handler(event);
}
