#pragma once

#include "engine/scene/Node.h"

/// A reward dialog's wait for the server: a spinner, and at most five seconds, after which the wait ends with -1. The
/// timer belongs to the dialog, so it stands still while the dialog is off stage and ends with it.
class AwardWaiting {
public:
    enum class Spinner { OverDialog, ScreenWide };
    static constexpr float kMostSeconds = 5;
    static constexpr int kTimedOut = -1;

    /// `onEnd` hears the code of each wait that ends.
    AwardWaiting(engine::Node& dialog, Spinner spinner, std::function<void(int code)> onEnd);

    /// For `onEnd`: the toast of a failure.
    static void toastFailure(int code);

    void start();
    /// Nothing unless a wait is under way.
    void complete(int code);

private:
    engine::Node& m_dialog;
    Spinner m_spinner;
    std::function<void(int)> m_onEnd;
    bool m_waiting = false;
};

/// Lets one request of a kind be under way in the whole game. A second is dropped and never calls back. A request that
/// ends without calling back, as at a shutdown, frees the way too.
class OneAtATime {
public:
    /// False, and nothing runs, while one is under way. `send` gets the callback that ends it.
    bool run(const std::function<void(std::function<void()> done)>& send);

private:
    struct Ticket;

    bool m_busy = false;
    std::uint64_t m_sent = 0;
};

/// The rain of coins over the running scene for chips just won. It outlives the dialog that starts it.
void rainAwardCoins(std::uint64_t chips, float seconds, std::function<void()> onEnd = {});
