/*
 * Keeps the typed amount within what the selected tab can move, draws it digit by digit, and sends
 * it to the server as a deposit or a withdrawal. Changes of the amount go through setAmount, so
 * the number and its picture stay together. The limits and the balances shown come from the shared
 * bankState(), which is refreshed here only after an answer with result 1.
 */
#include "bank/BankDlg.h"

#include "app/Format.h"
#include "app/Tr.h"
#include "bank/BankState.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

/// What the 13 places of the display hold.
constexpr std::int64_t kLargestAmount = 9'999'999'999'999;

// The selected tab is switched off, so tapping it again cannot run selectTab and wipe the typed
// amount.
void dressTab(CheckBox& tab, Node& title, bool selected) {
    tab.setChecked(selected);
    tab.setEnabled(!selected);
    title.setColor(selected ? Color(29, 80, 126) : Color(231, 244, 255));
}

} // namespace

void BankDlg::wireWidgets() {
    // Must exist before selectTab below, whose setAmount clears and refills this node.
    m_digits = require("inputView")->add(create<Node>(), {.name = "digits"});
    onClick("tab0", [this] { selectTab(true); });
    onClick("tab1", [this] { selectTab(false); });
    for (int digit = 0; digit <= 9; ++digit)
        onClick(fmt::format("numBtn{}", digit), [this, digit] { typeDigit(digit); });
    // Integer division drops the last digit: 1234 becomes 123, and 0 stays 0.
    onClick("backBtn", [this] { setAmount(m_amount / 10); });
    onClick("enterBtn", [this] { onEnterButton(); });
    onClick("alertPwdBtn", [] { open(bankState().hasPwd ? bankDialog::changeOrRemove : bankDialog::newPassword); });
    selectTab(true);
    showBalances();
}

void BankDlg::selectTab(bool depositing) {
    m_depositing = depositing;
    dressTab(*require<CheckBox>("tab0"), *require("tab0/text"), depositing);
    dressTab(*require<CheckBox>("tab1"), *require("tab1/text1"), !depositing);
    // The two tabs have different limits, so an amount typed under one must not carry over to the
    // other.
    setAmount(0);
}

std::int64_t BankDlg::limit() const {
    return m_depositing ? bankState().chips : bankState().deposit;
}

void BankDlg::typeDigit(int digit) {
    // A digit that would need a 14th place is ignored, while a number above the limit is lowered
    // to it: with a limit of 500, typing 9 after 499 gives 500. A negative balance counts as 0.
    if (const std::int64_t typed = m_amount * 10 + digit; typed <= kLargestAmount)
        setAmount(std::min(typed, std::max<std::int64_t>(limit(), 0)));
}

void BankDlg::setAmount(std::int64_t amount) {
    m_amount = amount;
    createInputNums();
}

void BankDlg::createInputNums() {
    m_digits->removeAllChildren();
    const auto light = [this](const std::string& picture, const std::string& marker) {
        m_digits->add(create<Sprite>(picture), {.at = m_digits->parent()->require(marker)->position()});
    };
    std::int64_t rest = m_amount;
    // The test for place 0 makes an amount of 0 light one digit. For 1234, the digits 4, 3 and 2
    // go to num0 to num2, then point0 is lit before the 1 in num3.
    for (int place = 0; place == 0 || rest > 0; ++place, rest /= 10) {
        if (place > 0 && place % 3 == 0)
            light("bank_lednum_point1.png", fmt::format("point{}", place / 3 - 1));
        light(fmt::format("bank_lednum_{}.png", rest % 10), fmt::format("num{}", place));
    }
}

void BankDlg::showBalances() {
    require<Label>("userMoney")->setText(convertAmount2StrNoTran(bankState().chips));
    require<Label>("bankMoney")->setText(convertAmount2StrNoTran(bankState().deposit));
}

void BankDlg::onEnterButton() {
    // Typing is already capped, so this catches a balance that has changed since. An amount of 0
    // sends nothing.
    if (m_amount > limit())
        TipsHelper::makeFloatTips(tr(m_depositing ? "bank.can't save money" : "bank.can't get money"));
    else if (m_amount > 0)
        HttpRequestHelper::requestBankDo(
            m_depositing ? "saveChips" : "drawChips", m_amount,
            awaitAnswer(require<Widget>("enterBtn"), [this](const Answer& answer) { onMoved(answer); }));
}

void BankDlg::onMoved(const Answer& answer) {
    setAmount(0);
    if (answer.result == 1) {
        bankState().take(answer.state);
        showBalances();
        HttpServerMsgHandler::queryUserBaseInfo();
    } else if (answer.result == 0 && answer.text.empty()) {
        showNoNetwork();
    } else if (answer.result == 0) {
        TipsHelper::makeFloatTips(answer.text);
    }
}
