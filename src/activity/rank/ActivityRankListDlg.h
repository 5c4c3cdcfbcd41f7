#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// The ranking of one ranked activity, a tab for each of its rankings.
class ActivityRankListDlg : public CommonPopupDlgBase {
public:
    bool init(engine::Size size, int type);
    /// `create<ActivityRankListDlg>(type)` in the size that the popup ignores.
    static ActivityRankListDlg* create(int type);

private:
    int m_type = 0;
};
