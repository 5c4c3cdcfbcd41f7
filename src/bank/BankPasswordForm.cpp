/*
 * Checks a new password, its repetition and its hint, and sends them either as a first password or
 * as a change. wireConfirm holds the shared path from button to request, and each dialog supplies
 * what happens on the answer. Both dialogs update bankState().hasPwd, by which the bank's other
 * dialogs choose their path.
 */
#include "bank/BankPasswordForm.h"

#include "app/Tr.h"
#include "bank/BankState.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/TextField.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

// The values are part of the widget names, such as bank_pwd_inputtxt0 and Bank_pwd_error_0, so the
// order must match the layout.
enum Field { kPassword, kRepeat, kHint };

// Counted in bytes, so a character encoded in three bytes uses up three.
constexpr std::size_t kLongestHint = 40;

bool hasPasswordLength(const std::string& text) {
    return text.size() >= 6 && text.size() <= 16;
}

} // namespace

std::string BankPasswordForm::typed(int field) {
    return require<TextField>(fmt::format("bank_pwd_inputtxt{}", field))->text();
}

bool BankPasswordForm::expect(bool passed, int field, const std::string& complaintKey) {
    Node* mark = require(fmt::format("Bank_pwd_error_{}", field));
    // A fade still running from an earlier failure would raise the opacity again after it is set
    // to 0.
    mark->stopAllActions();
    mark->setOpacity(0);
    if (!passed) {
        mark->run(act::fadeIn(0.2f));
        TipsHelper::makeTips(tr(complaintKey));
    }
    return passed;
}

bool BankPasswordForm::checkFields() {
    // The && chain stops at the first failure, so one click gives at most one tip. The fields are
    // compared only once both lengths are right.
    return expect(hasPasswordLength(typed(kPassword)), kPassword, "bank.inputTips") &&
           expect(hasPasswordLength(typed(kRepeat)), kRepeat, "bank.inputTips") &&
           expect(typed(kPassword) == typed(kRepeat), kRepeat, "bank.pwd not same") &&
           expect(typed(kHint).size() <= kLongestHint, kHint, "bank.enter tip 20");
}

void BankPasswordForm::wireConfirm(std::string_view button, bool changesPassword,
                                   HttpRequestHelper::BankCallback onAnswer) {
    const auto send = changesPassword ? HttpRequestHelper::requestBankChangePwd : HttpRequestHelper::requestBankAddpwd;
    onClick(button, [this, send, onAnswer, widget = require<Widget>(button)] {
        // The fields are read at the click, not when the button is wired.
        if (checkFields())
            send(typed(kPassword), typed(kHint), awaitAnswer(widget, onAnswer));
    });
}

void BankChangePwdDlg::wireWidgets() {
    // Read once, so the title, the request and the verdict agree for as long as the dialog is
    // open.
    const bool changes = bankState().hasPwd;
    const std::string titleKey = changes ? "bank.changePwd" : "bank.pwdSet";
    setText("bank_pwd_title", titleKey);
    setText("bank_pwd_title_1", changes ? "bank.enter your pwd" : "bank.pleaseInputPwd");
    wireConfirm("bank_pwd_btn", changes, [this, titleKey](const Answer& answer) {
        showVerdict(titleKey, answer);
        if (answer.result == 1) {
            bankState().hasPwd = true;
            close();
        }
    });
}

void BankGuideDlg::wireWidgets() {
    onClick("bank_pwd_skipbtn", [this] { enterBank(false); });
    wireConfirm("bank_pwd_okbtn", false, [this](const Answer& answer) {
        if (answer.result == 1)
            enterBank(true);
        else
            showVerdict("bank.pwdSet", answer);
    });
}

void BankGuideDlg::enterBank(bool hasPassword) {
    // Set before the bank opens, whose password button decides by this flag. Skipping comes
    // through here too, with false.
    bankState().hasPwd = hasPassword;
    close();
    open(bankDialog::bank);
}
