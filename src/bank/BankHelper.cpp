/*
 * Fetches the bank's state and chooses the dialog to open from the result code, and builds the
 * button that starts this. The entry widget stays disabled and the loading display stays up from
 * the request until its answer. When a password is set, the balances are not taken from this
 * answer.
 */
#include "bank/BankHelper.h"

#include "app/Tr.h"
#include "bank/BankDialog.h"
#include "bank/BankState.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

enum Result { kOpen = 1, kLocked = 2, kUnavailable = 3 };

// Centres icon, gap and label as one block. In a look 200 wide, an icon of 30 and a label of 54
// leave (200 - 30 - 16 - 54) / 2 = 50, so the icon starts at 50 and the label at 96.
void dressLook(Node& look, const std::string& iconPicture, Label* label) {
    constexpr float kGap = 16;
    auto* icon = create<Sprite>(iconPicture);
    const Vec2 left((look.width() - icon->width() - kGap - label->width()) / 2, look.height() / 2);
    look.add(icon, {.at = left, .anchor = anchor::left});
    look.add(label, {.at = left + Vec2(icon->width() + kGap, 0), .anchor = anchor::left});
}

} // namespace

void BankHelper::openBank(Widget* entry) {
    // An entry of another type gives null here and opens the bank without the table-money tip.
    const auto* button = dynamic_cast<BankEntryButton*>(entry);
    const bool warns = button && button->isCanShowOutTableMoneyTips();
    entry->setEnabled(false);
    LoadingHelper::getInstance().ShowNormalLoading(true);
    // The RefPtr keeps the entry alive until the answer, which has to enable it again.
    HttpRequestHelper::requestBankInitInfo([entry = RefPtr(entry), warns](const HttpRequestHelper::BankAnswer& answer) {
        entry->setEnabled(true);
        LoadingHelper::getInstance().HideLoading();
        if (answer.result != kOpen && answer.result != kLocked)
            return TipsHelper::makeTips(answer.result == kUnavailable ? answer.text : tr("common.no_network_tips"));

        bankState().hasPwd = answer.result == kLocked;
        if (bankState().hasPwd) {
            // The answer's text travels along as the dialog's data, which is where the password
            // check looks for the hint.
            BankDialog::open(bankDialog::check, answer.text);
        } else {
            bankState().take(answer.state);
            BankDialog::open(answer.state.isFirst ? bankDialog::guide : bankDialog::bank);
        }
        if (warns)
            TipsHelper::makeTips(tr("bank.can_only_handle_outtable_money_tips"));
    });
}

BankEntryButton* BankHelper::makeBankEntryButton(const std::string& iconNormal, const std::string& iconSelected,
                                                 const std::string& buttonNormal, const std::string& buttonSelected,
                                                 Size minimumSize) {
    const std::string caption = tr("user_info_detail_page.user_info_bank_btn");
    Label* label = makeLabel(caption, 28, {149, 194, 232});
    auto* button = create<BankEntryButton>(buttonNormal, buttonSelected);
    button->setNineSlice();
    // The caption may widen the button but not heighten it: a label of 100 gives 184 unless the
    // minimum is wider. The size is set first because dressLook centres by the look's size.
    button->setSize({std::max(label->width() + 84, minimumSize.width), minimumSize.height});
    dressLook(*button->normalLook(), iconNormal, label);
    // Each look needs a label of its own, in its own colour.
    dressLook(*button->pressedLook(), iconSelected, makeLabel(caption, 28, {8, 75, 128}));
    button->setCallBack([button] { openBank(button); });
    return button;
}
