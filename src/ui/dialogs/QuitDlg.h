#pragma once

#include "ui/dialogs/TipDlg.h"

/// Asks whether to leave or log out, and tells its owner as it starts to close.
class QuitDlg : public TipDlg {
public:
    /// Shows it on the running scene.
    static QuitDlg* makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                            const std::string& button2Text);

    void setDestroyCallback(std::function<void()> callback) { m_destroyCallback = std::move(callback); }
    void AddListenKeyboard() { setKeyboardEnabled(true); }
    void destroy() override;

private:
    std::function<void()> m_destroyCallback;
};
