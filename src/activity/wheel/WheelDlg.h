#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// The lucky wheel, which spins to the prize that the server chose.
class WheelDlg : public CommonPopupModelDlgBase {
public:
    bool init();
    /// Opens once the server has described the wheel.
    void showAndFirstRequestData();
};
