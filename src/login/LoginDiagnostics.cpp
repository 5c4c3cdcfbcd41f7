#include "login/LoginDiagnostics.h"

#include "engine/storage/Settings.h"
#include "net/http/Api.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kKeptRecords[] = "LOGIN_FAIL_SAVE_KEY";

std::string errorTextOf(const HttpResponse& reply) {
    return reply.status == HttpResponse::kNoAnswer ? "no answer" : fmt::format("HTTP {}", reply.status);
}

void sendLoginFailureMsgAmazon(const JsonText& record) {
    callDiagnosticsApi("sendLoginFailureMsg", "Other", "debug", record);
}

void saveLogLoginFailLocal(const JsonText& record) {
    JsonText records = JsonText::array(Json::parse(settings().getString(kKeptRecords)).items());
    settings().set(kKeptRecords, records.push(record).text());
}

} // namespace

void LoginDiagnostics::report(const User& user, const HttpResponse& failedReply) {
    const JsonText record = JsonText::object(
        {{"user_type", user.loginType}, {"user_account", user.account}, {"errorcode", errorTextOf(failedReply)}});
    sendLoginFailureMsgAmazon(record);
    saveLogLoginFailLocal(record);
}

void LoginDiagnostics::sendLogFailuremsgLog() {
    const Json records = Json::parse(settings().getString(kKeptRecords));
    if (!records)
        return;
    settings().remove(kKeptRecords);
    callDiagnosticsApi("sendLogFailuremsgLog", "Other", "debugLogin", JsonText(records));
}
