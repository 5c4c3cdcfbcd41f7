#include "app/Language.h"
#include "hall/settings/SettingDlg.h"
#include "net/http/Api.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

bool isWellFormed(std::string_view code) {
    constexpr std::size_t kLength = 8;
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return code.size() == kLength && std::ranges::all_of(code, isLetterOrDigit);
}

void showOutcome(const HttpResponseData& reply, DlgBase* codeDialog) {
    if (const auto message = reply.result()["msg"].asString()) {
        if (codeDialog)
            codeDialog->destroy();
        create<CommShowDlg1>(tr("setting.cdkey_dlg_title"), *message, "", tr("common.common_confirm_btn_label"),
                             "freechip_bankruptcy.png")
            ->showOnScene();
    } else if (reply.flag == 0) {
        for (const char* reason : {"cdkeyerror", "limiterror", "timeerror"})
            if (reply.success == reason)
                TipsHelper::makeTips(tr("setting." + reply.success));
    }
}

} // namespace

void SettingDlg::redeemCode(const std::string& code, DlgBase* codeDialog) {
    if (!isWellFormed(code))
        return TipsHelper::makeTips(tr("setting.cdkeyerror"));
    LoadingHelper::getInstance().ShowNormalLoading(true);
    LoadingHelper::getInstance().setCloseButtonVisible(true);
    callApi("Cdkeys", "Cdkeys", "getaward", {{"cdkey", code}},
            [codeDialog = WeakPtr(codeDialog)](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                showOutcome(reply, codeDialog);
            });
}
