#pragma once

#include "activity/tutorial/WizardStatus.h"
#include "activity/tutorial/WizardTips.h"

/// The steps of the tutorials that a screen shows.
namespace wizardStep {
enum Hall { kUserInfo, kStore, kFame, kFriend, kSetting, kMessage, kSign, kLoginAward, kTask, kInvite };
enum Table { kEat = 13, kDig, kUse, kKelvo, kDiscard, kKnock };
} // namespace wizardStep

/// The newcomer tutorial's progress: which tip comes next in the lobby, the room list and the table's three groups.
/// A step runs from `run…` until `current…Complete`, and the server is told after each. The may-check flags are the
/// callers' own gates.
class WizardHelper {
public:
    /// Puts the step's tip on screen; may return null.
    using TipFactory = std::function<WizardTips*(int step)>;
    /// 0 with the record, or -1 with null.
    using QueryCallback = std::function<void(int code, const WizardStatus*)>;

    /// How a step ends. One that was cut short is shown once more.
    static constexpr int kStepDone = 0;
    static constexpr int kStepCutShort = -1;

    static WizardHelper& getInstance() { return engine::shared<WizardHelper>(); }

    /// All done, until the server says otherwise.
    void reset();

    static void queryWizardInfo(engine::Ref* owner, QueryCallback callback);
    void queryWizardInfoFromServer();
    static void upLoadWizardInfo(const WizardStatus& status);
    void saveWizardInfoToServer();

    void setHallWizardCanCheck(bool can) { m_hall.canCheck = can; }
    bool isHallWizardCanCheck() const { return m_hall.canCheck; }
    bool isHallWizardRunning() const { return m_hall.running; }
    int getCurrentHallStep() const { return m_status.h_step; }
    bool isHallWizardAllFinished() const { return m_status.h_step >= WizardStatus::kDone; }
    void runHallWizard(const TipFactory& factory);
    void currentHallWizardComplete(int how);

    void setRoomListWizardCanCheck(bool can) { m_roomList.canCheck = can; }
    bool isRoomListWizardCanCheck() const { return m_roomList.canCheck; }
    bool isRoomlistWizardRunning() const { return m_roomList.running; }
    int getCurrentRoomlistStep() const { return m_status.room_step; }
    bool isRoomlistWizardAllFinished() const { return m_status.room_step >= WizardStatus::kDone; }
    void runRoomlistWizard(const TipFactory& factory);
    void currentRoomlistWizardComplete(int how);
    /// Only `reset` clears it.
    void setRoomlistRefreshed(bool) { m_roomListRefreshed = true; }
    bool isRoomlistRefreshed() const { return m_roomListRefreshed; }

    void setTableWizardCanCheck(bool can) { m_table.canCheck = can; }
    bool isTableWizardCanCheck() const { return m_table.canCheck; }
    bool isTableWizardRunning() const { return m_table.running; }
    /// The step of the group that was last shown.
    int getCurrentTableStep() const;
    /// Groups are 1 to 3.
    bool isTableWizardAllFinished(int group) const;
    bool isTableWizardAllFinished() const;
    /// Whether a step was started.
    bool runTableWizard(const TipFactory& factory, int group);
    void currentTableWizardComplete(int how);

    void enableFriendListCanShow() { m_status.showfiend = true; }
    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing) { m_playing = playing; }

private:
    struct Tutorial {
        bool canCheck = false;
        bool running = false;
    };

    void startStep(Tutorial& tutorial, const TipFactory& factory, int step, std::int32_t& count);
    /// Returns whether the step counts as done.
    bool endStep(Tutorial& tutorial, int how, std::int32_t& count);

    WizardStatus m_status;
    Tutorial m_hall;
    Tutorial m_roomList;
    Tutorial m_table;
    bool m_roomListRefreshed = false;
    int m_runningGroup = 0;
    bool m_playing = false;
    engine::RefPtr<WizardTips> m_tip;
};
