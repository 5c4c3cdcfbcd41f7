#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

#include <array>

/// An activity's table of the points that each blind scores.
class ActivityRankSpecDlg : public CommonPopupDlgBase {
public:
    /// Rows of blind and score.
    bool init(const std::vector<std::array<std::string, 2>>& rows);
};
