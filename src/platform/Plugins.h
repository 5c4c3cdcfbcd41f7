#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The plug-in layer. Every result comes later, on the main thread.

namespace platform {

using Info = std::map<std::string, std::string>;

/// The result codes that all plug-ins share; each may have more.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;
inline constexpr int kCancelled = 2;

class PayResultListener {
public:
    virtual ~PayResultListener() = default;

    /// `product` is the order, with the receipt as its "response" after a success.
    virtual void onPayResult(int code, const std::string& message, const Info& product) = 0;
    /// `details` is one JSON object for each product, joined by "&&".
    virtual void onRequestProductsResult(int /*code*/, const std::string& /*details*/) {}
};

/// One payment channel.
class PaymentPlugin {
public:
    virtual ~PaymentPlugin() = default;

    void configure(Info developerInfo) { m_developerInfo = std::move(developerInfo); }
    void setDebugMode(bool on) { m_debugMode = on; }
    /// The listener must live for as long as it is set.
    void setResultListener(PayResultListener* listener) { m_listener = listener; }
    /// Reads the address of the provider's page from the game's server's answer to a notice; nothing when the answer
    /// names none.
    using PageReader = std::function<std::optional<std::string>(const std::string& answer)>;
    /// For a channel whose provider tells the game's server of a payment: where a pretend purchase does so, and how
    /// it reads the answer.
    void setNotice(std::string url, PageReader readPage) {
        m_noticeUrl = std::move(url);
        m_readPage = std::move(readPage);
    }

    virtual void payForProduct(const Info& order) = 0;
    virtual void requestProducts(const std::vector<std::string>& productIds) = 0;

protected:
    /// These reach the listener on a later frame.
    void reportPayment(int code, Info order);
    /// A success, with a receipt that no real store would honour.
    void reportPretendPurchase(Info order);
    void reportProducts(int code, std::string details);

private:
    void sendNotice(Info order);
    void report(int code, std::string message, Info order);

    Info m_developerInfo;
    std::string m_noticeUrl;
    PageReader m_readPage;
    bool m_debugMode = false;
    PayResultListener* m_listener = nullptr;
};

/// The social network. This base is one that can't be reached: everything fails.
class SocialPlugin {
public:
    using Callback = std::function<void(int code, const std::string& message)>;

    virtual ~SocialPlugin() = default;

    bool isLoggedIn() const { return m_loggedIn; }
    void login(Callback callback = {});
    void logout() { m_loggedIn = false; }
    void share(const Info& info, Callback callback = {});
    /// The message is JSON with "id", "name", and perhaps "gender", "email" and "picture".
    void getProfile(const Info& info, Callback callback = {});
    void getInvitableFriends(Callback callback = {});
    void getAppRequests(Callback callback = {});
    /// The message is the id of the request and those of the friends invited, joined by "&".
    void invite(const Info& info, Callback callback = {});

protected:
    enum class Operation { Login, Share, Profile, InvitableFriends, AppRequests, Invite };

    /// Calls `answer` once, at any time.
    virtual void perform(Operation, const Info&, Callback answer) { answer(kFailed, {}); }

private:
    void start(Operation operation, const Info& info, Callback callback);

    bool m_loggedIn = false;
};

/// Attribution and event statistics. This base takes no notice.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(const std::string& /*appToken*/, const std::string& /*environment*/) {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void logEvent(const std::string& /*name*/) {}
    virtual void trackLogin(const std::string& /*text*/) {}
};

} // namespace platform
