#pragma once

#include "app/GroundInterface.h"
#include "data/CurrentInfoHandler.h"
#include "engine/widgets/Widget.h"
#include "ui/dialogs/DlgBase.h"

class ActivityCenterDlg;
class DailySignDlg;
class RegisterAwardDlg;

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

/// The free chips at the table: a strip of entries in the bottom right corner, each of which opens a reward dialog and
/// lights a red dot while something waits there, and the timed box, which counts down and is opened here. There is one
/// menu, which its owners show again after it has closed; whoever keeps it holds a reference.
class FreeChipMenu : public NModelDlgBase, public CurrentInfoHandler, public GroundInterface {
public:
    /// Null when it can't be made; the next call tries again.
    static FreeChipMenu* create();
    /// At logout: takes the menu and its dialogs off the screen and forgets it.
    static void destroyInstance();

    void createLoginAwardDlg();
    DailySignDlg* createDailySignDlg();
    void createRegisterAwardDlg();
    /// The activity center on the running scene, on that tab when it is 0 to 2.
    ActivityCenterDlg* createActivityDlg(int tab);

    void setRegisterBtnResponse(const RegisterAwardInfo& award);
    void showRegisterAwardButton(bool show);
    void setNewAwardTipStatus(const FreeChipDatas& summary);
    void showNewActivityFlag(bool shown);
    void onNewActivityViewed();

    void handle_freechip_update(const FreeChipDatas& summary) override { setNewAwardTipStatus(summary); }
    void handle_box_award_update(const CountBoxAwardInfo& box) override { updateBoxEntry(box); }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long secondsAway) override;

    bool init();

    static constexpr char kBoxWaitTimer[] = "Querey_box_award_timer";
    static constexpr float kBoxWaitSeconds = 5;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initContent();
    void initEntry(engine::Widget* entry, int textNumber);
    void freechipButtonTouchCallback(engine::Widget* sender, engine::TouchPhase phase,
                                     const std::function<void()>& action);
    void enableEntries(bool enabled, const engine::Widget* except = nullptr);
    void onActivityClicked();

    // The timed box
    void updateBoxEntry(const CountBoxAwardInfo& box);
    void onBoxTouched();
    /// From the held record, and then from the server.
    void refreshBoxEntry();
    void queryBox();
    /// Without the spinner.
    void queryBoxState();
    void claimBox();
    void startBoxWait();
    void endBoxWait(int code);
    void playBoxAmount(std::int64_t chips);
    void cleanUpBoxEntry();

    engine::ScrollView* m_strip = nullptr;
    engine::Widget* m_loginButton = nullptr;
    engine::Widget* m_taskButton = nullptr;
    engine::Widget* m_signButton = nullptr;
    engine::Widget* m_activityButton = nullptr;
    engine::Widget* m_registerButton = nullptr;
    engine::Widget* m_boxButton = nullptr;
    /// From the bottom of the strip up, with the register entry first while it is shown; the task entry never.
    std::vector<engine::Widget*> m_buttons;
    engine::RefPtr<DailySignDlg> m_signDialog;
    engine::RefPtr<RegisterAwardDlg> m_registerDialog;

    std::function<void()> m_boxAction;
    bool m_boxWaiting = false;
    engine::Sprite* m_boxSpinner = nullptr;
    engine::WeakPtr<engine::Node> m_boxAmount;
};
