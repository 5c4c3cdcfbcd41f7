#pragma once

#include "data/records/ActivityRankRecords.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

namespace engine {
class Label;
class ListView;
} // namespace engine

/// The ranking of one ranked activity, a tab for each of its rankings. Each choice of a tab loads it anew.
class ActivityRankListDlg : public CommonPopupDlgBase {
public:
    /// The popup keeps a size of its own.
    bool init(engine::Size size, int type);
    /// `create<ActivityRankListDlg>(type)` in the size that the popup ignores.
    static ActivityRankListDlg* create(int type);

    void requestRankInitData();
    /// Loads the tab and shows its rows.
    void UpdateSubpageStatus(int tab);
    void setListData(int tab, const std::vector<ActivityRankItemData>& rows);
    /// Collects the award of that place in the tab, and shows the first that comes.
    void requestAwardData(int type, const std::string& rank, int tab);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void createTab(const std::vector<std::string>& titles);
    void addList();
    void showAward(const std::string& rank, const ActivityRankAwardData& award);

    int m_type = 0;
    engine::ListView* m_listView = nullptr;
    /// Says that a ranking has nobody in it, in place of a blank list.
    engine::Label* m_emptyNote = nullptr;
};
