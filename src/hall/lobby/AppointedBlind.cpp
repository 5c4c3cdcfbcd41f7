/*
 * Chooses between entering a room and explaining why that can't be done, with kNoAppointedBlind
 * marking an absent blind.
 */
#include "hall/lobby/AppointedBlind.h"

#include "app/Tr.h"
#include "hall/lobby/HallEvents.h"
#include "hall/store/StoreDlg.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/dialogs/TipDlg.h"

using namespace engine;

void goToAppointedBlind(std::int64_t can, std::int64_t small) {
    if (can != kNoAppointedBlind) {
        // Only an event is raised here; HallView listens for it and pushes the table, so this code
        // needs no table scene itself.
        events().raise(kGotoSpecifyBlindEvent, can);
    } else if (small == kNoAppointedBlind) {
        // Neither blind is set, so a plain notice is enough.
        TipDlg::makeDlg(tr("common.common_tip_label"), tr("common.goto_specifyroomover_fail_tips"),
                        tr("common.common_confirm_btn_label"), popupSize::medium);
    } else {
        auto* dialog = create<CommShowDlg1>(tr("common.common_tip_label"), tr("common.goto_specifyroomless_fail_tips"),
                                            "", tr("common.go_store_label"), "cdkey_award_icon.png");
        dialog->button1Callback = [] {
            StoreDlg* store = StoreDlg::create();
            store->showOnScene();
            // The tab is chosen once the store is on the scene.
            store->setTopTabSelect(0);
        };
        dialog->showOnScene(zOrder::invitation);
    }
}
