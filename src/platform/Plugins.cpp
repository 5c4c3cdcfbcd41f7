#include "platform/Plugins.h"

#include "engine/core/Json.h"
#include "engine/core/Notify.h"
#include "engine/core/Problems.h"
#include "engine/core/Timers.h"
#include "platform/Device.h"

using namespace engine;

namespace platform {

void PaymentPlugin::reportPayment(int code, Info order) {
    runOnMainThread([this, code, order = std::move(order)] {
        if (m_listener)
            m_listener->onPayResult(code, std::to_string(code), order);
    });
}

void PaymentPlugin::reportPretendPurchase(Info order) {
    const std::string key = order.contains("IAPSecKey") ? order["IAPSecKey"] : order["transactionId"];
    const JsonText receipt = JsonText::object({{"orderId", "pretend." + key},
                                               {"productId", order["IAPId"]},
                                               {"developerPayload", key},
                                               {"purchaseState", 0}});
    order["response"] = receipt.text();
    reportPayment(kSucceeded, std::move(order));
}

void PaymentPlugin::reportProducts(int code, std::string details) {
    runOnMainThread([this, code, details = std::move(details)] {
        if (m_listener)
            m_listener->onRequestProductsResult(code, details);
    });
}

void SocialPlugin::login(Callback callback) {
    start(Operation::Login, {}, std::move(callback));
}

void SocialPlugin::share(const Info& info, Callback callback) {
    start(Operation::Share, info, std::move(callback));
}

void SocialPlugin::getProfile(const Info& info, Callback callback) {
    start(Operation::Profile, info, std::move(callback));
}

void SocialPlugin::getInvitableFriends(Callback callback) {
    start(Operation::InvitableFriends, {}, std::move(callback));
}

void SocialPlugin::getAppRequests(Callback callback) {
    start(Operation::AppRequests, {}, std::move(callback));
}

void SocialPlugin::invite(const Info& info, Callback callback) {
    start(Operation::Invite, info, std::move(callback));
}

void SocialPlugin::start(Operation operation, const Info& info, Callback callback) {
    const Callback answer = [this, operation, callback = std::move(callback)](int code, const std::string& message) {
        runOnMainThread([=, this] {
            if (operation == Operation::Login)
                m_loggedIn = code == kSucceeded;
            notify(callback, code, message);
            if (operation == Operation::Invite)
                events().raise(kReturned);
        });
    };
    if (info.empty() && (operation == Operation::Profile || operation == Operation::Invite)) {
        reportProblem("the social plug-in was given empty info");
        answer(kFailed, {});
    } else {
        perform(operation, info, answer);
    }
}

} // namespace platform
