#pragma once

#include "ui/dialogs/CommShowDlg.h"

/// Points a new player to the register award. Only its buttons close it: the back key does nothing here.
class RegisterGuideDlg : public CommShowDlg1 {
public:
    /// Opens as soon as it is on a scene.
    bool init(const std::string& title, const std::string& content, const std::string& buttonText,
              const std::string& image);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onKeyPressed(engine::KeyEvent& event) override { event.stopped = true; }
    void onKeyReleased(engine::KeyEvent& event) override { event.stopped = true; }
};
