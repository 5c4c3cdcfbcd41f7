#pragma once

#include "activity/center/ActivitData.h"
#include "ui/dialogs/DlgBase.h"

/// The page of the server's current activities, one per tab, which lives from its first opening on.
class ActivityCenterDlg : public ModelDlgBase {
public:
    /// Null when it can't be made; the next call tries again.
    static ActivityCenterDlg* getInstance();
    /// Takes the dialog from wherever it is and shows it on the running scene, on that tab when it is 0 or more.
    static void open(int tab = -1);

    void setOnEnterSelectContentShow(int index);
    /// At login: lights the lobby's marks and starts counting.
    void loadActivitiesData();
    std::vector<ActivitData> getActivities() const { return m_activities; }
    void updateActivity(const ActivitData& activity);

    bool init();

private:
    std::vector<ActivitData> m_activities;
};
