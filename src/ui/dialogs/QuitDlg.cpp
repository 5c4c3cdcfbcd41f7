/*
 * Builds a two-button box with the keyboard switched on, and puts a callback ahead of the
 * inherited closing.
 */
#include "ui/dialogs/QuitDlg.h"

using namespace engine;

QuitDlg* QuitDlg::makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                          const std::string& button2Text) {
    auto* dialog = create<QuitDlg>(title, text, button1Text, button2Text, popupSize::small);
    dialog->AddListenKeyboard();
    dialog->showOnScene();
    return dialog;
}

void QuitDlg::destroy() {
    // Checked before the callback, or a refused close would still be reported.
    if (isBusy())
        return;
    notify(m_destroyCallback);
    TipDlg::destroy();
}
