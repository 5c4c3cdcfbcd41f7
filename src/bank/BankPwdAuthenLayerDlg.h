#pragma once

#include "bank/BankDialog.h"

/// Asks for the password before the bank opens. Its data is the hint, a `std::string`.
class BankPwdAuthenLayerDlg : public BankDialog {
    void wireWidgets() override;
    void confirm();
    void onChecked(const Answer& answer);
    void showError();
    void showHint();
};
