/*
 * Ends a session, and asks the server whether the player still sits at a table. logout signs off
 * with the social network and the server, then goes through returnToLogin, which can also be
 * called alone. returnToLogin closes both connections, puts up a new login scene, clears the
 * player's state and raises the logout event, in that order.
 */
#include "login/LoginHelper.h"

#include "activity/center/ActivityTipsHelper.h"
#include "activity/center/GameCountManager.h"
#include "activity/rewards/FreeChipMenu.h"
#include "activity/rewards/FreechipMgr.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfo.h"
#include "data/player/PlayerProfile.h"
#include "data/records/LoginRecords.h"
#include "engine/core/Notify.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "game/extras/ChatHelper.h"
#include "login/LoginScene.h"
#include "net/http/Api.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "platform/Platform.h"
#include "ui/dialogs/QuitDlg.h"

using namespace engine;

namespace {

void forgetPlayer() {
    currentPlayer().clearUserAllInfo();
    CurrentPlayerInfo::destroy();
    ChatHelper::destroy();
    WizardHelper::getInstance().reset();
    // The next account counts from its own progress, once its activities have loaded.
    GameCountManager::getInstance().cleanCountPool();
    ActivityTipsHelper::getInstance().clear();
    // The menu goes first: leaving the screen, it stops the manager's box timer.
    FreeChipMenu::destroyInstance();
    FreechipMgr::destroy();
    textures().remove("user_head_img_myself.png");
}

} // namespace

QuitDlg* LoginHelper::askWhetherToLogOut() {
    return QuitDlg::makeDlg(tr("setting.tip_dlg_tip_title"), tr("setting.tip_dlg_tip_content"),
                            tr("setting.tip_dlg_btn_no"), tr("setting.tip_dlg_btn_yes"));
}

void LoginHelper::logout() {
    // Comes before returnToLogin, which forgets the player. A guest, or a Facebook player whose
    // social session is already over, skips the social logout.
    if (playerProfile().get_user_type() == UserBaseInfo::kFacebook && platform::social().isLoggedIn())
        platform::social().logout();
    callApi("on_logout", "Userinfo", "onuserlogout");
    returnToLogin();
}

void LoginHelper::returnToLogin(bool autoFlag) {
    QB_APP_Game_Proxy::instance().shutdown();
    QB_APP_DCenter_Proxy::instance().shutdown();
    director().replaceAllScenes(create<LoginScene>(autoFlag));
    forgetPlayer();
    // Raised last, so a listener finds the player's state already cleared.
    events().raise(kUserLogoutEvent);
}

void LoginHelper::applyLoginState(std::function<void()> notPlaying, std::function<void()> stillPlaying) {
    callApi("online_status", "Userinfo", "getuserstatus", {}, [=](const HttpResponseData& reply) {
        // A reply that can't be decoded as a seat counts as not playing and leaves the profile's
        // host and room as they were.
        SeatState seat;
        if (!seat.decode(reply.result()))
            return notify(notPlaying);
        // Host and room are stored before stillPlaying runs, so that it can read them.
        playerProfile().set_gamesvr_hostname(seat.gameHost);
        playerProfile().set_room_id(seat.roomId);
        notify(stillPlaying);
    });
}
