#pragma once

#include "platform/Device.h"
#include "platform/Plugins.h"

#include <memory>

namespace platform {

/// The services in use. They are installed once, before the game starts; until then the machine has none.
struct Services {
    std::unique_ptr<Device> device = std::make_unique<Device>();
    std::unique_ptr<SocialPlugin> social = std::make_unique<SocialPlugin>();
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    std::map<std::string, std::unique_ptr<PaymentPlugin>> payments;
};

inline constexpr char kGooglePlayPlugin[] = "IAPGooglePlay";
inline constexpr char kMolPayPlugin[] = "IAPMolPay";
inline constexpr char kBluePayPlugin[] = "IAPBluePay";

inline Services& services() {
    return engine::shared<Services>();
}

inline Device& device() {
    return *services().device;
}

inline SocialPlugin& social() {
    return *services().social;
}

inline Analytics& analytics() {
    return *services().analytics;
}

/// Null when there is no plug-in of that name.
PaymentPlugin* loadPaymentPlugin(const std::string& name);
/// The plug-in forgets its listener and its developer information.
void unloadPaymentPlugin(const std::string& name);

} // namespace platform
