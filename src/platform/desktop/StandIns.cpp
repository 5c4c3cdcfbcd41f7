/*
 * Stands in for payment, social and analytics plug-ins on a desktop. Purchases, logins, shares and
 * invitations go through a Prompt, and the player's choice becomes the reported outcome. Prompt
 * answers later, so those results come after the call has returned, while product, profile and
 * friend requests are answered within it. Analytics calls are just recorded as text.
 */
#include "platform/desktop/StandIns.h"

#include "engine/core/Json.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Prompt.h"

using namespace engine;

namespace platform {
namespace {

// Turns the prompt's answer into yes or no. With one action offered, index 0 means yes, and a
// cancelled prompt, which gives no index, means no.
void confirm(const std::string& title, const std::string& text, const std::string& action,
             std::function<void(bool)> done) {
    Prompt::show(title, text, {action}, [done = std::move(done)](auto choice) { done(choice.has_value()); });
}

std::string pretendProfile() {
    // Backwards, so that this account is not the guest account of the same machine.
    std::string id = deviceId();
    // An id of "ab12" becomes "21ba".
    std::ranges::reverse(id);
    // The login waits for a picture's address, even one that leads nowhere.
    const JsonText picture = JsonText::object({{"data", JsonText::object({{"url", "about:blank"}})}});
    return JsonText::object({{"id", id}, {"name", "Alex"}, {"picture", picture}}).text();
}

} // namespace

void StandInPayment::payForProduct(const Info& order) {
    const std::string text = m_channel + " is not available on this computer. You can pretend to pay: no money moves.";
    // The order is copied because the answer comes after this call has returned. The plug-in is
    // captured by pointer, so it has to outlive the prompt.
    Prompt::show("Pretend purchase", text, {"Pretend to pay", "Pretend it fails"}, [this, order](auto choice) {
        // A cancelled prompt has no value and so never equals 0. Index 1 then reports failure, and
        // no index reports cancellation.
        if (choice == 0u)
            reportPretendPurchase(order);
        else
            reportPayment(choice ? kFailed : kCancelled, order);
    });
}

void StandInPayment::requestProducts(const std::vector<std::string>&) {
    // There are no local prices here, so the server's stand.
    reportProducts(kSucceeded, {});
}

void StandInSocial::perform(Operation operation, const Info&, Callback answer) {
    // Runs within this call, so it may capture by reference. The inner callback runs later and
    // therefore copies the answer function.
    const auto ask = [&](const char* title, const char* instead, const char* action) {
        confirm(title, std::string("Facebook is not available on this computer. ") + instead, action,
                [answer](bool agreed) { answer(agreed ? kSucceeded : kCancelled, {}); });
    };
    switch (operation) {
    case Operation::Login:
        return ask("Pretend login", "You can play with a made-up account instead.", "Log in");
    case Operation::Share:
        return ask("Pretend share", "You can pretend to share: nothing is posted.", "Pretend to share");
    case Operation::Invite:
        return ask("Pretend invitation",
                   "You can pretend to invite friends: the game takes them as invited, though nothing leaves this "
                   "computer.",
                   "Pretend to invite");
    case Operation::Profile:
        // A profile exists just while logged in; otherwise the request fails with an empty text.
        return isLoggedIn() ? answer(kSucceeded, pretendProfile()) : answer(kFailed, {});
    case Operation::InvitableFriends:
    case Operation::AppRequests:
        // Success with an empty text stands for no friends and no requests.
        return answer(kSucceeded, {});
    }
}

void StandInAnalytics::start(const std::string&, const std::string& environment) {
    // The token is left out of the record.
    recordCall("analytics started for " + environment);
}

void StandInAnalytics::pause() {
    recordCall("analytics paused");
}

void StandInAnalytics::resume() {
    recordCall("analytics resumed");
}

void StandInAnalytics::logEvent(const std::string& name) {
    recordCall("analytics event " + name);
}

void StandInAnalytics::trackLogin(const std::string&) {
    recordCall("analytics login");
}

} // namespace platform
