#pragma once

#include "app/Screens.h"

/// Takes the lower layers' few calls to the screens that they mean. The program and the test harness both install it.
class ScreenRouter : public Screens {
public:
    void showLogin(bool autoLogin) override;
    void showLoginAfterLoginElsewhere() override;
    void showTip(const std::string& text) override;
    void refreshStoreData() override;
    void showBroadcast(const std::string& text) override;
    void countGameForActivities(const QB_PlayerGameOver_Request& game) override;
    void countGameForFreeChips() override;
    void setFreeChipGamesLeft(int games) override;
};
