#pragma once

#include "activity/rewards/RegisterInvitationCodeInputDlg.h"

/// The input of an exchange code. The send button hands the typed code to the opener, who checks and redeems it; the
/// second button closes the dialog and then runs its own callback. The opener shows it.
class CDKeyInputDlg : public RegisterInvitationCodeInputDlg {
public:
    bool init(const std::string& title, const std::string& content, const std::string& button1Text,
              const std::string& button2Text, const std::string& image);

    void setSendCodeCallBack(std::function<void(const std::string& code)> callback) {
        m_sendCode = std::move(callback);
    }
    void setButton2Callback(std::function<void()> callback) { m_button2Callback = std::move(callback); }
    /// Keeps the player from sending twice while a code is on its way.
    void setTouchesInside(bool enabled) { enabled ? enableTouchesInside() : disableTouchesInside(); }

    /// A box whose typed text an echo label repeats once the box returns (`editBoxReturn`). The caller places it.
    engine::EditBox* createEditBox(engine::Size size, const std::string& background);
    void editBoxReturn(engine::EditBox& editBox);

protected:
    void enableButtons(bool enabled) override;

private:
    ButtonEx* m_button2 = nullptr;
    engine::Label* m_echo = nullptr;
    std::function<void(const std::string&)> m_sendCode;
    std::function<void()> m_button2Callback;
};
