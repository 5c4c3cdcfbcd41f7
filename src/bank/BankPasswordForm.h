#pragma once

#include "bank/BankDialog.h"

/// A dialog with the three fields for a new password: the password, the same again, and a hint.
class BankPasswordForm : public BankDialog {
protected:
    /// Makes that button check the fields and send them.
    void wireConfirm(std::string_view button, bool changesPassword, HttpRequestHelper::BankCallback onAnswer);

private:
    std::string typed(int field);
    bool checkFields();
    /// Shows or clears the field's error mark.
    bool expect(bool passed, int field, const std::string& complaintKey);
};

/// Sets the password, or changes it.
class BankChangePwdDlg : public BankPasswordForm {
    void wireWidgets() override;
};

/// Offers a password on the first visit to the bank.
class BankGuideDlg : public BankPasswordForm {
    void wireWidgets() override;
    void enterBank(bool hasPassword);
};
