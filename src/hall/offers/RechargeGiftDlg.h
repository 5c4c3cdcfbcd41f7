#pragma once

#include "ui/dialogs/DlgBase.h"

namespace engine {
class Button;
}
struct HttpResponseData;

/// The pack that a player may claim once, after a first purchase.
class RechargeGiftDlg : public NModelColorDlgBase {
public:
    bool init();

protected:
    void onEnter() override;

private:
    enum class Act { AskState, Claim };

    void request(Act act, void (RechargeGiftDlg::*onReply)(const HttpResponseData&));
    void onState(const HttpResponseData& reply);
    void onButton();
    void onClaimed(const HttpResponseData& reply);
    void playAnimation();

    Node* m_root = nullptr;
    engine::Button* m_button = nullptr;
};
