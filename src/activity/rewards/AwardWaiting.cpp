/*
 * Runs the wait of a reward dialog and the coin rain that celebrates a win. A wait starts a timer
 * on the dialog and a spinner; complete, called by the owner or by the timer, stops both and
 * passes the code on.
 */
#include "activity/rewards/AwardWaiting.h"

#include "app/Tr.h"
#include "engine/scene/Director.h"
#include "ui/ZOrder.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr auto kTimeoutTimer = "querey_award_timer";

} // namespace

AwardWaiting::AwardWaiting(Node& dialog, Spinner spinner, std::function<void(int)> onEnd)
    : m_dialog(dialog), m_spinner(spinner), m_onEnd(std::move(onEnd)) {}

void AwardWaiting::toastFailure(int code) {
    if (code != 0)
        TipsHelper::makeTips(tr("common.common_network_err_tips"));
}

void AwardWaiting::start() {
    m_waiting = true;
    m_dialog.timers().once(kTimeoutTimer, kMostSeconds, [this] { complete(kTimedOut); });
    if (m_spinner == Spinner::OverDialog)
        LoadingHelper::getInstance().ShowSmallLoading(false, &m_dialog);
    else
        LoadingHelper::getInstance().ShowSmallLoading(true);
}

void AwardWaiting::complete(int code) {
    // The flag is cleared as it is read, so a reply that comes after the timeout, or a second
    // reply, ends nothing twice.
    if (!std::exchange(m_waiting, false))
        return;
    m_dialog.timers().cancel(kTimeoutTimer);
    LoadingHelper& loading = LoadingHelper::getInstance();
    // Another screen may have taken the spinner over meanwhile.
    if (m_spinner == Spinner::ScreenWide || loading.isBelow(&m_dialog))
        loading.HideLoading();
    if (m_onEnd)
        m_onEnd(code);
}

/// Ends its own request only, once it is called or its last copy has gone.
struct OneAtATime::Ticket {
    OneAtATime& gate;
    std::uint64_t request;

    // The number ties a ticket to its own request: ticket 1 ending when m_sent is already 2 leaves
    // m_busy alone.
    void end() const {
        if (gate.m_sent == request)
            gate.m_busy = false;
    }
    ~Ticket() { end(); }
};

bool OneAtATime::run(const std::function<void(std::function<void()>)>& send) {
    if (m_busy)
        return false;
    m_busy = true;
    const auto ticket = std::make_shared<const Ticket>(Ticket{*this, ++m_sent});
    send([ticket] { ticket->end(); });
    return true;
}

void rainAwardCoins(std::uint64_t chips, float seconds, std::function<void()> onEnd) {
    Scene* scene = runningScene();
    // With no running scene there is no rain, and onEnd is dropped without being called.
    if (!scene)
        return;
    CoinsFalling* coins = CoinsFalling::create();
    coins->detach();
    scene->add(coins, {.z = zOrder::rewardCoins});
    coins->setAnimationEndCallback(std::move(onEnd));
    coins->show(chips, seconds);
}
