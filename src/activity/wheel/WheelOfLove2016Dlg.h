#pragma once

#include "activity/wheel/WheelDlg.h"

/// The lucky wheel in a seasonal look, with a help page.
class WheelOfLove2016Dlg : public WheelDlg {
public:
    bool init();
};
