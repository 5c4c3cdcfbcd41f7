/*
 * Ends a login attempt and takes the player on from there. loginComplete lets one ending through
 * for each attempt and sorts it: success leads to the version dialog or straight to
 * onLoginSucceeded, a refusal shows its reason, and other failures go to loginFailProcess, which
 * offers a retry or the fan page. After a success the data center connection, activities and
 * payments are started, and enterGame then picks the hall or the table the player still sits at.
 */
#include "activity/center/ActivityCenterDlg.h"
#include "activity/rewards/FreechipMgr.h"
#include "app/ConfigHelpMgr.h"
#include "app/ResourceLoader.h"
#include "app/Tr.h"
#include "app/bridge/GoogleMsgHelper.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "hall/lobby/HallScene.h"
#include "hall/settings/VersionUpdateDlg.h"
#include "hall/settings/WebDlg.h"
#include "login/LoginDiagnostics.h"
#include "login/LoginLayer.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "pay/GoogleBillingHelper.h"
#include "pay/MolPayHelper.h"
#include "pay/ThBluePayHelper.h"
#include "roomlist/TableMatch.h"
#include "ui/dialogs/QuitDlg.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

constexpr char kRoomTimer[] = "Login_WaitLoadRoom_Timer";
/// After this many, the player is pointed to the fan page instead.
constexpr int kRetriesOffered = 3;

// Only 2 and 3 count as seated; with any other status enterGame goes to the hall.
bool isStillSeated() {
    const int status = playerProfile().get_online_status();
    return status == 2 || status == 3;
}

void startPayments() {
    GoogleBillingHelper::getInstance().loadIAPPlugin();
    MolPayHelper::getInstance().loadIAPPlugin();
    ThBluePayHelper::getInstance().loadIAPPlugin();
    GoogleBillingHelper::getInstance().checkGooglePlayPayProduct();
}

} // namespace

void LoginLayer::loginComplete(int code, const Reply* reply) {
    LoadingHelper::getInstance().HideLoading();
    // The time-out, the close button and a reply can each try to end the same attempt. The first
    // one sets the flag, and later ones stop here.
    if (std::exchange(m_attemptFinished, true))
        return;
    timers().cancelAll();

    if (code == Success) {
        const VersionData& version = playerNotices().getOnlineVersionData();
        if (!m_updateDeclined && VersionUpdateDlg::isToBePrompted(version))
            showVersionDlg(version);
        else
            onLoginSucceeded();
    } else if (code == Refused) {
        // A refusal isn't counted as a failure, keeps the present host and offers no retry.
        TipDlg::makeDlg(tr("login.connect_failed"), m_refusal, tr("common.common_confirm_btn_label"), Size(560, 360));
    } else if (code != ClosedByPlayer) {
        // Endings such as the time-out or a failed social login bring no reply, so there is
        // nothing to report for them.
        if (reply && ConfigHelpMgr::getInstance().get_start_stat())
            LoginDiagnostics::report(m_user, *reply);
        loginFailProcess(code);
    }
}

void LoginLayer::showVersionDlg(const VersionData& version) {
    auto* dialog = create<VersionUpdateDlg>(version);
    dialog->setCancelCallback([self = WeakPtr(this)](bool forced) {
        if (self)
            self->onCancelUpdateHandler(forced);
    });
    dialog->showIn(*this);
}

void LoginLayer::onCancelUpdateHandler(bool forced) {
    // Declining a forced update stops here, with the game not entered. An optional one gets past
    // this line once, as the exchange leaves m_updateDeclined set.
    if (forced || std::exchange(m_updateDeclined, true))
        return;
    // loginComplete returns early for a finished attempt, so the flag is opened again. With
    // m_updateDeclined now true, this second pass skips the version dialog and reaches
    // onLoginSucceeded.
    m_attemptFinished = false;
    loginComplete(Success);
}

void LoginLayer::onLoginSucceeded() {
    // Another attempt would end the session that has just begun.
    for (Widget* button : m_buttons)
        button->setEnabled(false);
    login_decenter();
    FreechipMgr::getInstance();
    // The delay lets the rest of this method run before the scene changes.
    run(act::after(0.1f, [this] { enterGame(); }));
    if (ActivityCenterDlg* center = ActivityCenterDlg::getInstance())
        center->loadActivitiesData();
    startPayments();
    GoogleMsgHelper::checkRegid();
    if (ConfigHelpMgr::getInstance().get_start_stat())
        LoginDiagnostics::sendLogFailuremsgLog();
}

void LoginLayer::login_decenter() {
    QB_APP_DCenter_Proxy& dataCenter = QB_APP_DCenter_Proxy::instance();
    dataCenter.shutdown();
    const std::string& address = ConfigHelpMgr::getInstance().get_dcentersvr_hostname();
    // An address is used only if it has a colon: "host:9000" is opened, while "host" or an empty
    // one leaves the connection shut.
    if (address.find(':') != std::string::npos)
        dataCenter.open(address);
}

void LoginLayer::enterGame() {
    if (!isStillSeated())
        return go_into_hall();
    if (ResourceLoader::getInstance().m_isRoomResLoaded)
        return go_into_last_game_room();

    LoadingHelper::getInstance().ShowNormalLoading(true);
    // Checks every 0.1 s up to 300 times, so for about 30 s.
    timers().repeat(kRoomTimer, 0.05f, 0.1f, 300, [this] {
        if (!ResourceLoader::getInstance().m_isRoomResLoaded)
            return;
        timers().cancel(kRoomTimer);
        LoadingHelper::getInstance().HideLoading();
        go_into_last_game_room();
    });
}

void LoginLayer::go_into_hall() {
    director().replaceScene(create<HallScene>());
}

void LoginLayer::go_into_last_game_room() {
    // The hall goes in first, and the table is then pushed after it.
    go_into_hall();
    pushTableOfKnownRoom(lastGameMode());
}

void LoginLayer::loginFailProcess(int code) {
    ConfigHelpMgr::getInstance().change_php_host();
    // Failures one to three find a count of 0, 1 and 2 and offer a retry; the next one finds 3 and
    // gets the fan page. An uncounted failure shows nothing until that point, but the host is
    // changed for it too.
    if (m_failures >= kRetriesOffered) {
        showFansPage();
    } else if (code != UncountedSocialFailure) {
        ++m_failures;
        showReLogin();
    }
}

void LoginLayer::showReLogin() {
    if (hasOpenDialog())
        return;
    auto* dialog = QuitDlg::makeDlg(tr("login.connect_failed"), tr("login.connect_timeout"),
                                    tr("login.timeout_dlg_btn1"), tr("login.timeout_dlg_btn2"));
    // m_user still holds the failed attempt's type, so the retry goes the same way again, through
    // startAttempt.
    dialog->setButton2Callback([this] { logInAs(m_user.loginType); });
    // A retry can fail before this dialog has faded, and must then get one of its own.
    dialog->setDestroyCallback([this] { m_openDialog = nullptr; });
    m_openDialog = dialog;
}

void LoginLayer::showFansPage() {
    if (hasOpenDialog())
        return;
    auto* dialog = TipDlg::makeDlg(tr("login.connect_failed"), tr("login.check_network_and_feedback"),
                                   tr("setting.feedback"), popupSize::medium);
    dialog->setButton1Callback([this] { create<FansWebDlg>("")->showIn(*this, {.z = zOrder::dialog}); });
    // No destroy callback is needed here: hasOpenDialog also asks for a parent, so a dialog that
    // has left the screen no longer counts.
    m_openDialog = dialog;
}
