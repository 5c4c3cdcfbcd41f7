#include "hall/notices/NoticeActions.h"

#include "app/Language.h"
#include "engine/scene/Director.h"
#include "hall/friends/FriendDlg.h"
#include "hall/lobby/HallEvents.h"
#include "hall/lobby/HallView.h"
#include "hall/messages/MessageDlg.h"
#include "hall/notices/SystemNoticeData.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "hall/store/StoreDlg.h"
#include "roomlist/RoomListScene.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/dialogs/TipDlg.h"

using namespace engine;

namespace {

/// The tab counts from 1; any other opens the first.
void openStore(int tab) {
    constexpr int kTabCount = 4;
    StoreDlg* store = StoreDlg::create();
    store->show();
    store->setTopTabSelect(tab >= 1 && tab <= kTabCount ? tab - 1 : 0);
}

void goToBlind(const SystemNoticeData::BlindInfo& blind) {
    if (blind.can != SystemNoticeData::kNoBlind) {
        events().raise(kGotoSpecifyBlindEvent, blind.can);
    } else if (blind.small == SystemNoticeData::kNoBlind) {
        TipDlg::makeDlg(tr("common.common_tip_label"), tr("common.goto_specifyroomover_fail_tips"),
                        tr("common.common_confirm_btn_label"), popupSize::medium);
    } else {
        auto* dialog = create<CommShowDlg1>(tr("common.common_tip_label"), tr("common.goto_specifyroomless_fail_tips"),
                                            "", tr("common.go_store_label"), "cdkey_award_icon.png");
        dialog->button1Callback = [] { openStore(1); };
        dialog->showOnScene(6000);
    }
}

} // namespace

bool followNotice(const SystemNoticeData& notice) {
    using enum SystemNoticeData::Action;
    switch (notice.action) {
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
    case RichRanks: {
        auto* ranks = create<FameDlg>();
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
        goToBlind(notice.blind);
        break;
    default:
        break;
    }
    return notice.action >= LoginAward && notice.action <= TableOfBlind;
}
