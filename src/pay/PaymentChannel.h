#pragma once

#include "engine/core/Ref.h"
#include "platform/Plugins.h"

#include <optional>

struct StoreChipData;
struct StoreCoinData;

/// What a channel is told about a purchase, and what it hands to its plug-in.
using PayOrder = platform::Info;

/// The entries that every order for a pack has.
PayOrder makePayOrder(const StoreChipData& chips);
PayOrder makePayOrder(const StoreCoinData& coins);

/// The callbacks of the purchases that await a result, so that each result reaches its own.
template <class Callback>
class PendingPurchases {
public:
    void add(const std::string& key, Callback callback) { m_callbacks[key] = std::move(callback); }

    /// Both are empty for an unknown key.
    Callback find(const std::string& key) const { return m_callbacks.contains(key) ? m_callbacks.at(key) : Callback(); }
    Callback take(const std::string& key) {
        auto entry = m_callbacks.extract(key);
        return entry ? std::move(entry.mapped()) : Callback();
    }

private:
    std::map<std::string, Callback> m_callbacks;
};

/// What the payment helpers share: a plug-in, and the announcing of an order before the plug-in gets it.
class PaymentChannel : public engine::Ref {
public:
    /// The result of a purchase whose order the payment API did not take.
    static constexpr int kNotSaved = -1;

    bool init() { return true; }
    void unloadIAPPlugin();

protected:
    explicit PaymentChannel(std::string pluginName) : m_pluginName(std::move(pluginName)) {}

    const std::string& pluginName() const { return m_pluginName; }
    /// Null until it has been loaded.
    platform::PaymentPlugin* plugin() const { return m_plugin; }
    void loadPlugin(platform::Info developerInfo, platform::PayResultListener& listener);
    /// Calls back with the order's key, or with nothing.
    void preSave(const PayOrder& order, std::function<void(const std::optional<std::string>& key)> done);

    /// Empty when the order has no such entry.
    static std::string entryOf(const PayOrder& order, const std::string& name);

private:
    std::string m_pluginName;
    platform::PaymentPlugin* m_plugin = nullptr;
};
