#pragma once

#include "engine/http/HttpClient.h"
#include "login/User.h"

/// Tells the host for diagnostics about failed logins.
class LoginDiagnostics {
public:
    /// Sends a record at once, and keeps it too, since that host may be just as unreachable.
    static void report(const User& user, const engine::HttpResponse& failedReply);
    /// Sends the kept records, and forgets them.
    static void sendLogFailuremsgLog();
};
