#pragma once

#include "app/GroundInterface.h"
#include "engine/core/Json.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Layer.h"
#include "login/User.h"
#include "ui/KeyboardHolds.h"

struct SocialProfile;
struct VersionData;

namespace engine {
class Widget;
}

/// The login screen and its attempts. An attempt starts with a button, makes three calls (the login, then the game's
/// configuration and the awards), and ends exactly once, in `loginComplete`.
class LoginLayer : public engine::Layer, public GroundInterface {
public:
    /// How an attempt ends. Any other number is the HTTP status of a failed reply.
    enum Result : int {
        Unreadable = -1,
        Success = 0,
        TimedOut = 10,
        ClosedByPlayer = 12,
        Refused = 13,
        SocialFailure = 21,
        AwardsFailure = 22,
        UncountedSocialFailure = 24,
    };

    bool init();

    void onVisitorUserLogin();
    void onFbUserLogin();
    /// Logs in the way that was chosen last, if any was.
    void autoLogin();

    /// Asks the server whether the social login is open, and why not.
    static void requestFBLogConfig();
    static void showFBNotOpenDlg();
    static void getAppRequests();
    static void setTestTips(const std::string& text);

    void onKeyReleased(engine::KeyEvent& event) override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long) override {}

protected:
    void onEnter() override;

private:
    using Reply = engine::HttpResponse;

    static constexpr char kResourcesTimer[] = "Login_WaitLoadRes_Timer";
    static constexpr char kTimeoutTimer[] = "Login_Timeout_TIMER";
    static constexpr char kSocialResultTimer[] = "wait_facebook_info_back";

    void createUI();
    void addLogo();
    void addLoginButton(const std::string& name, const std::string& art, float share, std::function<void()> action);
    void playOnEnterActions();

    void logInAs(int loginType);
    /// False without a network.
    bool startAttempt(int loginType);
    void whenHallIsLoaded(float interval, int repeats, void (LoginLayer::*body)());
    void fillForm(int loginType);
    void logInAsVisitor();
    /// Ends the attempt, saying why, when the device has no id that lasts. Both logins name their account by it here.
    bool refusedWithoutDeviceId();
    void requestLogin();
    void send(engine::HttpRequest request, void (LoginLayer::*handler)(const Reply&));

    /// A callback that reaches the member only while the present attempt lasts.
    template <class... Args>
    std::function<void(Args...)> duringAttempt(void (LoginLayer::*member)(Args...)) {
        return [self = engine::WeakPtr(this), attempt = m_attempt, member](Args... args) {
            if (self && self->isRunning() && self->m_attempt == attempt && !self->m_attemptFinished)
                (self.get()->*member)(args...);
        };
    }

    void logInSocially();
    void onSocialLogin(int result, const std::string& message);
    void getFBProfile();
    void onSocialProfile(int result, const std::string& text);
    void takeSocialProfile(const SocialProfile& profile);
    void onFBUserInfoGot(int result);
    void whenInForeground(std::function<void()> action);

    void onBaseInfoHttpMsgResponse(const Reply& reply);
    void onGameConfigHttpMsgResponse(const Reply& reply);
    void onAwardsHttpMsgResponse(const Reply& reply);
    int DecodeLoginResponseInfo(const std::string& text);
    static int DecodeAwardsResponseInfo(const std::string& text);
    void requestGameConfig();
    void requestAwards();
    void onHttpResponse(int code, const Reply& reply, bool decisive);

    void loginComplete(int code, const Reply* reply = nullptr);
    void onLoginSucceeded();
    void showVersionDlg(const VersionData& version);
    void onCancelUpdateHandler(bool forced);
    static void login_decenter();
    void enterGame();
    static void go_into_hall();
    static void go_into_last_game_room();

    void loginFailProcess(int code);
    void showReLogin();
    void showFansPage();
    bool hasOpenDialog() const { return m_openDialog && m_openDialog->parent(); }

    User m_user;
    int m_attempt = 0;
    bool m_attemptFinished = false;
    int m_failures = 0;
    int m_replies = 0;
    bool m_updateDeclined = false;
    std::string m_refusal;
    engine::WeakPtr<engine::Node> m_openDialog;
    KeyboardHolds m_keyboardHolds{*this};
    std::vector<engine::Widget*> m_buttons;
};
