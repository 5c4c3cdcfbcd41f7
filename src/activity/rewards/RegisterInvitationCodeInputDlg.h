#pragma once

#include "ui/dialogs/CommShowDlg.h"

namespace engine {
class EditBox;
}

/// Asks a new player for the user id of the friend who invited them, and tells the server. The opener's
/// `button1Callback` must be set for the button to send anything; it runs first.
class RegisterInvitationCodeInputDlg : public CommShowDlg1 {
public:
    /// Opens as soon as it is on a scene.
    bool init(const std::string& title, const std::string& content, const std::string& buttonText,
              const std::string& image);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    /// Stays open, with its touches on again, when the server refuses.
    void onPostInvitationCode(std::int64_t friendId);

protected:
    /// Without the opening animation, for the exchange-code input.
    bool build(const std::string& title, const std::string& content, const std::string& buttonText,
               const std::string& image);
    void enableButtons(bool enabled) override;

    engine::EditBox* m_editBox = nullptr;

private:
    void addEditBox(engine::Label& content);
    void onSubmit(engine::Node* sender);
};
