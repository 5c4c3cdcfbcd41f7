#include "platform/Platform.h"

namespace platform {

PaymentPlugin* loadPaymentPlugin(const std::string& name) {
    const auto found = services().payments.find(name);
    return found == services().payments.end() ? nullptr : found->second.get();
}

void unloadPaymentPlugin(const std::string& name) {
    if (PaymentPlugin* plugin = loadPaymentPlugin(name)) {
        plugin->setResultListener(nullptr);
        plugin->configure({});
    }
}

} // namespace platform
