/*
 * Takes the player to the screen that a system notice names. followNotice picks it by the notice's
 * action and reads the tab, page address or blind only in the cases that use them.
 */
#include "hall/notices/NoticeActions.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/rewards/FreeChipMenu.h"
#include "engine/scene/Director.h"
#include "hall/friends/FriendDlg.h"
#include "hall/lobby/AppointedBlind.h"
#include "hall/lobby/HallView.h"
#include "hall/messages/MessageDlg.h"
#include "hall/notices/SystemNoticeData.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "hall/store/StoreDlg.h"
#include "roomlist/RoomListScene.h"

using namespace engine;

namespace {

/// The tab counts from 1; any other opens the first.
void openStore(int tab) {
    // Tab 4 becomes index 3, while 0 and 5 both fall back to index 0.
    constexpr int kTabCount = 4;
    StoreDlg* store = StoreDlg::create();
    store->showOnScene();
    store->setTopTabSelect(tab >= 1 && tab <= kTabCount ? tab - 1 : 0);
}

/// The tab counts from 1; any other opens the one that the center prefers.
void openActivityCenter(int tab) {
    constexpr int kTabCount = 3;
    // Passing -1 leaves the choice to the center. The result can be null, so it is named only when
    // there is one.
    if (ActivityCenterDlg* center = ActivityCenterDlg::open(tab >= 1 && tab <= kTabCount ? tab - 1 : -1))
        center->setName("ACTIVITY");
}

} // namespace

bool followNotice(const SystemNoticeData& notice) {
    using enum SystemNoticeData::Action;
    switch (notice.action) {
    case LoginAward:
        // The menu may not be created, and then no dialog opens, though the notice still counts as
        // followed.
        if (FreeChipMenu* menu = FreeChipMenu::create())
            menu->createLoginAwardDlg();
        break;
    case DailySign:
        if (FreeChipMenu* menu = FreeChipMenu::create())
            menu->createDailySignDlg();
        break;
    case ActivityCenter:
        openActivityCenter(notice.tab);
        break;
    case Settings:
        create<SettingDlg>()->showOnScene();
        break;
    case FanPage:
        create<FansWebDlg>("")->showOnScene();
        break;
    case ExchangeCode:
        SettingDlg::onCDKey({.lettersAndDigitsOnly = false, .picture = "free_chip_register_award_dlg_img.png"});
        break;
    case RoomList:
        director().pushScene(create<RoomListScene>(GAME_MODE::Classic));
        break;
    case Store:
        openStore(notice.tab);
        break;
    case Messages:
        create<MessageDlg>()->showOnScene();
        break;
    // The braces give the local variable its own scope; without them the later case labels would
    // jump past its initialization, which C++ forbids.
    case RichRanks: {
        auto* ranks = create<FameDlg>();
        // Set before the dialog is shown, so that the jump to a table is ready once the player can
        // use the ranks.
        ranks->traceCallback = &HallView::goToTable;
        ranks->showOnScene();
        break;
    }
    case Friends:
        create<FriendDlg>()->showOnScene();
        break;
    case WebPage:
        create<WebDlg>(notice.pageUrl)->showOnScene();
        break;
    case TableOfBlind:
        goToAppointedBlind(notice.blind.can, notice.blind.small);
        break;
    default:
        break;
    }
    // Relies on the order of the enumerators: the actions handled above must lie between
    // LoginAward and TableOfBlind. One added outside that range would be carried out and still
    // return false, and one added inside without a case would do nothing and return true.
    return notice.action >= LoginAward && notice.action <= TableOfBlind;
}
