#include "platform/Plugins.h"

#include "engine/core/Json.h"
#include "engine/core/Notify.h"
#include "engine/core/Problems.h"
#include "engine/core/Timers.h"
#include "engine/http/HttpClient.h"
#include "platform/Platform.h"

using namespace engine;

namespace platform {

void PaymentPlugin::reportPayment(int code, Info order) {
    report(code, std::to_string(code), std::move(order));
}

void PaymentPlugin::report(int code, std::string message, Info order) {
    runOnMainThread([this, code, message = std::move(message), order = std::move(order)] {
        if (m_listener)
            m_listener->onPayResult(code, message, order);
    });
}

void PaymentPlugin::reportPretendPurchase(Info order) {
    const std::string key = order.contains("IAPSecKey") ? order["IAPSecKey"] : order["transactionId"];
    const JsonText receipt = JsonText::object({{"orderId", "pretend." + key},
                                               {"productId", order["IAPId"]},
                                               {"developerPayload", key},
                                               {"purchaseState", 0}});
    order["response"] = receipt.text();
    if (m_noticeUrl.empty() || !m_readPage)
        reportPayment(kSucceeded, std::move(order));
    else
        sendNotice(std::move(order));
}

void PaymentPlugin::sendNotice(Info order) {
    const JsonText param = JsonText::object({{"user_id", order["userId"]}, {"key", order["transactionId"]}});
    const std::string body = "request=" + JsonText::object({{"param", param}}).text();
    http().send({.method = HttpMethod::Post, .url = m_noticeUrl, .body = body},
                [=, this](const HttpResponse& response) {
                    // MOLPay answers a payment with this code and the address of its page.
                    constexpr int kMolPayPage = 1;
                    const std::optional<std::string> page = m_readPage(response.body);
                    if (!page)
                        reportPayment(kFailed, order);
                    else if (m_developerInfo["iap"] == kMolPayPlugin)
                        report(kMolPayPage, *page, order);
                    else
                        reportPayment(kSucceeded, order);
                });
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
