#pragma once

#include "cards/GameMode.h"
#include "data/CurrentInfoHandler.h"
#include "hall/offers/HallOffers.h"
#include "ui/KeyboardHolds.h"
#include "ui/widgets/ModelLayer.h"

namespace engine {
class Label;
class Sprite;
class Widget;
} // namespace engine

class RookieHelperLayer2;

/// What the lobby shows: the player, the ways to a table, and the buttons of every other dialog. It is built once, and
/// moves on to the lobby scene of each new session.
class HallView : public ModelLayer, public CurrentInfoHandler {
public:
    /// What the back key reports to the tutorial: no step's button.
    static constexpr int kBackKeyStep = 19;

    static HallView& getInstance();
    static void destroy();

    bool init();
    /// Drops what the previous session has left on the view.
    void startSession();

    /// Whether the buttons respond; they don't while the lobby is coming or going.
    bool areButtonsEnabled() const;

    void onPlayNow();
    /// Opens the notice board if it has notices, except at a player's first login.
    static void ShowSystemNotice();
    /// Opens the register award while today's waits; otherwise goes on as its closing would.
    static void showRegisterAward();
    /// What follows the register award: a waiting activity-rank award, and the notice board.
    static void afterRegisterAward();
    /// Joins the classic table at which somebody else sits.
    static void goToTable(const std::string& gameServer, std::int32_t roomId);
    static void on_match_room_failed(const std::string& reason);
    /// The task center's entry, which no button of the lobby leads to.
    static void onGoTaskCenter();

    /// Shows the tutorial's next step in the lobby, once the register award has closed and while the lobby shows.
    /// Until the tutorial ends, a step that is still up after 4 s counts as done and the next follows.
    void checkHallWizardStatus();
    /// A button that the tutorial knows was pressed, and opened the dialog (or none). The step up ends, done when it
    /// pointed at that button; the dialog's leaving checks again.
    void wizardMonitorHallButtonClicked(int step, engine::Node* dialog);
    /// While today's register award waits, dims the node's screen for the guide to it; returns that overlay or null.
    static RookieHelperLayer2* addRegisterHelperLayer(engine::Node* node);

    /// Fades the node in after the delay.
    static void NodeRunFadeAction(engine::Node* node, float delay, std::function<void()> callback = {});
    /// Replaces the previous bubble. The caller places it.
    engine::Node* createTipBubble();

    void handle_user_baseInfo_update(const UserBaseInfo& profile) override;
    void handle_user_has_new_msg(bool hasNew) override { setNewMsgTip(hasNew); }
    void handle_freechip_update(const FreeChipDatas& awards) override { setNewAwardTipStatus(awards); }
    void handle_activity_config_msg(const ActivityRankAwardAndConfigData& config) override;
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildScreen();
    void initCallbacks();
    /// Also names the analytics event of a press, if it has one.
    void bindButton(std::string_view name, std::function<void()> handler, std::string analyticsEvent = {});
    /// A press of a button that the tutorial points at reports its step, with the dialog that it opened.
    void bindButton(std::string_view name, int step, std::function<engine::Node*()> open,
                    std::string analyticsEvent = {});
    void listenToTutorial();
    void listenToPlayer();
    void listenToScreens();

    void enableButtons() { setButtonsEnabled(true); }
    void disableButtons() { setButtonsEnabled(false); }
    void setButtonsEnabled(bool enabled);
    static engine::Node* onUserInfo();
    engine::Node* onSettings();
    static engine::Node* onGoRank();
    engine::Node* onFriends();
    engine::Node* onGoMsgCenter();
    void onGoActCenter();
    void openRoomList(GAME_MODE mode);

    void playEnterAction();
    void onEnterActionDone();
    void fanOutTopRow();
    /// Returns its length in seconds.
    float playExitAction();
    void restoreLayout();

    void showHead(const UserBaseInfo& profile);
    void showChips(std::int64_t chips);
    void setNewMsgTip(bool shown);
    void setNewFeedBackTip(bool shown);
    /// Lit while the player has not seen what is new among the activities.
    void setActivityShine(bool shown);
    void setNewAwardTipStatus(const FreeChipDatas& awards);
    void setActivityRoomlistFlag(bool shown);
    void removeTipBubble();
    /// Ends a step that is up as cut short, and the re-checks.
    void leaveHallWizard();
    void dropHallWizardTips();

    static void playAtBlind(std::int64_t blind);
    void offerWayBackToTable(std::int32_t tableId);

    engine::Node* m_background = nullptr;
    engine::Widget* m_layout = nullptr;
    engine::Node* m_topPanel = nullptr;
    engine::Node* m_centerPanel = nullptr;
    engine::Node* m_bottomPanel = nullptr;
    /// Where the nodes that the animations move belong.
    std::map<engine::Node*, engine::Vec2> m_restingPlaces;
    engine::WeakPtr<engine::Node> m_tipBubble;
    std::optional<HallOffers> m_offers;
    KeyboardHolds m_keyboardHolds{*this};
    std::int32_t m_lastOfferedTableId = 0;
    bool m_isWelcomeDue = false;
};
