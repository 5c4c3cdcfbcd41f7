/*
 * Waits for the moment when a login award can be claimed and counts down the timed box by the
 * second. A login award update schedules one poll and a system notice for the same wait. The poll
 * is checked again on return to the foreground by wall clock time. The box countdown works on a
 * copy of the held record and sends it out as an event at each tick.
 */
#include "activity/rewards/FreechipMgr.h"

#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "engine/core/Clock.h"
#include "net/http/HttpServerMsgHandler.h"

namespace {

/// The kind of a local notice that the system shows at its time.
constexpr int kTimedNotice = 1;

} // namespace

FreechipMgr& FreechipMgr::getInstance() {
    return engine::shared<FreechipMgr>();
}

void FreechipMgr::destroy() {
    engine::destroyShared<FreechipMgr>();
}

FreechipMgr::FreechipMgr() {
    CurrentPlayerInfoMgr::getInstance().register_event_handler(UserInfoEvent::LoginAward, *this);
}

void FreechipMgr::handle_login_award_update(const LoginAwardInfo& award) {
    // Only a step from 1 to kSteps with time still to run is worth a wait; anything else drops the
    // pending poll.
    if (award.step < 1 || award.step > LoginAwardInfo::kSteps || award.outTime == 0) {
        // A notice that was set stays set.
        m_timers.cancel(kPollTimer);
        return;
    }
    notifyNextTime(award.outTime);
    const NativePushService push;
    // The old notice is cancelled before a new one is set, so repeated updates don't pile up
    // notices. An id of zero or less counts as none.
    if (m_pushId > 0)
        push.cancel(m_pushId);
    m_pushId = push.registe(kTimedNotice, award.outTime, tr("nativepush.login_award"));
}

void FreechipMgr::notifyNextTime(long seconds) {
    // The start time is kept because applicationWillEnterForeground() measures the wait by the
    // wall clock and not by the timer.
    m_pollStamp = engine::clock().wallSeconds();
    m_pollDelay = static_cast<std::int32_t>(seconds);
    // The extra second lets the award become claimable before the question is asked: a wait of 60
    // polls after 61.
    m_timers.once(kPollTimer, static_cast<float>(seconds) + 1.0f, [this] { pollNow(); });
}

void FreechipMgr::notifyGame() {
    // Counts 2, 1, 0, -1 and then stays at -1, which is also the starting value.
    if (m_leftGames >= 0)
        --m_leftGames;
}

void FreechipMgr::applicationWillEnterForeground(long /*secondsAway*/) {
    // Does nothing while the wait is still running, as the timer will ask then. Once it has
    // passed, a return to the foreground asks at once.
    if (engine::clock().wallSeconds() - m_pollStamp < m_pollDelay)
        return;
    pollNow();
}

void FreechipMgr::pollNow() const {
    HttpServerMsgHandler::queryUserAwards();
}

void FreechipMgr::resetBoxTimer() {
    // Cancels the running countdown first and leaves the keep flag set, so claimBox() may restart
    // it later.
    stopBoxTimer(true);
    const std::int32_t left = playerAwards().get_countbox_award_info().getLeftTime();
    if (left <= 0)
        return;
    // Runs at most as many ticks as there are seconds left. Each tick reads the held record
    // afresh, adds a second to its duration and stops the timer once no time is left.
    m_timers.repeat(kBoxTimer, 1.0f, 1.0f, left, [this] {
        CountBoxAwardInfo box = playerAwards().get_countbox_award_info();
        ++box.duration;
        if (box.getLeftTime() == 0)
            stopBoxTimer(true);
        CurrentPlayerInfoMgr::getInstance().notify_event(box);
    });
}

// The flag outlives the timer: true lets a later claim start the countdown again, false tells it
// not to.
void FreechipMgr::stopBoxTimer(bool keep) {
    m_timers.cancel(kBoxTimer);
    m_boxTimerKeep = keep;
}
