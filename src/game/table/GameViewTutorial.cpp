/*
 * Leads a new player through the table tutorial with tips that point at the action buttons.
 * checkTableWizardStatus() starts a step and a timer, whose ticks complete the running step and
 * start the next. endTableWizard() stops both. Progress is kept in WizardHelper, not in the view.
 */
#include "activity/tutorial/WizardHelper.h"
#include "app/Tr.h"
#include "game/table/GameView.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr char kWizardTimer[] = "TableWizard_Timer";

struct StepTip {
    int step;
    const char* textKey;
    OPERATOR_BTN button;
    float width;
};

constexpr StepTip kStepTips[] = {
    {wizardStep::kEat, "ui_wizard.table_eat", OPERATOR_BTN::Eat, 220},
    {wizardStep::kDig, "ui_wizard.table_dig", OPERATOR_BTN::Dig, 220},
    {wizardStep::kUse, "ui_wizard.table_use", OPERATOR_BTN::Use, 220},
    {wizardStep::kKelvo, "ui_wizard.table_kelvo", OPERATOR_BTN::Kelvo, 260},
    {wizardStep::kDiscard, "ui_wizard.table_discard", OPERATOR_BTN::Discard, 240},
    {wizardStep::kKnock, "ui_wizard.table_knock", OPERATOR_BTN::Knock, 220},
};

// Null when there is no bar, the step is not in the table, or the bar has no such button, as for
// Kelvo.
WizardTips* makeTip(OperatorManager* bar, int step) {
    const auto* tip = std::ranges::find(kStepTips, step, &StepTip::step);
    const Node* button = bar && tip != std::end(kStepTips) ? bar->getOperatorButton(tip->button) : nullptr;
    if (!button)
        return nullptr;
    // In the button's group, so that it never points at a button which has gone.
    const Vec2 at{button->position().x, button->boundingBox().maxY()};
    return WizardTips::makeVerticalTips(tr(tip->textKey), at, button->parent(), tip->width,
                                        WizardTips::PopDirection::Up, 0.5f);
}

} // namespace

void GameView::checkTableWizardStatus(int track) {
    WizardHelper& wizard = WizardHelper::getInstance();
    if (wizard.isTableWizardCanCheck() && !wizard.isTableWizardRunning() && isRunning())
        runTableWizard(track);
    // With nothing left to advance, no timer is started.
    if (wizard.isTableWizardAllFinished(track))
        return;
    timers().repeat(kWizardTimer, tableTimes::kTutorialStep, tableTimes::kTutorialStep, 2, [this, track, &wizard] {
        if (wizard.isTableWizardRunning()) {
            wizard.currentTableWizardComplete(WizardHelper::kStepDone);
            // The step just completed may have been the last; runTableWizard() checks that itself.
            runTableWizard(track);
        }
        if (wizard.isTableWizardAllFinished(track))
            timers().cancel(kWizardTimer);
    });
}

void GameView::runTableWizard(int track) {
    WizardHelper& wizard = WizardHelper::getInstance();
    // The bar is read when the tip is built, not when the step is requested.
    if (!wizard.isTableWizardAllFinished(track))
        wizard.runTableWizard([this](int step) { return makeTip(m_actionBar, step); }, track);
}

void GameView::endTableWizard(int result) {
    WizardHelper& wizard = WizardHelper::getInstance();
    if (wizard.isTableWizardRunning())
        wizard.currentTableWizardComplete(result);
    // Cancelled even if no step is running, or a later tick could still act on the tutorial.
    timers().cancel(kWizardTimer);
}
