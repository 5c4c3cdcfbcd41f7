/*
 * Starts pings to the configured PHP domain and game server, and reports each measurement to the
 * diagnostics API. The results come back through `DeviceCallbacks`, which calls `report`.
 */
#include "app/bridge/PingHelper.h"

#include "app/ConfigHelpMgr.h"
#include "app/bridge/DeviceBridge.h"
#include "net/http/Api.h"

namespace {

std::string withoutScheme(const std::string& url) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t position = url.find(kSchemeEnd);
    return position == std::string::npos ? url : url.substr(position + kSchemeEnd.size());
}

} // namespace

void PingHelper::startStatPing() {
    const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    if (!config.get_php_domain().empty())
        jniStartStatPing(withoutScheme(config.get_php_domain()));
    if (!config.get_server_url().empty())
        jniStartStatPing(config.get_server_url());
}

void PingHelper::stop() {
    jniStopStatPing();
}

// The network type and reachability are read at the time of the report, not when the ping started.
void PingHelper::report(const std::string& url, const std::string& ping) {
    callDiagnosticsApi(
        "reportPing", "Other", "debugPing",
        {{"url", url}, {"ping", ping}, {"nettype", getNetworkType()}, {"netReachable", isNetworkReachable()}});
}
