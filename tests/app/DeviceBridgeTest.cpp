/*
 * Holds the device bridge to its answers with no platform installed, then to its clipboard
 * behaviour with a scripted one. The ping test catches the outgoing request in ScriptedApi, so the
 * same fallback answers are seen inside a report sent to the server.
 */
#include "app/bridge/DeviceBridge.h"

#include "app/ConfigHelpMgr.h"
#include "app/bridge/PingHelper.h"
#include "engine/core/Json.h"
#include "platform/Script.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// No platform is installed here: the machine has none of the device's services.

TEST(DeviceBridge, AMachineWithoutServicesGivesTheHarmlessAnswers) {
    EXPECT_EQ(getTerminalInfo(), "");
    EXPECT_TRUE(isNetworkReachable());
    EXPECT_EQ(getNetworkType(), 0);
    EXPECT_EQ(getStringFromClipBoard(), "");
    EXPECT_EQ(registePush(60, "Your chips are waiting"), -1);
    EXPECT_EQ(NativePushService().registe(1, 0, "Now"), -1);
}

TEST(DeviceBridge, AMachineWithoutServicesReportsItsPingAsReachableOnAnUnknownNetwork) {
    ConfigHelpMgr::replaceHostFile(engine::Json::parse(R"({"php_domain": "https://api.test", "php_api_entry": "e",
                                "php_domain_slave": "http://slave.test"})"));
    ScriptedApi api;
    PingHelper::report("api.test", "30");
    ASSERT_EQ(api.requests.size(), 1u);
    EXPECT_THAT(api.requests[0].body, HasSubstr(R"("nettype":0,"netReachable":true)"));
}

TEST(DeviceBridge, AnEmptyTextLeavesTheClipboardAsItWas) {
    platform::Script& script = platform::Script::install();
    // The rows share one clipboard, so their order matters: the first empty text finds it empty,
    // the second comes after "TM-4417" and must leave that in place, and "88" then replaces it.
    for (const auto& [copied, held] : {std::pair{"", ""}, {"TM-4417", "TM-4417"}, {"", "TM-4417"}, {"88", "88"}}) {
        copyStringToClipboard(copied);
        EXPECT_EQ(script.clipboard, held) << "after copying \"" << copied << '"';
        EXPECT_EQ(getStringFromClipBoard(), held);
    }
}

} // namespace
