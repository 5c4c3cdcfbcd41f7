#pragma once

#include "bank/BankDialog.h"

/// The choice between changing the password and removing it.
class BankSetDlg : public BankDialog {
    void wireWidgets() override;
    void removePassword();
};
