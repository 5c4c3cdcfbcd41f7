/*
 * Registers stops for the task center, the daily tasks, the code dialogs and the register guide.
 * The task stops finish rounds first, so that there is progress to show, and those of the task
 * center share busyTaskCenter. The others log in and open a single dialog, mostly through open.
 */
#include "activity/rewards/CDKeyInputDlg.h"
#include "activity/rewards/RegisterGuideDlg.h"
#include "activity/rewards/RegisterInvitationCodeInputDlg.h"
#include "activity/rewards/RegisterInvitationCodeTipsDlg.h"
#include "app/Tr.h"
#include "hall/settings/SettingDlg.h"
#include "support/Tasks.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// A day in which two tasks are claimed, so that the first box opens, and one more is done.
void busyTaskCenter(Harness& game) {
    game.logIn();
    tasks::finishRounds(game, 1, true, true);
    tasks::openTaskCenter(game);
    // Each claim brings up an award that has to be confirmed before the next row is tapped; the
    // 1.5 s give it time to appear.
    for (const char* row : {"task1", "task2"}) {
        game.tap(std::string(row) + "/Item/btnGetAward");
        game.run(1.5f);
        game.tap("confirm");
        game.run(0.5f);
    }
    // This round ends while the center is open. Closing and reopening it makes the final picture
    // one that was opened after the round.
    tasks::finishRounds(game, 1, true);
    game.tap("close");
    game.run(0.4f);
    tasks::openTaskCenter(game);
}

// Dialog is named by the caller and Args are deduced. The scene is asked for after logging in, so
// the dialog lands on the one that is running then.
template <class Dialog, class... Args>
void open(Harness& game, const Args&... args) {
    game.logIn();
    runningScene()->add(create<Dialog>(args...));
    game.run(0.4f);
}

} // namespace

// This stands outside the unnamed namespace, but a const at namespace scope has internal linkage,
// so it does not clash with the same name in other files.
const tour::Stops kStops{
    {"task-center", busyTaskCenter},
    {"task-center-box",
     [](Harness& game) {
         busyTaskCenter(game);
         game.tap("btn_2");
         game.run(0.3f);
     }},
    {"task-center-swap",
     [](Harness& game) {
         busyTaskCenter(game);
         game.tap("task1/Item/btnRefresh");
         game.run(0.4f);
     }},
    {"daily-tasks",
     [](Harness& game) {
         game.logIn();
         tasks::finishRounds(game, 3, true);
         tasks::openDailyTasks(game);
     }},
    {"gift-code",
     [](Harness& game) {
         game.logIn();
         SettingDlg::onCDKey();
         game.run(0.4f);
     }},
    {"invitation-code",
     [](Harness& game) {
         open<RegisterInvitationCodeInputDlg>(
             game, tr("common.common_tip_label"), tr("rookie_award.invitation_code_err"),
             tr("common.common_confirm_btn_label"), "free_chip_register_award_dlg_img.png");
     }},
    {"invitation-tips",
     [](Harness& game) {
         open<RegisterInvitationCodeTipsDlg>(
             game, tr("common.common_tip_label"), "Did a friend invite you to the game?",
             tr("common.common_cancel_btn_label"), tr("common.common_confirm_btn_label"),
             "free_chip_register_award_dlg_img.png");
     }},
    {"register-guide",
     [](Harness& game) {
         open<RegisterGuideDlg>(game, tr("common.common_tip_label"), "Welcome! Your first award waits in the lobby.",
                                tr("common.common_confirm_btn_label"), "free_chip_register_award_dlg_img.png");
     }},
};
