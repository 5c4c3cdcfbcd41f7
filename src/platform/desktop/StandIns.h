#pragma once

#include "platform/Plugins.h"

// The plug-ins of a desktop, which has neither the stores nor the social network. They say so on screen, and let the
// player choose the outcome.

namespace platform {

class StandInPayment : public PaymentPlugin {
public:
    explicit StandInPayment(std::string channel) : m_channel(std::move(channel)) {}

    void payForProduct(const Info& order) override;
    /// Fails, so that the store shows the server's prices.
    void requestProducts(const std::vector<std::string>& productIds) override;

private:
    std::string m_channel;
};

class StandInSocial : public SocialPlugin {
protected:
    void perform(Operation operation, const Info& info, Callback answer) override;
};

class StandInAnalytics : public Analytics {
public:
    void start(const std::string& appToken, const std::string& environment) override;
    void pause() override;
    void resume() override;
    void logEvent(const std::string& name) override;
    void trackLogin(const std::string& text) override;
};

} // namespace platform
