#pragma once

#include "activity/center/ActivitData.h"
#include "data/HandlerTable.h"
#include "ui/dialogs/DlgBase.h"

#include <array>

class CommonTabControl;
struct QB_UserCommNotify_Request;
struct StatisticsCountData;

namespace engine {
class Label;
class Widget;
} // namespace engine

/// The page of the server's current activities, one per tab, which lives from its first opening on. It also loads the
/// activities at login, to light the lobby's marks and to count the player's deeds towards them.
class ActivityCenterDlg : public ModelDlgBase, private HandlerTarget {
public:
    /// The activities that get a tab; later ones stay in the list without one.
    static constexpr int kPanelCount = 3;

    /// Null when it can't be made; the next call tries again.
    static ActivityCenterDlg* getInstance();
    /// Takes the dialog from wherever it is and shows it on the running scene, on that tab when it is 0 or more.
    static ActivityCenterDlg* open(int tab = -1);

    void setOnEnterSelectContentShow(int index) { m_presetTab = index; }
    /// At login: lights the lobby's marks and starts counting.
    void loadActivitiesData();
    std::vector<ActivitData> getActivities() const { return m_activities; }
    /// Replaces the listed activity of the same id, and redraws its panel if it has one.
    void updateActivity(const ActivitData& activity);
    void onActivityUpdateNotify(const QB_UserCommNotify_Request& notice);
    /// Asks the server whether a count that has reached its target has earned the award.
    void calcAvtivityGameCountCallback(const StatisticsCountData& record);

    /// The tab that the player sees first: the first of the best, a claimable award counting 2 and a new activity 1.
    static int getPriorityIndex(const std::vector<ActivitData>& activities);

    bool init();
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onEnter() override;
    void onExit() override;
    /// A dialog over the page, such as the wheel, brings its own title and close button; the page's would lie beside
    /// or under them.
    void setCovered(bool covered) override;

private:
    void addBackground();
    void loadLayoutFile();
    void addTabBar();
    void listenForUpdates();
    void resetPanels();
    void playEnterAnimation();
    void playExitAnimation();

    void requestActivitiesData();
    void onActivityList(const engine::Json& result);
    void checkAndCreateActivities();
    void createActivities();
    void selectTab();
    void createActivity(const ActivitData& activity, int index);
    void showProgress(const ActivitData& activity, engine::Node& panel);
    void showDate(const std::string& date, engine::Node& content);
    void showDescription(const ActivitData& activity, engine::Node& content);
    void createActionButtons(const ActivitData& activity, engine::Node& content);
    void addScoreDetailButton(engine::Node& content);
    void setTabTitle(int index, const std::string& title, engine::Color color);
    void showFlag(const char* format, int index, bool shown);
    void startCounting(const ActivitData& activity);

    void onTabSelected(int index);
    void onNewActivityViewed(int index);
    void loadPicture(int index);
    void hideOwnLoading();

    std::vector<ActivitData> m_activities;
    int m_presetTab = -1;
    bool m_entered = false;
    /// Whether this opening's list has come.
    bool m_hasList = false;
    bool m_closing = false;
    engine::Widget* m_root = nullptr;
    engine::Node* m_bottom = nullptr;
    engine::Node* m_title = nullptr;
    engine::Widget* m_close = nullptr;
    engine::Vec2 m_titlePlace;
    std::array<engine::Node*, kPanelCount> m_panels{};
    CommonTabControl* m_tabs = nullptr;
};
