/*
 * Sends the typed password for checking and, on result 1, stores the balances from the answer
 * before it opens the bank. An empty field gets the error mark without a request. The hint is
 * shown in a bubble on demand.
 */
#include "bank/BankPwdAuthenLayerDlg.h"

#include "activity/tutorial/WizardTips.h"
#include "app/Tr.h"
#include "bank/BankState.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/TextField.h"
#include "hall/feedback/FeedBackDlg.h"
#include "ui/ZOrder.h"

using namespace engine;

void BankPwdAuthenLayerDlg::wireWidgets() {
    onClick("bank_feedBack_btn", [] { create<FeedBackDlg>()->showOnScene(zOrder::bankFeedback); });
    onClick("bank_ok_btn", [this] { confirm(); });
    onClick("bank_tipBtn", [this] { showHint(); });
}

void BankPwdAuthenLayerDlg::confirm() {
    const std::string password = require<TextField>("inputTxt")->text();
    if (password.empty())
        return showError();
    HttpRequestHelper::requestBankCheckPwd(
        password, awaitAnswer(require<Widget>("bank_ok_btn"), [this](const Answer& answer) { onChecked(answer); }));
}

void BankPwdAuthenLayerDlg::onChecked(const Answer& answer) {
    if (answer.result == 1) {
        bankState().hasPwd = true;
        // The bank dialog shows its balances as soon as it is wired, so they must be in place
        // before it opens.
        bankState().take(answer.state);
        close();
        open(bankDialog::bank);
    } else if (answer.result == 0) {
        // A text from the server means a refusal and lights the error mark; the text itself is not
        // shown.
        answer.text.empty() ? showNoNetwork() : showError();
    }
}

void BankPwdAuthenLayerDlg::showError() {
    for (const char* name : {"errorTxt", "Bank_pwd_error"})
        require(name)->run(act::fadeIn(0.2f));
}

void BankPwdAuthenLayerDlg::showHint() {
    constexpr char kBubble[] = "hintBubble";
    // The pointer form of any_cast gives null instead of throwing when the data is not a string.
    const auto* hint = std::any_cast<std::string>(&userData);
    const bool hasHint = hint && !hint->empty();
    // Removes the bubble of an earlier tap, so that bubbles do not pile up.
    layoutRoot->removeChild(kBubble);
    WizardTips::makeVerticalTips(hasHint ? *hint : tr("bank.your don't tips"), require("bank_tipBtn")->position(),
                                 layoutRoot, hasHint ? std::max(100.f, 15.f * hint->size()) : 300,
                                 WizardTips::PopDirection::Up, 0.5f)
        ->setName(kBubble);
}
