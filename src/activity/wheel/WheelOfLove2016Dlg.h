#pragma once

#include "activity/wheel/WheelDlg.h"

/// The lucky wheel in a seasonal look, without a frame or running lights, with a help page.
class WheelOfLove2016Dlg : public WheelDlg {
public:
    bool init();

    void SetCtrlEnable(bool enabled) override;

protected:
    void initUI() override;
    void initWheelAward(Node* disc) override;
    void initDlgBackGround() override;
    Node* createAwardDetailBoard() override;
    Node* createWheel() override;
    Node* createBigWheel(Node* group, engine::Size size) override;
    Node* createDescAndTitle(engine::Size size) override;
    Node* createDescBoard(engine::Size size) override;
    void runTurnStopCallback(const WheelGetAwardData& award) override;
    void runStopAction(int reward, float angle, const WheelGetAwardData& award) override;
    void updateStatistDesc(const std::vector<std::string>& texts) override;
};
