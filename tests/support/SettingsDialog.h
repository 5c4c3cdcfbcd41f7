#pragma once

#include "hall/settings/SettingDlg.h"
#include "support/Harness.h"

/// The lobby's settings, reached as the player reaches them.
namespace settingsDialog {

inline void open(Harness& game) {
    game.click("Button_setting", 0.3f);
}

/// Opens them and scrolls to the rows at their bottom: the update, the notices, help and feedback.
inline void openAtTheBottom(Harness& game) {
    open(game);
    game.topmost<SettingDlg>()->scrollToBottom();
    game.run(0.2f);
}

} // namespace settingsDialog
