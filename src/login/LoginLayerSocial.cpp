/*
 * Carries the social way of logging in, from the network's login to the point where requestLogin
 * can send the form. A player who is already logged in there skips straight to the profile, whose
 * id, name and picture fill m_user. The network's results come through duringAttempt, and the next
 * step then waits in whenInForeground until the game is visible again. The static functions at the
 * end stand apart from any attempt: they keep and explain the switch that says whether social
 * login is open.
 */
#include "app/ConfigHelpMgr.h"
#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "app/cipher/UrlCoding.h"
#include "data/player/PlayerProfile.h"
#include "data/records/LoginRecords.h"
#include "login/LoginLayer.h"
#include "net/http/Api.h"
#include "platform/Platform.h"
#include "ui/dialogs/TipDlg.h"

using namespace engine;

void LoginLayer::logInSocially() {
    // The desktop's stand-in names the social account after the device's id too.
    if (refusedWithoutDeviceId())
        return;
    // Comes before both branches, because the profile is later written into this cleared form.
    fillForm(UserBaseInfo::kFacebook);
    if (platform::social().isLoggedIn())
        getFBProfile();
    else
        platform::social().login(duringAttempt(&LoginLayer::onSocialLogin));
}

void LoginLayer::onSocialLogin(int result, const std::string& /*message*/) {
    // A result other than these three ends nothing here and leaves the attempt to its time-out.
    if (result == platform::kSucceeded)
        getFBProfile();
    else if (result == platform::kFailed)
        whenInForeground([this] { loginComplete(UncountedSocialFailure); });
    else if (result == platform::kCancelled)
        whenInForeground([this] { loginComplete(SocialFailure); });
}

void LoginLayer::getFBProfile() {
    platform::social().getProfile({{"type", "normal"}, {"height", "70"}, {"width", "70"}},
                                  duringAttempt(&LoginLayer::onSocialProfile));
}

void LoginLayer::onSocialProfile(int result, const std::string& text) {
    // The profile is stored at once, even in the background; only the step that follows waits for
    // the foreground.
    if (result == platform::kSucceeded)
        takeSocialProfile(decodeRecord<SocialProfile>(Json::parse(text)));
    whenInForeground([this, result] { onFBUserInfoGot(result); });
}

void LoginLayer::takeSocialProfile(const SocialProfile& profile) {
    m_user.account = profile.id;
    m_user.name = profile.name;
    m_user.sex = profile.isMale() ? User::kMale : User::kFemale;
    if (profile.email) {
        m_user.email = *profile.email;
        playerProfile().set_user_email(*profile.email);
    }
    // Without a picture, headUrl stays empty from fillForm, and onFBUserInfoGot then sends no
    // login.
    if (const auto& url = profile.pictureUrl) {
        // The form gets the encoded URL, while the player's profile keeps the plain one.
        m_user.headUrl = UrlEncode(*url);
        playerProfile().set_user_head_url(*url);
        playerProfile().set_user_img_id(ImageHelper::kUploadedImageId);
        ImageHelper::instance().updateMyselfHeadImage(nullptr);
    }
}

void LoginLayer::onFBUserInfoGot(int result) {
    // A profile that lacks its id or its picture is left to the attempt's time-out.
    if (result == platform::kFailed)
        loginComplete(SocialFailure);
    else if (result == platform::kCancelled)
        loginComplete(UncountedSocialFailure);
    else if (!m_user.account.empty() && !m_user.headUrl.empty())
        requestLogin();
}

// The network's own screen may still be covering the game when its result arrives.
void LoginLayer::whenInForeground(std::function<void()> action) {
    // A few checks 0.1 s apart. If the game is still in the background after the last, the action
    // never runs and the attempt's time-out ends it.
    timers().repeat(kSocialResultTimer, 0.2f, 0.1f, 6, [this, action = std::move(action)] {
        if (!isInForeGround())
            return;
        timers().cancel(kSocialResultTimer);
        action();
    });
}

void LoginLayer::requestFBLogConfig() {
    // Open until the server says otherwise: a reply that can't be decoded leaves it so.
    ConfigHelpMgr::getInstance().set_fb_open(true);
    callApi("getfbloginConfig", "Client", "login", {}, [](const HttpResponseData& reply) {
        SocialLoginSwitch social;
        if (!social.decode(reply.result()))
            return;
        ConfigHelpMgr::getInstance().set_fb_open(social.isOpen);
        if (social.reason)
            ConfigHelpMgr::getInstance().set_fb_not_open_description(*social.reason);
    });
}

void LoginLayer::showFBNotOpenDlg() {
    const std::string& reason = ConfigHelpMgr::getInstance().get_fb_not_open_description();
    // The server's own reason is preferred; the built-in text stands in when there is none.
    TipDlg::makeDlg(tr("common.common_tip_label"), reason.empty() ? tr("common.get_fb_not_open_description") : reason,
                    tr("common.common_confirm_btn_label"), Size(574, 388));
}

void LoginLayer::getAppRequests() {
    platform::social().getAppRequests();
}
