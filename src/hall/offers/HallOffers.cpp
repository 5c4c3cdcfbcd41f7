#include "hall/offers/HallOffers.h"

#include "app/CommonCustomEventType.h"
#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/records/StoreRecords.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "hall/LobbyTimes.h"
#include "hall/offers/BankruptcyHelper.h"
#include "hall/offers/OfferEvents.h"
#include "hall/offers/RechargeGiftDlg.h"
#include "net/http/Api.h"
#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr char kDiscountIcon[] = "HALL_DISCOUNT_BTN";
constexpr char kFirstPayIcon[] = "HALL_FIRSTPAY_BTN";
constexpr char kCountdownTimer[] = "RANK_RUPT_DISCOUNT_SCHEDULE";
constexpr int kBobbingTag = 300;
constexpr float kIconPitch = 120;

} // namespace

HallOffers::HallOffers(Node& view)
    : m_view(view), m_topPanel(*view.require("Panel_top")), m_tag(*view.require("tag_discount")),
      m_tagPlace(m_tag.position()), m_rowStart(view.require("Button_sign")->position()) {
    Subscriptions& listeners = view.subscriptions();
    listeners.listen(CommonCustomEventType::MAX_STORE_DISCOUNT_DATA_CHANGE_EVENT,
                     [this](const HallDicountData& data) { setHallStoreDiscountData(data.discount); });
    listeners.listen(kShowBankruptDlgEvent, [this](const QB_UserBankrupt_Request& notice) {
        BankruptcyHelper::makeBankruptcyDlg(&m_view, notice.reliefLimit - notice.reliefCount, notice.reliefAmount);
    });
    listeners.listen(kBankruptDiscountScheduleEvent, [this](int seconds) { openBankruptSchedule(seconds); });
    listeners.listen(kReceiveFirstPayEvent, [this] { removeFirstPayIcon(); });
}

void HallOffers::onEnter() {
    if (playerAwards().getIsBankRuptcyDiscount()) {
        makeBankRuptDiscountIcon();
        requestBankruptcyData();
    } else {
        removeBankRuptDiscountIcon();
    }
    ConfigHelpMgr::getInstance().getFirstPaySwitch() ? makeFirstPayIcon() : removeFirstPayIcon();
    m_view.timers().once("HALL_SALE_ACTION_START", lobbyTimes::kTagBobDelaySeconds, [this] { startBobbing(); });
    requestHallDiscountNum();
}

void HallOffers::onExit() {
    m_tag.stopAllActions();
    m_tag.setPosition(m_tagPlace);
}

void HallOffers::requestHallDiscountNum() {
    // Whatever the flag, any JSON answer sets the tag, and one without a discount hides it.
    callPaymentApi("getHallDiscountNum", "GetBuyDiscount", "goods", {}, [](const HttpResponseData& reply) {
        if (const Json result = Json::parse(reply.success))
            events().raise(CommonCustomEventType::MAX_STORE_DISCOUNT_DATA_CHANGE_EVENT,
                           decodeRecord<HallDicountData>(result));
    });
}

void HallOffers::setHallStoreDiscountData(int percent) {
    m_tag.setVisible(percent != 0);
    if (percent == 0)
        return;
    Node* old = m_tag.require("sp_discount");
    m_tag
        .add(makeMoneySpByStr(fmt::format("+{}%", percent), "discountLabelBig_"),
             {.at = old->position(), .anchor = anchor::center, .name = "sp_discount"})
        ->fitInto({m_tag.width() - 14, 28});
    old->removeFromParent();
    startBobbing();
}

void HallOffers::startBobbing() {
    if (m_tag.isVisible() && !m_tag.hasAction(kBobbingTag))
        m_tag.run(act::forever(act::sequence(act::moveBy(lobbyTimes::kTagBobSeconds, {0, 20}),
                                             act::moveBy(lobbyTimes::kTagBobSeconds, {0, -20}))),
                  kBobbingTag);
}

void HallOffers::requestBankruptcyData() {
    BankruptcyHelper::fetchOffer(false, [this, kept = RefPtr(&m_view)](const HttpResponseData& reply, bool stored) {
        if (stored)
            openBankruptSchedule(playerAwards().getBankruptcyData().time);
        else if (!reply.ok())
            removeBankRuptDiscountIcon();
    });
}

void HallOffers::makeBankRuptDiscountIcon() {
    if (!m_topPanel.child(kDiscountIcon))
        addIcon(kDiscountIcon, "hall_bankrupt_discount_icon.png", makeLabel("30:00", 14, {248, 229, 182}), [this] {
            BankruptcyHelper::requestBankruptData(&m_view, false, BankruptcyDlg::BankruptcyStep::Discount);
        });
}

void HallOffers::removeBankRuptDiscountIcon() {
    m_topPanel.removeChild(kDiscountIcon);
    m_view.timers().cancel(kCountdownTimer);
}

void HallOffers::openBankruptSchedule(int seconds) {
    m_view.timers().every(kCountdownTimer, 1, [this] { showSecondsLeft(m_secondsLeft - 1); });
    showSecondsLeft(seconds);
}

void HallOffers::showSecondsLeft(int seconds) {
    m_secondsLeft = seconds;
    if (seconds <= 0) {
        playerAwards().setIsBankRuptcyDiscount(false);
        return removeBankRuptDiscountIcon();
    }
    makeBankRuptDiscountIcon();
    m_topPanel.child(kDiscountIcon)->require<Label>("TIME_LABEL")->setText(convertTimeToStrWithoutHours(seconds));
}

void HallOffers::makeFirstPayIcon() {
    Node* icon = m_topPanel.child(kFirstPayIcon);
    if (!icon) {
        icon = addIcon(kFirstPayIcon, "hall_freechip_menu_btn8.png", create<Sprite>("menu_btn_title_firstpay.png"),
                       [] { create<RechargeGiftDlg>()->showOnScene(zOrder::lobbyDialog); });
        icon->add(create<Armature>("lingjiangdonghua_shanshanfaguang"),
                  {.at = icon->size().center(), .z = 1, .name = "Arm_shine"});
    }
    auto* shine = icon->require<Armature>("Arm_shine");
    shine->setVisible(ConfigHelpMgr::getInstance().getFirstPayPackCan());
    if (shine->isVisible())
        shine->play("Animation1", true);
}

void HallOffers::removeFirstPayIcon() {
    m_topPanel.removeChild(kFirstPayIcon);
}

Button* HallOffers::addIcon(const std::string& name, const std::string& picture, Node* caption,
                            std::function<void()> onClick) {
    // The row may be moving, so count its icons rather than look for the last.
    const auto slot =
        std::ranges::count_if(m_topPanel.children(), [](Node* node) { return dynamic_cast<Button*>(node); });
    auto* icon = m_topPanel.add(create<Button>("freechip_button_bg.png"),
                                {.at = m_rowStart + Vec2(slot * kIconPitch, 0), .z = 1, .name = name});
    icon->add(create<Sprite>(picture), {.at = icon->size().center()});
    Node* plate = icon->add(create<Sprite>("menu_btn_title_bk.png"),
                            {.at = {icon->width() / 2, -6}, .anchor = anchor::bottom, .z = 2});
    plate->add(caption, {.at = plate->size().center(), .name = "TIME_LABEL"});
    icon->setOnClick([icon, onClick = std::move(onClick)] {
        icon->setEnabled(false);
        icon->timers().once(lobbyTimes::kIconRestSeconds, [icon] { icon->setEnabled(true); });
        onClick();
    });
    return icon;
}
