/*
 * Fills the service slots with doubles that take their answers from one shared `Script` and append
 * most of their calls to its list. A test gets that object from `install`, sets the fields, runs
 * the code under test and then reads `calls`, `lastInfo` or `clipboard`. The doubles read the
 * script at the moment they need it, so a field may be changed after installing. An empty optional
 * means that the call is noted but gets no answer.
 */
#include "platform/Script.h"

#include "engine/core/Timers.h"

#include <fmt/format.h>

using namespace engine;

namespace platform {
namespace {

// The doubles hold no reference to the script; they and `install` all reach it here, and so share
// one state.
Script& script() {
    return shared<Script>();
}

// Appends each argument after a space: `record("scheduleNotification", 60, "Hi")` notes
// "scheduleNotification 60 Hi". An empty text still leaves its space, which a comparison in a test
// has to include.
template <class... Args>
void record(std::string call, const Args&... args) {
    ((call += fmt::format(" {}", args)), ...);
    script().calls.push_back(std::move(call));
}

class ScriptedDevice : public Device {
    std::string terminalInfo() override { return script().terminalInfo; }
    bool isNetworkReachable() override { return script().networkReachable; }
    int networkType() override { return script().networkType; }
    void setClipboardText(const std::string& text) override { script().clipboard = text; }
    std::string clipboardText() override { return script().clipboard; }
    void startPing(const std::string& host) override { record("startPing", host); }
    void stopPing() override { record("stopPing"); }
    void cancelNotification(int id) override { record("cancelNotification", id); }
    void registerForPush() override { record("registerForPush"); }
    void sendSms(const std::string& number, const std::string& text) override { record("sendSms", number, text); }
    // Only the first address is noted; the second is dropped.
    void openWebPage(const std::string& url, const std::string&) override { record("openWebPage", url); }
    void restart() override { record("restart"); }
    void startRecording(const std::string& path) override { record("startRecording", path); }
    void stopRecording() override { record("stopRecording"); }
    void playRecording(const std::string& path) override { record("playRecording", path); }

    int scheduleNotification(const std::string& text, int delaySeconds) override {
        // The delay is noted before the text, the reverse of the parameters' order.
        record("scheduleNotification", delaySeconds, text);
        // Ids start at 1 and are not used twice, even after a cancel, which is only noted.
        return ++m_lastNotification;
    }

    void chooseFromAlbum(AlbumPurpose purpose) override {
        record("chooseFromAlbum", static_cast<int>(purpose));
        // The script is read when this task runs, not when the album is asked for. `kReturned`
        // comes last in each case; for a purpose other than the head picture, an empty `albumFile`
        // makes it the only event.
        runOnMainThread([purpose] {
            if (purpose == AlbumPurpose::HeadPicture)
                events().raise(kAlbumPixelsChosen, script().albumPixels);
            else if (!script().albumFile.empty())
                events().raise(kAlbumFileChosen, script().albumFile, purpose);
            events().raise(kReturned);
        });
    }

    int m_lastNotification = 0;
};

class ScriptedSocial : public SocialPlugin {
    void perform(Operation operation, const Info& info, Callback answer) override {
        // Pairs each operation with its name in the log and the script's field that answers it. An
        // operation without an entry makes `at` throw, so a new one has to be added here.
        static const std::map<Operation, std::pair<const char*, std::optional<Script::Answer> Script::*>> kOperations{
            {Operation::Login, {"login", &Script::login}},
            {Operation::Share, {"share", &Script::share}},
            {Operation::Profile, {"getProfile", &Script::profile}},
            {Operation::InvitableFriends, {"getInvitableFriends", &Script::invitableFriends}},
            {Operation::AppRequests, {"getAppRequests", &Script::appRequests}},
            {Operation::Invite, {"invite", &Script::invite}}};
        const auto [name, field] = kOperations.at(operation);
        record(name);
        // Stored before the answer, so that the callback can already look at it.
        script().lastInfo = info;
        if (const auto& scripted = script().*field)
            answer(scripted->code, scripted->message);
    }
};

class ScriptedPayment : public PaymentPlugin {
public:
    // `install` passes the key that the plug-in is stored under, so the log shows which plug-in
    // was asked to pay.
    explicit ScriptedPayment(std::string name) : m_name(std::move(name)) {}

private:
    void payForProduct(const Info& order) override {
        record("payForProduct", m_name);
        script().lastInfo = order;
        // An empty optional equals no code, so it fails this test and the next, and nothing is
        // reported. The next test asks whether there is a code, not whether it is zero.
        if (script().payment == kSucceeded)
            reportPretendPurchase(order);
        else if (script().payment)
            reportPayment(*script().payment, order);
    }

    void requestProducts(const std::vector<std::string>& productIds) override {
        // The ids become one argument: "a" and "b" give "requestProducts a b".
        record("requestProducts", fmt::to_string(fmt::join(productIds, " ")));
        if (const auto& scripted = script().products)
            reportProducts(scripted->code, scripted->message);
    }

    std::string m_name;
};

class ScriptedAnalytics : public Analytics {
    void start(const std::string&, const std::string& environment) override { record("startAnalytics", environment); }
    void pause() override { record("pauseAnalytics"); }
    void resume() override { record("resumeAnalytics"); }
    void logEvent(const std::string& name) override { record("logEvent", name); }
    void trackLogin(const std::string& text) override { record("trackLogin", text); }
};

} // namespace

// Replaces the services but resets no field and clears no calls itself. Payment plug-ins under
// other names stay in place.
Script& Script::install() {
    Script& installed = script();
    services().device = std::make_unique<ScriptedDevice>();
    services().social = std::make_unique<ScriptedSocial>();
    services().analytics = std::make_unique<ScriptedAnalytics>();
    for (const char* name : {kGooglePlayPlugin, kMolPayPlugin, kBluePayPlugin})
        services().payments[name] = std::make_unique<ScriptedPayment>(name);
    return installed;
}

} // namespace platform
