#pragma once

#include "pay/PaymentChannel.h"

/// A channel whose provider tells our server of a payment by itself, so that the plug-in's result is final.
class ProviderChannel : public PaymentChannel, private platform::PayResultListener {
public:
    /// The plug-in's result as it is, or `kNotSaved` with the order. Called at most once, and may outlive its caller.
    using PayCallback = std::function<void(int code, const std::string& message, const PayOrder& order)>;

    void loadIAPPlugin();

protected:
    using PaymentChannel::PaymentChannel;

    /// `failureKey` names the message of a purchase that could not be saved; the language need not have it.
    void startPurchase(PayOrder order, PayCallback callback, const std::string& failureKey);
    /// Runs the task that hands a result over.
    virtual void deliver(std::function<void()> result) { result(); }

private:
    void onPayResult(int code, const std::string& message, const PayOrder& order) override;

    PendingPurchases<PayCallback> m_purchases;
};
