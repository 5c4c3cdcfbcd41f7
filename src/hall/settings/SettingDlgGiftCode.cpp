/*
 * Takes a gift code from its input dialog to the server and shows the result. onCDKey opens the
 * input and hands what is typed to redeemCode, which checks its form, blocks the input and sends
 * the request. The reply lifts the block and goes to showOutcome. The same GiftCodeTerms travel
 * along the whole way, for the check and for the picture.
 */
#include "activity/rewards/CDKeyInputDlg.h"
#include "app/Tr.h"
#include "data/records/AwardRecords.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "net/http/Api.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

bool isWellFormed(std::string_view code, const GiftCodeTerms& terms) {
    constexpr std::size_t kLength = 8;
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    // The length has to be 8 under any terms. "AB12cd34" passes either way, while "AB12-d34"
    // passes only with lettersAndDigitsOnly off.
    return code.size() == kLength && (!terms.lettersAndDigitsOnly || std::ranges::all_of(code, isLetterOrDigit));
}

void showOutcome(const HttpResponseData& reply, CDKeyInputDlg* codeDialog, const std::string& picture) {
    // A message in the decoded award is what counts as success; the reply's flag is looked at only
    // without one.
    if (const auto message = decodeRecord<ExchangeCodeAward>(reply.result()).message) {
        if (codeDialog)
            codeDialog->destroy();
        create<CommShowDlg1>(tr("setting.cdkey_dlg_title"), *message, "", tr("common.common_confirm_btn_label"),
                             picture)
            ->showOnScene();
    } else if (reply.flag == 0) {
        // These reasons double as translation keys, as in "setting.limiterror". Another reason
        // brings up no tip.
        for (const char* reason : {"cdkeyerror", "limiterror", "timeerror"})
            if (reply.success == reason)
                TipsHelper::makeTips(tr("setting." + reply.success));
    }
}

} // namespace

void SettingDlg::onCDKey(const GiftCodeTerms& terms, int z) {
    auto* dialog = create<CDKeyInputDlg>(tr("setting.cdkey_dlg_title"), tr("setting.cdkey_dlg_content1"),
                                         tr("setting.cdkey_dlg_btn1_text"), tr("setting.fans"), terms.picture);
    dialog->setButton2Callback([z] { create<FansWebDlg>("")->showOnScene(z); });
    // A plain pointer, because a counted one inside the dialog's own callback would keep the
    // dialog alive.
    dialog->setSendCodeCallBack([dialog, terms](const std::string& code) { redeemCode(code, dialog, terms); });
    dialog->showOnScene(z);
}

void SettingDlg::redeemCode(const std::string& code, CDKeyInputDlg* codeDialog, const GiftCodeTerms& terms) {
    // A malformed code ends here, before the spinner and the request, with the same text as the
    // server's "cdkeyerror".
    if (!isWellFormed(code, terms))
        return TipsHelper::makeTips(tr("setting.cdkeyerror"));
    LoadingHelper::getInstance().ShowNormalLoading(true);
    LoadingHelper::getInstance().setCloseButtonVisible(true);
    if (codeDialog)
        codeDialog->setTouchesInside(false);
    // The player may close the input before the answer comes. The RefPtr keeps the object valid
    // until then, and isRunning() tells whether it is still on the scene and may be touched or
    // closed.
    callApi("Cdkeys", "Cdkeys", "getaward", {{"cdkey", code}},
            [codeDialog = RefPtr(codeDialog), picture = terms.picture](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                const bool isShown = codeDialog && codeDialog->isRunning();
                if (isShown)
                    codeDialog->setTouchesInside(true);
                showOutcome(reply, isShown ? codeDialog.get() : nullptr, picture);
            });
}
