/*
 * Closes itself and opens the dialog for a new password, or asks the server to remove the
 * password, clearing the shared flag and closing only when the answer's result is 1.
 */
#include "bank/BankSetDlg.h"

#include "bank/BankState.h"
#include "engine/widgets/Widget.h"

using namespace engine;

void BankSetDlg::wireWidgets() {
    onClick("changePwdBtn", [this] {
        close();
        open(bankDialog::newPassword);
    });
    onClick("cancelPwdBtn", [this] { removePassword(); });
}

void BankSetDlg::removePassword() {
    HttpRequestHelper::requestBankCancelPwd(awaitAnswer(require<Widget>("cancelPwdBtn"), [this](const Answer& answer) {
        showVerdict("bank.cancel pwd", answer);
        if (answer.result == 1) {
            bankState().hasPwd = false;
            close();
        }
    }));
}
