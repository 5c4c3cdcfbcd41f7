#pragma once

#include "app/GroundInterface.h"
#include "pay/ProviderChannel.h"

/// Payments by SMS and by card, through BluePay. Results that come in the background wait for the return.
class ThBluePayHelper : public ProviderChannel, private GroundInterface {
public:
    static ThBluePayHelper& getInstance();
    static void destroy();
    /// Whether this language's edition takes card numbers.
    static bool servesLanguage();
    /// What to tell the player about a result.
    static std::string resultText(int code, const std::string& message);
    ThBluePayHelper();

    /// Does nothing until the plug-in has been loaded.
    void pay(PayOrder order, PayCallback callback);

private:
    void deliver(std::function<void()> result) override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long) override {}

    std::vector<std::function<void()>> m_heldResults;
    engine::Subscriptions m_subscriptions;
};
