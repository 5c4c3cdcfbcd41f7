#pragma once

#include "app/GroundInterface.h"
#include "data/CurrentInfoHandler.h"
#include "engine/core/Timers.h"

#include <cstdint>

/// Keeps the free chips' red dots current while no free-chip screen is open: it asks again when a waiting login award
/// becomes claimable, and sets a notice for that moment. It lives from login to logout.
class FreechipMgr : public CurrentInfoHandler, public GroundInterface {
public:
    static FreechipMgr& getInstance();
    static void destroy();

    FreechipMgr();

    void handle_login_award_update(const LoginAwardInfo& award) override;

    /// Asks for the free-chip summary once, a second after `seconds` from now.
    void notifyNextTime(long seconds);
    bool isPollPending() const { return m_timers.isScheduled(kPollTimer); }

    void setLeftGames(int games) { m_leftGames = games; }
    int getLeftGames() const { return m_leftGames; }
    /// A game is over.
    void notifyGame();

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long secondsAway) override;

    /// Counts the held box's time down by the second, until it can be opened.
    void resetBoxTimer();
    void stopBoxTimer(bool keep);
    bool isBoxTimerKeepTiming() const { return m_boxTimerKeep; }

    static constexpr char kPollTimer[] = "poll_Freechip_Status";
    static constexpr char kBoxTimer[] = "Box_Award_Status_Timer";

private:
    void pollNow() const;

    std::int64_t m_pollStamp = 0;
    std::int32_t m_pollDelay = 0;
    std::int32_t m_leftGames = -1;
    bool m_boxTimerKeep = false;
    std::int32_t m_pushId = -1;
    // Its timers die with the manager.
    engine::Timers m_timers;
};
