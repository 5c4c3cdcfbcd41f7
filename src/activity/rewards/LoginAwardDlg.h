#pragma once

#include "activity/rewards/AwardWaiting.h"
#include "data/CurrentInfoHandler.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class ChipRoller;

/// The login award: a countdown to the next award of the day or the button that claims it, inside a ring of blinking
/// lights, and a rolling counter of the chips won. A new dialog serves each opening.
class LoginAwardDlg : public CommonPopupModelDlgBase, public CurrentInfoHandler {
public:
    enum class LoginAwardAccessType { Query = 0, Claim = 1 };

    bool init();

    void handle_login_award_update(const LoginAwardInfo& award) override { resetData(award); }

    /// One login-award request at a time in the whole game; another is dropped and never calls back.
    void AccessLoginAwardInfo(LoginAwardAccessType type, HttpRequestHelper::Callback<LoginAwardInfo> callback);
    void resetData(const LoginAwardInfo& award);
    /// Rolls the chips won, then the Facebook extra, and lets coins fall.
    void runAwardAnimation(std::int64_t total, std::int64_t extra);
    const LoginAwardInfo& award() const { return m_award; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct RollerCfg {
        bool withK;
        bool firstCharForNumber;
    };
    static RollerCfg getChipRollerCfg();

    void initShineRing();
    void shine();
    void initRoller();
    void ActiveLoginAward(HttpRequestHelper::Callback<LoginAwardInfo> callback);
    void claim();
    /// Ends the wait with -1 unless a record came.
    HttpRequestHelper::Callback<LoginAwardInfo> endOfWait();
    void countDown();
    void stopTimerSchedule();
    void updateElements();
    /// Seconds until the coins fall.
    float rollChips(std::int64_t total, std::int64_t extra);
    void queryAwardInfoStart() { m_waiting.start(); }
    void queryAwardInfoComplete(int code) { m_waiting.complete(code); }

    LoginAwardInfo m_award;
    std::string m_countdownTimer;
    AwardWaiting m_waiting{*this, AwardWaiting::Spinner::OverDialog, &AwardWaiting::toastFailure};
    std::vector<engine::Sprite*> m_shines;
    int m_shineCounter = 0;
    Node* m_root = nullptr;
    engine::Label* m_countdown = nullptr;
    engine::Widget* m_claimButton = nullptr;
    ChipRoller* m_roller = nullptr;
};
