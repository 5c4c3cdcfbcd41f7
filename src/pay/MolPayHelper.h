#pragma once

#include "pay/ProviderChannel.h"

/// Payments through MOLPay.
class MolPayHelper : public ProviderChannel {
public:
    /// The result of a purchase that goes on at the web address in the message.
    static constexpr int kOpenPage = 1;

    static MolPayHelper& getInstance();
    static void destroy();
    MolPayHelper();

    void pay(PayOrder order, PayCallback callback);
};
