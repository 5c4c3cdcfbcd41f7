#include "hall/offers/RechargeGiftDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/records/StoreRecords.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "hall/LobbyTimes.h"
#include "hall/offers/OfferEvents.h"
#include "hall/store/StoreDlg.h"
#include "net/http/Api.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool RechargeGiftDlg::init() {
    NModelColorDlgBase::init();
    m_root = container->add(loadLayout("views/RechargeGiftView.csb"));
    container->setSize(m_root->size());
    m_button = m_root->require<Button>("receiveBtn");
    m_button->setTitle(tr("recharge_gift.goto_store"));
    m_button->setOnClick([this] { onButton(); });

    ButtonEx* close = makeCloseButton([this] { requestClose(); });
    close->setTouchAreaScale(1.5, 1.5);
    container->add(close, {.at = {m_root->width() - 10, m_root->height() - 15}, .anchor = anchor::center, .z = 40});
    return true;
}

void RechargeGiftDlg::onEnter() {
    NModelColorDlgBase::onEnter();
    request(Act::AskState, &RechargeGiftDlg::onState);
}

void RechargeGiftDlg::request(Act act, void (RechargeGiftDlg::*onReply)(const HttpResponseData&)) {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    callApi("getRechargeGift", "Other", "firstPack", {{"act", static_cast<int>(act)}},
            [self = RefPtr(this), onReply](const HttpResponseData& reply) {
                std::invoke(onReply, *self, reply);
                LoadingHelper::getInstance().HideLoading();
            });
}

void RechargeGiftDlg::onState(const HttpResponseData& reply) {
    if (!reply.ok())
        return TipsHelper::makeTips(tr("common.common_network_err_tips"));
    const auto state = reply.record<FirstPayPackState>();
    if (!state)
        return;
    ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    if (state->isOn)
        config.setFirstPaySwitch(*state->isOn);
    if (state->canClaim)
        config.setFirstPayPackCan(*state->canClaim);
    m_button->setTitle(tr(config.getFirstPayPackCan() ? "freechip.btn_title" : "recharge_gift.goto_store"));
}

void RechargeGiftDlg::onButton() {
    if (ConfigHelpMgr::getInstance().getFirstPayPackCan()) {
        m_button->setEnabled(false);
        request(Act::Claim, &RechargeGiftDlg::onClaimed);
    } else {
        StoreDlg::create()->showOnScene();
        destroy();
    }
}

void RechargeGiftDlg::onClaimed(const HttpResponseData& reply) {
    if (!reply.ok())
        return m_button->setEnabled(true);
    ConfigHelpMgr::getInstance().setFirstPaySwitch(false);
    ConfigHelpMgr::getInstance().setFirstPayPackCan(false);
    HttpServerMsgHandler::queryUserProps();
    playAnimation();
}

void RechargeGiftDlg::playAnimation() {
    const Vec2 player = m_root->toLocal({100, 100});
    for (int number = 1; number <= 5; ++number)
        if (Node* gift = m_root->child(fmt::format("gift_panle{}", number)))
            gift->run(act::sequence(act::scaleTo(lobbyTimes::kRechargeGiftSwellSeconds, 1.2f),
                                    act::spawn(act::moveTo(lobbyTimes::kRechargeGiftFlightSeconds, player),
                                               act::fadeOut(lobbyTimes::kRechargeGiftFlightSeconds)),
                                    act::call([this] {
                                        events().raise(kReceiveFirstPayEvent);
                                        destroy();
                                    })));
}
