#pragma once

#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <map>
#include <mutex>

/// The secrets of "config/keys.json". Any thread.
class Keys {
public:
    static Keys& getInstance() { return engine::shared<Keys>(); }

    /// A key that is nowhere set is reported, and empty.
    std::string get(const std::string& name);
    /// Takes the place of the packaged key of that name.
    void set(const std::string& name, std::string value);

    std::string networkPassPhrase() { return get("network_pass_phrase"); }
    std::string handshakeKey() { return get("handshake_key"); }
    std::string signatureWord() { return get("signature_word"); }
    std::string analyticsAppToken() { return get("analytics_app_token"); }

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_replaced;
    std::optional<engine::Json> m_packaged;
};
