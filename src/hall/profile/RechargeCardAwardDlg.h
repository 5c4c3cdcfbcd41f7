#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// Shows the number of a recharge card that the player has won, and copies it.
class RechargeCardAwardDlg : public CommonPopupModelDlgBase {
public:
    bool init(const std::string& text, const std::string& cardNumber);
};
