#pragma once

#include "platform/Platform.h"

#include <optional>

namespace platform {

/// The platform for tests: it answers as these fields say, later like the real one, and writes down what it is asked.
/// A test raises the device's own events (`kBatteryChanged`, `kSmsSent` and so on) itself.
struct Script {
    struct Answer {
        int code = kSucceeded;
        std::string message;
    };

    /// Puts the scripted services in place of those in use.
    static Script& install();

    /// Each as the operation's name and its arguments, joined by spaces: "logEvent ClickStore".
    std::vector<std::string> calls;

    std::string terminalInfo =
        "imei:test-device&imei1:test-device&imei2:&model:Tester&version_release:1&uuid:test-uuid";
    bool networkReachable = true;
    int networkType = 1;
    std::string clipboard;
    AlbumPixels albumPixels{AlbumPixels::kCancelledWidth};
    std::string albumFile;

    // An answer that is reset never comes.
    std::optional<Answer> login = Answer();
    std::optional<Answer> profile = Answer{
        kSucceeded, R"({"id":"900100","name":"Sam Social","gender":"male","picture":{"data":{"url":"about:blank"}}})"};
    std::optional<Answer> share = Answer();
    std::optional<Answer> invite = Answer{kSucceeded, "500&900101"};
    std::optional<Answer> invitableFriends = Answer{kSucceeded, "[]"};
    std::optional<Answer> appRequests = Answer();
    std::optional<int> payment = kSucceeded;
    std::optional<Answer> products = Answer();

    /// What the latest call to a social or a payment plug-in passed.
    Info lastInfo;
};

} // namespace platform
