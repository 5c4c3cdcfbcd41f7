/*
 * Runs the payment for the bankruptcy offer currently set, through Google Play or through BluePay.
 * setOffer() stores the offer, switches the button on or off and chooses between the plain layout
 * and the one with a card number box. A click then picks the payment path from the stored offer,
 * and each result handler raises the success event when the code is 0. BankruptcyDlg listens for
 * that event to close itself.
 */
#include "hall/offers/BankRuptPayButton.h"

#include "app/CommonCustomEventType.h"
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "engine/widgets/TextField.h"
#include "hall/LobbyTimes.h"
#include "hall/store/StoreOperationDialogs.h"
#include "pay/StorePayTypeData.h"
#include "pay/ThBluePayHelper.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{160, 54};
constexpr int kBluePayLanguage = 3;

void announceIfPaid(int code) {
    if (code == 0)
        events().raise(CommonCustomEventType::STORE_RANKRUPTCY_PAY_SUCCESS);
}

} // namespace

bool BankRuptPayButton::init() {
    Layout::init();
    // The offer is read at the click, not here, so one button serves whichever offer was set last.
    // Every type other than Google Play goes to bluePayHandler().
    const auto pay = [this] { chipData().payType == kPayByGooglePlay ? googlePayHandler() : bluePayHandler(); };
    m_button = add(makeButton("PAY", {.size = kButtonSize, .fontSize = 24, .skin = skins::smallGreen}, pay),
                   {.anchor = anchor::bottomRight, .name = "pay"});
    m_button->setEnabled(false);
    m_button->setBright(false);

    m_cardBox = add(create<EditBox>(Size(391, 54), "bankrupt_editbg.png"),
                    {.at = {-15, 0}, .anchor = anchor::bottomLeft, .name = "card"});
    m_cardBox->setTextStyle({.font = localFont(), .size = 28}, colors::white);
    m_cardBox->setPlaceholder(tr("store.store_card_num_input_tips"), {94, 101, 116});
    m_cardBox->setOnEdit([this](TextField::Edit edit) {
        if (edit == TextField::Edit::Cancelled)
            m_cardBox->setText("");
    });
    setNormalPayModel();
    return true;
}

void BankRuptPayButton::setOffer(const StoreChipData& offer) {
    // Stored first, because the click handlers take the offer from chipData().
    SetData(offer);
    // Compares by order, not by equality: types numbered above kPayByBank leave the button off.
    const bool isPayable = offer.payType <= kPayByBank;
    m_button->setEnabled(isPayable);
    m_button->setBright(isPayable);
    offer.payType == kPayByCard ? setCardPayModel() : setNormalPayModel();
}

void BankRuptPayButton::setNormalPayModel() {
    setSize(kButtonSize);
    m_cardBox->setVisible(false);
    m_button->setX(width());
}

void BankRuptPayButton::setCardPayModel() {
    // The box runs from -15 to 376 and the 160-wide button from 390 to 550, which leaves a gap of
    // 14.
    setSize({550, kButtonSize.height});
    m_cardBox->setVisible(true);
    // The button is anchored at its bottom right corner, so it has to be moved each time the width
    // changes.
    m_button->setX(width());
}

void BankRuptPayButton::googlePayHandler() {
    // Blocks a second tap from starting another purchase. It turns off touch, not the enabled
    // state, which belongs to setOffer().
    m_button->setTouchEnabled(false);
    timers().once(lobbyTimes::kPayButtonRestSeconds, [this] { m_button->setTouchEnabled(true); });
    onPayForProduct(PAY_FOR_PRODUCT_SOURCE::Bankruptcy);
}

void BankRuptPayButton::bluePayHandler() {
    PayOrder order = makePayOrder(chipData());
    order["source"] = std::to_string(static_cast<int>(PAY_FOR_PRODUCT_SOURCE::Bankruptcy));
    // The box is visible just for card offers, so its visibility tells whether a number is needed.
    // An empty one ends in a tip before any order is sent.
    if (m_cardBox->isVisible()) {
        if (m_cardBox->text().empty())
            return TipsHelper::makeTips(tr("store.store_phone_num_input_tips"));
        order["card"] = m_cardBox->text();
        m_cardBox->setText("");
    }
    if (ConfigHelpMgr::getInstance().get_language_v() != kBluePayLanguage)
        return;
    LoadingHelper::getInstance().ShowNormalLoadingAndBlackButtom(true);
    // The callback captures nothing, so it does not depend on this button still existing when the
    // result comes, and the result dialog goes on the scene rather than on a parent of the button.
    // The loading is hidden for failures as well.
    ThBluePayHelper::getInstance().pay(order, [](int code, const std::string& message, const PayOrder&) {
        LoadingHelper::getInstance().HideLoading();
        announceIfPaid(code);
        StoreCommOperationDlg::createCommOperationDlg(ThBluePayHelper::resultText(code, message))->showOnScene();
    });
}

void BankRuptPayButton::onGooglePayCallBack(int code) {
    // The shared store handling runs first; the success event, which starts the closing of the
    // bankruptcy dialog, follows it.
    StoreChipAndGoldItem::onGooglePayCallBack(code);
    announceIfPaid(code);
}

void BankRuptPayButton::onMimopayPayCallBack(int code, const std::string& message, const PayOrder& result,
                                             const StoreChipData& chips) {
    StoreChipAndGoldItem::onMimopayPayCallBack(code, message, result, chips);
    announceIfPaid(code);
}

void BankRuptPayButton::onMimopaySmsUpointCallback(int code, const std::string& message, const PayOrder& result,
                                                   const std::string& amount) {
    StoreChipAndGoldItem::onMimopaySmsUpointCallback(code, message, result, amount);
    announceIfPaid(code);
}
