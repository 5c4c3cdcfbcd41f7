#pragma once

#include <string>

/// Measures the way to the servers, and tells the API server the result.
class PingHelper {
public:
    static void startStatPing();
    static void stop();
    static void report(const std::string& url, const std::string& ping);
};
