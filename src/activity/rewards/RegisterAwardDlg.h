#pragma once

#include "activity/rewards/AwardWaiting.h"
#include "data/CurrentInfoHandler.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class RegisterAwardItem;

/// The lobby hears that the register award dialog has gone, and lets the tutorial run.
inline constexpr engine::Event<> kRegisterAwardDestroyedEvent{"REGISTERAWARD_DESTROYED_EVENT"};
/// The stamp has landed on the day of that index.
inline constexpr engine::Event<int> kRegisterAwardAnimationFinishEvent{"REGISTER_AWARD_ANIMATION_FINISH"};

/// The awards of a new player's first five days, and the button that claims today's. While today's award waits, the
/// dialog can't be closed.
class RegisterAwardDlg : public CommonPopupModelDlgBase, public CurrentInfoHandler {
public:
    static constexpr int kOutdated = -2;

    /// Runs once the dialog has closed and the lobby has heard; what a new player is led to next starts here.
    std::function<void()> afterClosed;

    bool init();

    void handle_register_award_update(const RegisterAwardInfo& award) override { resetData(award); }
    void resetData(const RegisterAwardInfo& award);
    /// One query at a time in the whole game; another does nothing.
    void AccessRegisterAwardInfo();
    RegisterAwardItem* cell(int index) const;
    ButtonEx* claimButton() const { return m_claimButton; }

    void onKeyReleased(engine::KeyEvent& event) override { event.stopped = true; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addBand();
    void addTitle();
    void addCells();
    void addClaimButton();
    void whenClosed();
    void claim();
    void activeRegisterAward(int dayIndex, std::function<void(int code)> callback);
    void runGetAwardAnimationByItem(int index);
    void rainChipsOfDay(int index);
    void guideAfterFirstDay();
    void showFBInvitedDlg(const std::string& name);
    void showInputInvation();
    void queryAwardInfoStart() { m_waiting.start(); }
    void queryAwardInfoComplete(int code) { m_waiting.complete(code); }
    void onWaitEnded(int code);

    RegisterAwardInfo m_award;
    ButtonEx* m_claimButton = nullptr;
    bool m_firstShow = false;
    engine::Subscription m_animationFinish;
    AwardWaiting m_waiting{*this, AwardWaiting::Spinner::ScreenWide, [this](int code) { onWaitEnded(code); }};
};
