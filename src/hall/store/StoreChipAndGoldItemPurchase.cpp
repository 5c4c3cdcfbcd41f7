/*
 * Carries out the purchase of a pack and shows how it went. `onPayForProduct` builds an order and
 * hands it to the helper of the pack's channel, whose answer comes back later through a callback.
 * Those callbacks either hold the row weakly or do without it, since the store may be closed by
 * then. A Google Play result also waits until the game is in the foreground, which the two
 * application methods track with `m_inForeground`.
 */
#include "app/Format.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "engine/http/HttpClient.h"
#include "hall/store/StoreChipAndGoldItem.h"
#include "hall/store/StoreDlg.h"
#include "hall/store/StoreOperationDialogs.h"
#include "pay/MolPayHelper.h"
#include "pay/ThBluePayHelper.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

// The two timers have separate names, so that cancelling one leaves the other running.
constexpr char kResultTimer[] = "wait_to_foreground";
constexpr char kReturnTimer[] = "back_in_foreground";
constexpr STORE_MERCHANT_TYPE kMolPayChipMerchant = 5;

// The order is copied into the button's handler and the payment is static, so the row is not
// needed once the question is on screen.
void confirmSmsPurchase(const PayOrder& order) {
    TipDlg::makeDlg(tr("common.common_tip_label"), tr("store.store_sms_confirmation"),
                    tr("common.common_cancel_btn_label"), tr("common.common_confirm_btn_label"), popupSize::medium)
        ->setButton2Callback([order] { StoreChipAndGoldItem::payThroughBluePay(order); });
}

void showMolPayResult(bool forChips, int code, const std::string& message) {
    StoreDlg::create()->hideLoadingLayer();
    // Success needs both the right code and a web address as the message. Chips then open that
    // page, while coins pass the address to the SMS dialog.
    if (code != MolPayHelper::kOpenPage || !isWebAddress(message)) {
        logEvent("StoreOrderFail");
        auto* dialog = StoreCommOperationDlg::createCommOperationDlg(tr("store.store_buy_faile"));
        if (forChips)
            dialog->setName("StoreCommOperationDlg");
        dialog->showOnScene();
    } else if (forChips) {
        openWebView(message);
    } else {
        StoreSmsOperationDlg::createSmsOperationDlg(message)->showOnScene();
    }
}

/// The first four texts of a result's "response", which are empty unless it has that many. Nothing if it is not JSON.
std::optional<std::array<std::string, 4>> responseTexts(const PayOrder& result) {
    PaymentResponseTexts response;
    if (!response.decode(result.contains("response") ? Json::parse(result.at("response")) : Json()))
        return std::nullopt;
    return response.texts;
}

void showMimopayResult(int code, const PayOrder& result, const StorePack& pack, const std::string& goods) {
    // Every failure, and a success by means other than a bank, gets the plain result dialog. A
    // bank success shows the texts of the response instead, handed over in the order 0, 3, 2, 1;
    // if they cannot be decoded, no dialog opens.
    if (code != 0 || pack.payType != kPayByBank)
        StoreOperationDlg::createOperationDlg(goods, code == 0)->showOnScene();
    else if (const auto texts = responseTexts(result))
        StoreBankOperationDlg::createBankOperationDlg((*texts)[0], (*texts)[3], (*texts)[2], (*texts)[1])
            ->showOnScene();
}

} // namespace

void StoreChipAndGoldItem::onPayForProduct(PAY_FOR_PRODUCT_SOURCE source) {
    logEvent("ClickStoreOrderSubmit");
    const PayOrder order = makeOrder(source);
    // A channel not listed here starts nothing. On BluePay, chips are confirmed by the player
    // first and coins are paid for at once. On MolPay, chips need the one merchant and coins must
    // be paid by SMS.
    switch (pack().channel) {
    case payChannel::googlePlay:
        return payThroughGooglePlay(order);
    case payChannel::bluePay:
        return m_sellsChips ? confirmSmsPurchase(order) : payThroughBluePay(order);
    case payChannel::molPay:
        if (m_sellsChips ? m_chips.merchant == kMolPayChipMerchant : m_coins.payType == kPayBySms)
            payThroughMolPay(order);
    }
}

PayOrder StoreChipAndGoldItem::makeOrder(PAY_FOR_PRODUCT_SOURCE source) const {
    PayOrder order = m_sellsChips ? makePayOrder(m_chips) : makePayOrder(m_coins);
    if (m_sellsChips)
        order["source"] = std::to_string(static_cast<int>(source));
    // The name carries the total with the bonus, not the base amount.
    order["name"] =
        tr(m_sellsChips ? "common.common_chips" : "common.common_coin_label") + convertAmount2StrTran(totalAmount());
    return order;
}

void StoreChipAndGoldItem::payThroughGooglePlay(const PayOrder& order) {
    TipsHelper::makeTips(tr("store.store_buy_start"));
    // Billing may answer after the row is destroyed; the result is then dropped.
    GoogleBillingHelper::getInstance().pay(order, [self = WeakPtr(this)](int code) {
        if (self)
            self->onGooglePayCallBack(code);
    });
}

void StoreChipAndGoldItem::payThroughBluePay(const PayOrder& order) {
    StoreDlg::create()->showLoadingLayer();
    // Captures nothing, so the result is shown whether or not the row that began the payment still
    // exists. The loading layer is lifted first, to free the store for the dialog.
    ThBluePayHelper::getInstance().pay(order, [](int code, const std::string& message, const PayOrder&) {
        StoreDlg::create()->hideLoadingLayer();
        StoreCommOperationDlg::createCommOperationDlg(ThBluePayHelper::resultText(code, message))->showOnScene();
    });
}

void StoreChipAndGoldItem::payThroughMolPay(const PayOrder& order) const {
    StoreDlg::create()->showLoadingLayer();
    MolPayHelper::getInstance().pay(order,
                                    [forChips = m_sellsChips](int code, const std::string& message, const PayOrder&) {
                                        showMolPayResult(forChips, code, message);
                                    });
}

void StoreChipAndGoldItem::applicationDidEnterBackground() {
    m_inForeground = false;
    // A return that has not yet taken effect is called off. Otherwise a quick switch back and away
    // would mark the game as in the foreground while it is hidden.
    m_payTimers.cancel(kReturnTimer);
}

void StoreChipAndGoldItem::applicationWillEnterForeground(long) {
    m_payTimers.once(kReturnTimer, 0.3f, [this] { m_inForeground = true; });
}

void StoreChipAndGoldItem::onGooglePayCallBack(int code) {
    // A tick in the background does nothing and leaves the result to the next one. The first tick
    // in the foreground shows the tip.
    m_payTimers.repeat(kResultTimer, 0.1f, 0.1f, 5, [this, code] {
        if (!m_inForeground)
            return;
        TipsHelper::makeTips(tr(code == 0 ? "store.store_buy_success" : "store.store_buy_faile"));
        if (code != 0)
            logEvent("StoreOrderFail");
        // Ends the remaining ticks, so that the tip and the log entry come once.
        m_payTimers.cancel(kResultTimer);
    });
}

void StoreChipAndGoldItem::onMimopayPayCallBack(int code, const std::string&, const PayOrder& result,
                                                const StoreChipData& chips) {
    // The two overloads differ only in how the goods are named; the outcome is handled in one
    // place.
    showMimopayResult(code, result, chips, tr("store.store_chip_label", chips.chips));
}

void StoreChipAndGoldItem::onMimopayPayCallBack(int code, const std::string&, const PayOrder& result,
                                                const StoreCoinData& coins) {
    showMimopayResult(code, result, coins, tr("store.store_coin_label", coins.coins));
}

void StoreChipAndGoldItem::onMimopaySmsUpointCallback(int code, const std::string&, const PayOrder& result,
                                                      const std::string& amount) {
    // A failure names the goods with the amount as received and ends here. A success opens a
    // dialog with texts 1 to 3 of the response, and its `send` leads to
    // `onMimopaySmsUpointConfirmCallback`.
    if (code != 0) {
        const std::string goods = tr(m_sellsChips ? "store.store_chip_label" : "store.store_coin_label", amount);
        return StoreOperationDlg::createOperationDlg(goods, false)->showOnScene();
    }
    // The dialog may outlive the row, so `send` checks for it and does nothing once it is gone.
    const auto send = [self = WeakPtr(this)](const std::string& number, const std::string& text) {
        if (self)
            self->onMimopaySmsUpointConfirmCallback(number, text);
    };
    if (const auto texts = responseTexts(result))
        StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg((*texts)[1], (*texts)[2], (*texts)[3], send)
            ->showOnScene();
}

void StoreChipAndGoldItem::onMimopaySmsUpointConfirmCallback(const std::string& number, const std::string& text) {
    // Both parts are needed; if either is empty, no message is sent.
    if (!number.empty() && !text.empty())
        sendSms(number, text);
}
