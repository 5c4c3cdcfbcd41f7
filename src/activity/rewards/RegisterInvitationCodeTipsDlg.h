#pragma once

#include "ui/dialogs/CommShowDlg.h"

/// Tells a new player about invitation codes, with two buttons whose callbacks the opener sets.
class RegisterInvitationCodeTipsDlg : public CommShowDlg4 {
public:
    /// Opens as soon as it is on a scene.
    bool init(const std::string& title, const std::string& content, const std::string& button1Text,
              const std::string& button2Text, const std::string& image);

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
