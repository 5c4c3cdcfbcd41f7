#pragma once

#include "engine/core/Shared.h"

#include <memory>
#include <string>

struct QB_PlayerGameOver_Request;

/// How the lower layers reach a screen. The top layer fills it; until then every operation does nothing.
class Screens {
public:
    virtual ~Screens() = default;

    /// Replaces whatever is shown with the login scene.
    virtual void showLogin(bool /*autoLogin*/) {}
    /// The same without automatic login, under a dialog that says the account has logged in on another device.
    virtual void showLoginAfterLoginElsewhere() {}
    /// Shows a toast.
    virtual void showTip(const std::string& /*text*/) {}

    /// Fetches the store's goods again.
    virtual void refreshStoreData() {}
    /// Scrolls a text across the top of the screen.
    virtual void showBroadcast(const std::string& /*text*/) {}
    virtual void countGameForActivities(const QB_PlayerGameOver_Request& /*game*/) {}
    /// The free chips count down the games that are left to play.
    virtual void countGameForFreeChips() {}
    virtual void setFreeChipGamesLeft(int /*games*/) {}
};

Screens& screens();
void setScreens(std::unique_ptr<Screens> screens);
