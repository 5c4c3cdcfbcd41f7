/*
 * Runs the timed box entry of the menu: its text, what a touch on it does, the requests to the
 * server and the flying amount after a claim. updateBoxEntry() turns the time left into a text and
 * an action, and onBoxTouched() runs that action. Visible requests go from startBoxWait() to
 * endBoxWait(), which the reply or a timer reaches first. m_boxWaiting guards both ends, and the
 * countdown itself runs in FreechipMgr.
 */
#include "activity/rewards/CountBoxAward.h"
#include "activity/rewards/FreeChipMenu.h"
#include "activity/rewards/FreechipMgr.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "engine/actions/Actions.h"
#include "engine/core/Shared.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr int kSpinnerZ = 500;
constexpr float kSpinnerFromRight = 20;
constexpr int kAmountZ = 9999;
constexpr float kAmountScale = 1.2f;
constexpr float kAmountLeftOfEntry = 130;
constexpr float kAmountRise = 80;
constexpr char kSpinnerName[] = "box_wait";
/// The codes of a box request that has failed, which the player hears of.
constexpr int kNoAnswer = -1;
constexpr int kClaimRefused = -3;

/// Asks the server, and lets the box count down while the menu shows it.
void restartCountdownAfter(int code) {
    if (code != 0)
        return;
    // Uses the manager only if it exists already, so a late reply doesn't bring one to life.
    if (FreechipMgr* manager = sharedIfAny<FreechipMgr>())
        manager->resetBoxTimer();
}

} // namespace

// Time left below zero means that nothing more can be had today, zero that the box can be claimed
// now, and more than zero that it is still counting. Both the text and the touch action are
// replaced on each call.
void FreeChipMenu::updateBoxEntry(const CountBoxAwardInfo& box) {
    if (!m_boxButton)
        return;
    auto* label = m_boxButton->require<Label>("Text_dsp");
    const std::int32_t left = box.getLeftTime();
    if (left < 0) {
        label->setText(tr("freechip.box_award_today_all_get"));
        m_boxAction = nullptr;
    } else if (left == 0) {
        label->setText(tr("freechip.box_award_can_get"));
        m_boxAction = [this] { claimBox(); };
    } else {
        label->setText(convertTimeToStrWithoutHours(left));
        // Captures the values of this update, so the tip tells the time shown on the entry. With
        // 125 seconds left it gets 2 minutes and 5 seconds.
        m_boxAction = [left, amount = box.getCurStepAmount()] {
            constexpr int kMinute = 60;
            TipsHelper::makeFloatTips(formatPlaces(tr("freechip.box_award_not_enough_time"),
                                                   convertAmount2StrNoTran(amount), left / kMinute, left % kMinute));
        };
    }
}

void FreeChipMenu::onBoxTouched() {
    if (m_boxAction && !m_boxWaiting) {
        // Runs a copy, because updateBoxEntry() may replace m_boxAction while the action is still
        // running.
        const auto action = m_boxAction;
        action();
    }
}

void FreeChipMenu::refreshBoxEntry() {
    if (!m_boxButton)
        return;
    // The held record fills the entry at once, so it has something to show while the request is on
    // its way.
    updateBoxEntry(playerAwards().get_countbox_award_info());
    queryBox();
}

void FreeChipMenu::queryBox() {
    if (m_boxWaiting)
        return;
    startBoxWait();
    CountBoxAward::AccessBoxAwardInfo(CountBoxAward::Query,
                                      [self = RefPtr(this)](int code, const CountBoxAward::Data&) {
                                          // The callback's reference keeps the menu alive until
                                          // the reply, but a menu that has left the screen must
                                          // not react: onExit() has already cleaned up.
                                          if (!self->isRunning())
                                              return;
                                          restartCountdownAfter(code);
                                          self->endBoxWait(code);
                                      });
}

void FreeChipMenu::queryBoxState() {
    CountBoxAward::AccessBoxAwardInfo(CountBoxAward::Query,
                                      [self = RefPtr(this)](int code, const CountBoxAward::Data&) {
                                          if (self->isRunning())
                                              restartCountdownAfter(code);
                                      });
}

void FreeChipMenu::claimBox() {
    startBoxWait();
    CountBoxAward::AccessBoxAwardInfo(
        CountBoxAward::Claim, [self = RefPtr(this)](int code, const CountBoxAward::Data& data) {
            if (!self->isRunning())
                return;
            // The amount is played only when the code is 0 and the data holds a number of chips;
            // other data is passed over.
            if (const auto* chips = std::get_if<std::int64_t>(&data); code == 0 && chips) {
                self->playBoxAmount(*chips);
                // The countdown restarts only if it was last stopped with the keep flag, as
                // resetBoxTimer() does; cleanUpBoxEntry() clears that flag.
                if (FreechipMgr* manager = sharedIfAny<FreechipMgr>(); manager && manager->isBoxTimerKeepTiming())
                    manager->resetBoxTimer();
            }
            self->endBoxWait(code);
        });
}

void FreeChipMenu::startBoxWait() {
    m_boxWaiting = true;
    // If no reply has ended the wait after five seconds, it ends as a network failure and the
    // entry can be touched again.
    timers().once(kBoxWaitTimer, kBoxWaitSeconds, [this] { endBoxWait(kNoAnswer); });
    if (!m_boxSpinner) {
        m_boxSpinner = m_boxButton->add(engine::create<Sprite>("wait-resp.png"),
                                        {.at = {m_boxButton->width() - kSpinnerFromRight, m_boxButton->height() / 2},
                                         .z = kSpinnerZ,
                                         .name = kSpinnerName});
        m_boxSpinner->run(act::forever(act::rotateBy(1, 360)));
    }
}

void FreeChipMenu::endBoxWait(int code) {
    // Whichever of reply and timer comes second finds the flag down and does nothing here, so no
    // second tip appears.
    if (!std::exchange(m_boxWaiting, false))
        return;
    timers().cancel(kBoxWaitTimer);
    if (m_boxSpinner)
        std::exchange(m_boxSpinner, nullptr)->removeFromParent();
    if (code == kNoAnswer)
        TipsHelper::makeTips(tr("common.common_network_err_tips"));
    else if (code == kClaimRefused)
        TipsHelper::makeTips(tr("freechip.box_award_invalid_award"));
}

void FreeChipMenu::playBoxAmount(std::int64_t chips) {
    // An amount still in flight from an earlier claim is removed, so that two don't overlap.
    if (Node* old = m_boxAmount.get())
        old->removeFromParent();
    Node* amount = makeMoneySpByStr("+" + convertAmount2StrTran(chips, 2), "gold_island_yellow_num_");
    // The entry's position is in its parent's space, so it goes through world space into the
    // menu's, where the amount is added.
    const Vec2 entry = toLocal(m_boxButton->parent()->toWorld(m_boxButton->position()));
    add(amount, {.at = entry - Vec2{kAmountLeftOfEntry, 0},
                 .anchor = anchor::center,
                 .scale = kAmountScale,
                 .z = kAmountZ,
                 .name = "box_amount"});
    // The amount is built of child nodes, and the fade reaches them only with cascading opacity.
    amount->setCascadeOpacity(true);
    // The amount rises, rests, fades and removes itself after 1.05 seconds in all, which is why
    // m_boxAmount is a weak pointer.
    amount->run(
        act::sequence(act::moveBy(0.55f, {0, kAmountRise}), act::delay(0.2f), act::fadeOut(0.3f), act::remove()));
    m_boxAmount = amount;
}

void FreeChipMenu::cleanUpBoxEntry() {
    if (!m_boxButton)
        return;
    // Raising the flag gets endBoxWait() past its guard, so the timer and the spinner are cleared
    // in any case; code 0 brings up no tip.
    m_boxWaiting = true;
    endBoxWait(0);
    if (Node* old = m_boxAmount.get())
        old->removeFromParent();
    if (FreechipMgr* manager = sharedIfAny<FreechipMgr>())
        manager->stopBoxTimer(false);
}
