#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <functional>
#include <map>

/// What a service tells its listeners.
class ServiceEvent {
public:
    explicit ServiceEvent(int type = 0, int errorCode = -1, std::any data = {})
        : m_type(type), m_errorCode(errorCode), m_data(std::move(data)) {}

    int getEventType() const { return m_type; }
    void setEventType(int type) { m_type = type; }
    int getErrCode() const { return m_errorCode; }
    void setErrCode(int code) { m_errorCode = code; }
    const std::any& getData() const { return m_data; }
    void setData(std::any data) { m_data = std::move(data); }

private:
    int m_type;
    int m_errorCode;
    std::any m_data;
};

/// A table of handlers by event type, one for each target. It does not keep its targets alive.
class ServiceDispatchDelegate {
public:
    using Handler = std::function<void(const ServiceEvent&)>;

    /// A target that has a handler for the type keeps it.
    void register_event_notify_handler(int type, engine::Ref* target, Handler handler);
    void remove_event_notify_handler(int type, engine::Ref* target);
    /// Handlers may register and remove meanwhile.
    void notify_event(const ServiceEvent& event);

private:
    struct Entry {
        engine::WeakPtr<engine::Ref> target;
        Handler handler;
    };

    std::map<int, std::map<engine::Ref*, Entry>> m_entries;
};
