/*
 * Runs the lobby's guided tips, one bubble at a time. checkHallWizardStatus gives the WizardHelper
 * singleton a factory that turns a step number into a bubble on the matching button, and a
 * repeating timer finishes the running step and asks for the next. A click on a lobby button, or
 * leaving, ends the running step and stops that timer, and the exit of a dialog opened by the
 * click takes the tutorial up again. The singleton holds the progress and the flag that lets the
 * wizard start, while the view holds the timer and the bubbles.
 */
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RookieHelperLayer2.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "hall/LobbyTimes.h"
#include "hall/lobby/HallView.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "login/LoginHelper.h"

using namespace engine;

namespace {

constexpr char kWizardTimer[] = "HallWizard_Timer";
/// After the first, so that every step can have its turn.
constexpr int kRechecks = 8;
/// Between the bubble's point and the button's edge.
constexpr float kPointGap = 4;
constexpr int kRegisterHelperZ = 20001;
constexpr int kRegisterHelperTag = 202;

using enum WizardTips::PopDirection;

/// The bubble of a step points at the middle of its button's top edge and opens above, or at the bottom edge and
/// opens below.
struct StepTip {
    int step;
    const char* node;
    const char* textKey;
    WizardTips::PopDirection direction = Up;
    float ratio = 0.5f;
    float width = 220;
    /// To the right of the edge's middle.
    float shift = 0;
};

constexpr StepTip kStepTips[] = {
    {wizardStep::kUserInfo, "Panel_user", "ui_wizard.hall_user_info"},
    {wizardStep::kStore, "Button_store", "ui_wizard.hall_store", Up, 0.5f, 240},
    {wizardStep::kFame, "Button_rank", "ui_wizard.hall_fame"},
    {wizardStep::kFriend, "Button_friend", "ui_wizard.hall_friend"},
    {wizardStep::kSetting, "Button_setting", "ui_wizard.hall_setting", Up, 0.5f, 220, 4},
    {wizardStep::kMessage, "Button_msg", "ui_wizard.hall_message", Up, 0.7f},
    {wizardStep::kSign, "Button_sign", "ui_wizard.hall_sign", Down, 0.2f},
    {wizardStep::kLoginAward, "Button_login", "ui_wizard.hall_login_award", Down},
    {wizardStep::kInvite, "Button_invite", "ui_wizard.hall_invite", Down},
};

// Returns null when the step has no row in the table or when the view has no node of that name, so
// a step can go without a bubble.
WizardTips* makeTip(Node& view, int step) {
    const auto* tip = std::ranges::find(kStepTips, step, &StepTip::step);
    Node* button = tip != std::end(kStepTips) ? view.find(tip->node) : nullptr;
    if (!button)
        return nullptr;
    // In the button's own coordinates, with y counted from its bottom edge. For the settings step
    // on a button 60 wide and 50 high the point is (60 / 2 + 4, 50 + 4) = (34, 54); a step that
    // opens down gets y = -4.
    const float edge = tip->direction == Up ? button->height() + kPointGap : -kPointGap;
    return WizardTips::makeVerticalTips(tr(tip->textKey), {button->width() / 2 + tip->shift, edge}, button, tip->width,
                                        tip->direction, tip->ratio);
}

} // namespace

void HallView::listenToTutorial() {
    subscriptions().listen(kUserLogoutEvent, [this] {
        m_isWelcomeDue = true;
        dropHallWizardTips();
    });
    // The flag belongs to the singleton and not to this view, so it is cleared here; the wizard
    // then waits until the register award's closing event sets it again.
    WizardHelper::getInstance().setHallWizardCanCheck(false);
    subscriptions().listenAlone(kSystemNoticeDestroyedEvent, [] {});
    // Others hear the register award close too.
    subscriptions().listen(kRegisterAwardDestroyedEvent, [this] {
        WizardHelper::getInstance().setHallWizardCanCheck(true);
        checkHallWizardStatus();
    });
}

void HallView::checkHallWizardStatus() {
    WizardHelper& wizard = WizardHelper::getInstance();
    // Makes repeated calls harmless: the closing of the register award and the exit of a dialog
    // both lead here, and a tutorial that is already running must not be started twice.
    if (!wizard.isHallWizardCanCheck() || wizard.isHallWizardRunning() || wizard.isHallWizardAllFinished() ||
        !isRunning())
        return;
    const auto factory = [this](int step) { return makeTip(*this, step); };
    wizard.runHallWizard(factory);
    // The run above can itself bring the tutorial to its end, and then there is nothing left to
    // time.
    if (wizard.isHallWizardAllFinished())
        return;
    // The first tick comes after one step's time and kRechecks more follow, so 1 + 8 = 9 ticks
    // match the nine rows of kStepTips.
    timers().repeat(kWizardTimer, lobbyTimes::kGuideStepSeconds, lobbyTimes::kGuideStepSeconds, kRechecks,
                    [this, factory, &wizard] {
                        // A bubble that has stood for a whole interval counts as done, and the
                        // next one takes its place. With no step running, the tick only looks
                        // whether the tutorial has ended.
                        if (wizard.isHallWizardRunning()) {
                            wizard.currentHallWizardComplete(WizardHelper::kStepDone);
                            wizard.runHallWizard(factory);
                        }
                        if (wizard.isHallWizardAllFinished())
                            timers().cancel(kWizardTimer);
                    });
}

void HallView::wizardMonitorHallButtonClicked(int step, Node* dialog) {
    WizardHelper& wizard = WizardHelper::getInstance();
    if (!wizard.isHallWizardAllFinished() && wizard.isHallWizardRunning()) {
        // Clicking the button that the bubble points at completes the step; clicking another one
        // cuts it short.
        wizard.currentHallWizardComplete(step == wizard.getCurrentHallStep() ? WizardHelper::kStepDone
                                                                             : WizardHelper::kStepCutShort);
        // Otherwise the next tick could open a bubble while the player is in the dialog that the
        // click opened.
        timers().cancel(kWizardTimer);
    }
    if (dialog)
        dialog->setOnExit([dialog] {
            // Clearing the handler makes it fire once. The closure may be gone after this, so the
            // next line uses nothing that was captured.
            dialog->setOnExit({});
            getInstance().checkHallWizardStatus();
        });
}

void HallView::leaveHallWizard() {
    WizardHelper& wizard = WizardHelper::getInstance();
    // The timer is cancelled below even when no step is running, because it can still be waiting
    // between steps.
    if (wizard.isHallWizardRunning())
        wizard.currentHallWizardComplete(WizardHelper::kStepCutShort);
    timers().cancel(kWizardTimer);
}

// The tutorial forgets its bubble with the session, and the view stays for the next.
void HallView::dropHallWizardTips() {
    // The bubbles are gathered first and removed afterwards, since removing them during the walk
    // would change the child lists being walked. The references keep them alive in between.
    std::vector<RefPtr<Node>> tips;
    forEachInTree([&](Node& node) {
        if (dynamic_cast<WizardTips*>(&node))
            tips.emplace_back(&node);
    });
    for (const RefPtr<Node>& tip : tips)
        tip->removeFromParent();
}

RookieHelperLayer2* HallView::addRegisterHelperLayer(Node* node) {
    // Callers get null when no register award is pending, and nothing is added to the node.
    if (!playerAwards().get_register_awardInfo().isPending())
        return nullptr;
    return node->add(create<RookieHelperLayer2>(),
                     {.at = {0, 0}, .anchor = anchor::bottomLeft, .z = kRegisterHelperZ, .tag = kRegisterHelperTag});
}
