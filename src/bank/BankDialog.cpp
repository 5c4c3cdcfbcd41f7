/*
 * Provides the common ground of the bank's dialogs: registration, set-up, closing and the handling
 * of server answers. `open` registers the dialogs and shows one; `initAsset` then loads the layout
 * and lets the subclass connect its widgets. A request wraps its handler in `awaitAnswer`, and the
 * answer can be shown with `showVerdict`.
 */
#include "bank/BankDialog.h"

#include "app/Tr.h"
#include "bank/BankDlg.h"
#include "bank/BankPasswordForm.h"
#include "bank/BankPwdAuthenLayerDlg.h"
#include "bank/BankSetDlg.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

// Registers a factory, so the dialog itself is created only when the factory is called.
template <class Dialog>
void registerDialog(const char* name, const char* layoutFile) {
    DialogManager::instance().Register({name, [] { return create<Dialog>(); }, layoutFile});
}

} // namespace

void BankDialog::open(const std::string& name, const std::any& data) {
    // The registrations run on each call, before `showDialog` looks up the name.
    registerDialog<BankDlg>(bankDialog::bank, "views/bank/BankLayer.csb");
    registerDialog<BankGuideDlg>(bankDialog::guide, "views/bank/Bank_guideLayer.csb");
    registerDialog<BankPwdAuthenLayerDlg>(bankDialog::check, "views/bank/BankPwdAuthenLayer.csb");
    registerDialog<BankChangePwdDlg>(bankDialog::newPassword, "views/bank/BankPwdLayer.csb");
    registerDialog<BankSetDlg>(bankDialog::changeOrRemove, "views/bank/Bank_SetPwd.csb");
    DialogManager::instance().showDialog(name, data);
}

bool BankDialog::initAsset(const std::string& layoutFile, const std::any& data, bool colourMask, bool fadeIn) {
    // The base class goes first, because `onClick` and `wireWidgets` look up widgets that must
    // already be loaded.
    if (!BaseDialog::initAsset(layoutFile, data, colourMask, fadeIn))
        return false;
    onClick("closeBtn", [this] { close(); });
    wireWidgets();
    return true;
}

void BankDialog::close() {
    DialogManager::instance().removeDialog(this);
}

void BankDialog::setText(std::string_view label, const std::string& key) {
    require<Label>(label)->setText(tr(key));
}

// Returns the widget so that the caller can keep it, for instance to pass it to `awaitAnswer`.
Widget* BankDialog::onClick(std::string_view button, std::function<void()> handler) {
    Widget* widget = require<Widget>(button);
    widget->setOnClick(std::move(handler));
    return widget;
}

HttpRequestHelper::BankCallback BankDialog::awaitAnswer(Widget* button, HttpRequestHelper::BankCallback handler) {
    button->setEnabled(false);
    LoadingHelper::getInstance().ShowNormalLoading(true);
    LoadingHelper::getInstance().setCloseButtonVisible(true);
    // The reference keeps the dialog while the request is pending, even if the player closes it.
    // The spinner and button are restored before the handler runs; in the other order, a handler
    // that starts a new request would have its waiting state undone.
    return [kept = RefPtr(this), button, handler = std::move(handler)](const Answer& answer) {
        LoadingHelper::getInstance().HideLoading();
        button->setEnabled(true);
        handler(answer);
    };
}

void BankDialog::showVerdict(const std::string& titleKey, const Answer& answer) {
    // Text is shown for success and failure alike. A result of 1 without text shows nothing, so
    // the caller has to make that success visible itself.
    if (!answer.text.empty())
        TipDlg::makeDlg(tr(titleKey), answer.text, tr("bank.confirm"), popupSize::medium);
    else if (answer.result != 1)
        showNoNetwork();
}

void BankDialog::showNoNetwork() {
    TipsHelper::makeTips(tr("common.no_network_tips"));
}
