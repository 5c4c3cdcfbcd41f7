/*
 * Passes each request on to the screen, helper or manager that handles it and keeps no state of
 * its own. Nothing is queued or checked here.
 */
#include "wiring/ScreenRouter.h"

#include "activity/center/GameCountManager.h"
#include "activity/rewards/FreechipMgr.h"
#include "app/Tr.h"
#include "engine/scene/Director.h"
#include "hall/store/StoreDlg.h"
#include "login/LoginHelper.h"
#include "login/LoginScene.h"
#include "net/protocol/LobbyMessages.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

void ScreenRouter::showLogin(bool autoLogin) {
    // With no scene running there is nothing to return from, so the login scene is put up
    // directly.
    if (runningScene())
        LoginHelper::returnToLogin(autoLogin);
    else
        director().replaceScene(create<LoginScene>(autoLogin));
}

void ScreenRouter::showLoginAfterLoginElsewhere() {
    // The move to the login screen is requested before the notice is shown, and without automatic
    // login.
    showLogin(false);
    TipDlgModel::makeDlg(tr("common.common_tip_label"), tr("common.common_account_login_repeat_tips"),
                         tr("common.common_confirm_btn_label"), Size(578, 388))
        ->showOnScene(zOrder::sessionNotice);
}

void ScreenRouter::showTip(const std::string& text) {
    TipsHelper::makeTips(text);
}

void ScreenRouter::refreshStoreData() {
    // The dialog is created only to run its refresh; it isn't shown here.
    StoreDlg::create()->refrashStoreData();
}

void ScreenRouter::showBroadcast(const std::string& text) {
    TipsHelper::makeClipTips(text);
}

void ScreenRouter::countGameForActivities(const QB_PlayerGameOver_Request& game) {
    // Each call reports exactly one game. The free-chip count is a separate call, so neither count
    // moves the other.
    constexpr int kOneGame = 1;
    GameCountManager::getInstance().gameCountReport(game.gameValue1, game.blind, game.gameValue3, game.gameValue4,
                                                    game.result, kOneGame);
}

void ScreenRouter::countGameForFreeChips() {
    FreechipMgr::getInstance().notifyGame();
}

void ScreenRouter::setFreeChipGamesLeft(int games) {
    FreechipMgr::getInstance().setLeftGames(games);
}
