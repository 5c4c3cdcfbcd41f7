/*
 * Builds the login screen with its two buttons and takes an attempt as far as the first request. A
 * button calls startAttempt, and whenHallIsLoaded then holds the login back until the hall's
 * resources are there. The visitor's way fills m_user from the device and calls requestLogin; the
 * social way gets there after fetching a profile. Replies come back through send, which ties each
 * to its attempt, and whatever ends an attempt does so through loginComplete.
 */
#include "login/LoginLayer.h"

#include "app/ConfigHelpMgr.h"
#include "app/DeviceResolution.h"
#include "app/ResourceLoader.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerDevice.h"
#include "data/player/PlayerProfile.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/dialogs/QuitDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;

namespace {

constexpr char kLoginTypeSetting[] = "LOGIN_TYPE";
// Counted from the moment the hall's resources are loaded, not from the press of the button.
constexpr float kTimeoutSeconds = 35;

} // namespace

bool LoginLayer::init() {
    createUI();
    setKeyboardEnabled(true);
    return true;
}

void LoginLayer::createUI() {
    add(create<Sprite>("login/login_bg2.jpg"), {.at = size().center()});
    addLogo();
    addLoginButton("Button_facebook", "login/login_fb_icon", 0.28f, [this] { onFbUserLogin(); });
    addLoginButton("Button_visitor", "login/login_visitor_icon", 0.72f, [this] { onVisitorUserLogin(); });
}

void LoginLayer::addLogo() {
    const int margin = GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3 ? 70 : 100;
    add(create<Sprite>("login/login_logo.png"), {.at = {width() - margin, height() - 50}, .anchor = anchor::topRight});
}

// The share is the button's place across the layer: at a width of 1000, 0.28 puts it at x = 280.
// The button starts invisible and stays so until playOnEnterActions fades it in.
void LoginLayer::addLoginButton(const std::string& name, const std::string& art, float share,
                                std::function<void()> action) {
    auto* button = add(create<ButtonEx>(art + "1.png", art + "2.png"), {.at = {width() * share, 100}, .name = name});
    button->setCallBack(std::move(action));
    button->setOpacity(0);
    m_buttons.push_back(button);
}

void LoginLayer::onEnter() {
    Layer::onEnter();
    playOnEnterActions();
    onCloseLogoActivity();
}

void LoginLayer::playOnEnterActions() {
    for (Widget* button : m_buttons) {
        button->setScale(0.8f);
        // Both halves take 0.15 s: the fade, and the growth to 1.1 in 0.1 s followed by the return
        // to 1 in 0.05 s.
        button->run(act::spawn(act::fadeIn(0.15f), act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.05f, 1))));
    }
}

void LoginLayer::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back || !ResourceLoader::getInstance().m_isHallResLoaded)
        return;
    // The hold lasts as long as the dialog, whose destroy callback gives it back.
    m_keyboardHolds.take();
    auto* dialog = QuitDlg::makeDlg(tr("login.quit_dlg_title"), tr("login.quit_dlg_content"),
                                    tr("login.quit_dlg_btn_no"), tr("login.quit_dlg_btn_yes"));
    dialog->setButton2Callback([] { director().end(); });
    dialog->setDestroyCallback([this] { m_keyboardHolds.giveBack(); });
}

void LoginLayer::onVisitorUserLogin() {
    logEvent("onVisitorUserLogin");
    // Polling every 0.1 s up to 300 times waits about 30 s for the hall; the social login's 0.5 s
    // and 30 times wait about 15 s.
    if (startAttempt(UserBaseInfo::kGuest))
        whenHallIsLoaded(0.1f, 300, &LoginLayer::logInAsVisitor);
}

void LoginLayer::onFbUserLogin() {
    if (startAttempt(UserBaseInfo::kFacebook))
        whenHallIsLoaded(0.5f, 30, &LoginLayer::logInSocially);
}

void LoginLayer::autoLogin() {
    logInAs(settings().getInt(kLoginTypeSetting));
}

// Serves both the remembered type and the retry dialog. A type that is neither of these two starts
// nothing.
void LoginLayer::logInAs(int loginType) {
    if (loginType == UserBaseInfo::kFacebook)
        onFbUserLogin();
    else if (loginType == UserBaseInfo::kGuest)
        onVisitorUserLogin();
}

bool LoginLayer::startAttempt(int loginType) {
    // Without a network nothing else changes: the remembered type, the timers and the attempt
    // number stay as they were.
    if (!isNetworkReachable()) {
        TipsHelper::makeTips(tr("common.no_network_tips"));
        return false;
    }
    settings().set(kLoginTypeSetting, loginType);
    timers().cancelAll();
    // The new number silences the callbacks that duringAttempt made for earlier attempts, so a
    // late reply can't touch this one. m_failures is left alone, because it counts across
    // attempts.
    ++m_attempt;
    m_attemptFinished = false;

    LoadingHelper& loading = LoadingHelper::getInstance();
    loading.ShowNormalLoading(true);
    loading.setCloseButtonVisible(true);
    // The loading helper is shared and may keep this callback after the layer is gone, hence the
    // weak pointer.
    loading.closeCallback = [self = WeakPtr(this)] {
        if (self)
            self->loginComplete(ClosedByPlayer);
    };
    return true;
}

void LoginLayer::whenHallIsLoaded(float interval, int repeats, void (LoginLayer::*body)()) {
    const auto proceed = [this, body] {
        if (!ResourceLoader::getInstance().m_isHallResLoaded)
            return;
        timers().cancel(kResourcesTimer);
        // Set before the body runs, because the body can end the attempt at once, and
        // loginComplete can only cancel a timer that already exists.
        timers().once(kTimeoutTimer, kTimeoutSeconds, [this] { loginComplete(TimedOut); });
        (this->*body)();
    };
    // The timer is set up before the direct call, because proceed cancels it. With the hall
    // already loaded, the login starts at once and no poll is left to start it a second time.
    timers().repeat(kResourcesTimer, 0.05f, interval, repeats, proceed);
    proceed();
}

void LoginLayer::fillForm(int loginType) {
    // Clears what an earlier attempt left, so an id or picture that doesn't arrive this time stays
    // empty.
    m_user.reset();
    m_user.loginType = loginType;
}

bool LoginLayer::refusedWithoutDeviceId() {
    // Without an id of the device's own, every start would make another account, and lose the one before.
    const auto problem = getDeviceIdProblem();
    if (!problem)
        return false;
    const bool unreadable = problem->kind == platform::IdProblem::Kind::Unreadable;
    const char* text = problem->folder.empty() ? "login.device_id_no_folder"
                       : unreadable            ? "login.device_id_unreadable"
                                               : "login.device_id_unwritable";
    // Has to be set before loginComplete, which shows this text for Refused.
    m_refusal = tr(text, problem->folder);
    loginComplete(Refused);
    return true;
}

void LoginLayer::logInAsVisitor() {
    if (refusedWithoutDeviceId())
        return;
    fillForm(UserBaseInfo::kGuest);
    m_user.account = playerDevice().getIMEI();
    m_user.name = playerDevice().getMODELNAME();
    requestLogin();
}

void LoginLayer::requestLogin() {
    // Each login starts its own count, which onHttpResponse compares with the number of replies it
    // expects.
    m_replies = 0;
    PlayerProfile& profile = playerProfile();
    profile.set_user_account(m_user.account);
    profile.set_user_type(m_user.loginType);
    PlayerDevice& device = playerDevice();

    const ApiParam form{{"user_type", m_user.loginType},
                        {"user_account", m_user.account},
                        {"user_account_imei1", device.getIMEI1()},
                        {"user_account_imei2", device.getIMEI2()},
                        {"user_name", m_user.name},
                        {"user_pwd", m_user.password},
                        {"user_sex", m_user.sex},
                        {"head_url", m_user.headUrl},
                        {"version_name", ConfigHelpMgr::getInstance().get_version_v()},
                        {"fb_email", profile.get_user_email()},
                        {"sdk_v", device.getVersionRelease()},
                        {"uuid", device.getUUID()}};
    const char* action = m_user.loginType == UserBaseInfo::kFacebook ? "facebooks" : "indexs";
    send(HttpRequestHelper::makeHttpRequestApiS("userLogin", "Core", action, form),
         &LoginLayer::onBaseInfoHttpMsgResponse);
}

void LoginLayer::send(HttpRequest request, void (LoginLayer::*handler)(const Reply&)) {
    // The handler is bound to the attempt that is current now; a reply that arrives after its end
    // is dropped.
    http().send(std::move(request), duringAttempt(handler));
}

void LoginLayer::setTestTips(const std::string& text) {
    TipsHelper::makeTips(text);
}
