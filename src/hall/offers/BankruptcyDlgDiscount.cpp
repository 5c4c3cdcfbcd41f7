/*
 * Runs the discount form of the bankruptcy dialog: a countdown, a list of ways to pay and the
 * figures of the selected offer. The offers come from the player state, which must be filled
 * before the dialog is made. The layout stays hidden until the payment channels arrive; then
 * takeOffers() keeps the offers that can be shown, createDashBoard() lists them and selects the
 * first, and Google Play is asked for local prices. Every selection, and the arrival of those
 * prices, goes through selectedPayTypeHandler(), which updates the pay button and the labels
 * together.
 */
#include "app/CommonCustomEventType.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "engine/layout/LayoutFile.h"
#include "hall/offers/BankRuptPayButton.h"
#include "hall/offers/BankruptcyDlg.h"
#include "hall/offers/OfferEvents.h"
#include "net/http/Api.h"
#include "pay/GoogleBillingHelper.h"
#include "pay/StorePayTypeData.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/ListSelectControl.h"

using namespace engine;

namespace {

constexpr char kCountdownTimer[] = "DLG_BANK_RUPT_DISCOUNT_SCHEDULE";

std::string channelPicture(const StoreChipData& offer) {
    return fmt::format("store_pay_type_dark_{}.png", offer.imageId);
}

} // namespace

void BankruptcyDlg::initDiscountDlg() {
    const BankruptcyData record = playerAwards().getBankruptcyData();
    m_layout = contentLayer->add(loadLayout("views/bankrupt.csb"), {.hidden = true});
    m_panel = m_layout->require("Panel_content");
    m_payButton =
        m_panel->add(create<BankRuptPayButton>(),
                     {.at = {m_panel->width() / 2, 50}, .anchor = anchor::center, .z = 8, .name = "PAY_BUTTON"});
    m_panel->require("firstpay")->setVisible(record.isFirstPay);
    if (record.isFirstPay)
        container->setY(container->position().y + 50);

    // Needs m_panel, since the first update writes the time into one of its labels at once.
    startDiscountSchedult(record.time);
    // A payment sets the countdown to 0, so the next tick closes the dialog, about a second later.
    subscriptions().listen(CommonCustomEventType::STORE_RANKRUPTCY_PAY_SUCCESS, [this] { startDiscountSchedult(0); });
    requestPayTypeData();
}

void BankruptcyDlg::startDiscountSchedult(int seconds) {
    onTimeOutUpdate(seconds);
    events().raise(kBankruptDiscountScheduleEvent, seconds);
    // Starting from 2, the ticks show 1, then 0, and the dialog closes on the latter. A start of 0
    // or less closes on the first tick.
    timers().every(kCountdownTimer, 1, [this] {
        onTimeOutUpdate(m_secondsLeft - 1);
        if (m_secondsLeft == 0)
            destroy();
    });
}

void BankruptcyDlg::onTimeOutUpdate(int seconds) {
    // The clamp keeps the remaining time from going below 0, which the test for exactly 0 in the
    // timer relies on.
    m_secondsLeft = std::max(seconds, 0);
    m_panel->require<Label>("Image_timebg/Text_time")->setText(convertTimeToStrWithoutHours(m_secondsLeft));
}

void BankruptcyDlg::requestPayTypeData() {
    LoadingHelper::getInstance().ShowSmallLoading(false);
    callPaymentApi("getOldChannelList", "getOldChannelList", "goods", {},
                   [self = WeakPtr(this)](const HttpResponseData& reply) {
                       // Comes before the check of `self`, because the loading indicator has to go
                       // even if the dialog was closed before the reply.
                       LoadingHelper::getInstance().HideLoading();
                       if (!self)
                           return;
                       self->takeOffers(reply);
                       self->m_layout->setVisible(true);
                       self->createDashBoard();
                   });
}

void BankruptcyDlg::takeOffers(const HttpResponseData& reply) {
    const auto channels = reply.records<StorePayTypeData>();
    // Without channels m_offers stays empty: the layout still appears, but with no list and with
    // the pay button off, as it has had no offer.
    if (!channels)
        return;
    // Works on copies, so the record in the player state keeps its own image ids. An offer that
    // matches no channel keeps the id it came with.
    for (StoreChipData offer : playerAwards().getBankruptcyData().list) {
        for (const StorePayTypeData& channel : *channels)
            if (channel.payId == offer.merchant)
                offer.imageId = channel.imageId;
        // The list shows an entry by its picture alone, so an offer without one is left out. Image
        // id 12, for example, needs store_pay_type_dark_12.png.
        if (hasPicture(channelPicture(offer)))
            m_offers.push_back(offer);
    }
}

void BankruptcyDlg::createDashBoard() {
    if (m_offers.empty())
        return;
    std::vector<ListSelectItem*> entries;
    // Entries follow the order of m_offers, and the index that the control reports is used
    // directly on that list, so it must not be reordered later.
    for (const StoreChipData& offer : m_offers)
        entries.push_back(create<ListSelectItem>(Size(257, 66), channelPicture(offer)));
    m_panel->add(create<ListSelectControl>(entries, [this](int index) { selectedPayTypeHandler(index); }),
                 {.at = {m_panel->width() - 115, m_panel->height() - 97}, .anchor = anchor::topRight, .z = 10});
    selectedPayTypeHandler(0);
    askLocalPrices();
}

void BankruptcyDlg::selectedPayTypeHandler(std::size_t index) {
    m_selected = index;
    m_payButton->setOffer(m_offers.at(index));
    resetChipPrice(m_offers.at(index));
}

void BankruptcyDlg::askLocalPrices() {
    std::vector<std::string> ids;
    for (const StoreChipData& offer : m_offers)
        if (offer.payType == kPayByGooglePlay && !offer.marketProductId.empty())
            ids.push_back(offer.marketProductId);
    if (ids.empty())
        return;
    // The dialog may close before the answer comes, hence the weak pointer. Products that are not
    // returned leave their offers at the price they already had.
    GoogleBillingHelper::getInstance().getInventory(
        ids, [self = WeakPtr(this)](int, const GoogleBillingHelper::Products& products) {
            if (!self)
                return;
            for (StoreChipData& offer : self->m_offers)
                for (const GooglePlayProduct& product : products)
                    if (offer.payType == kPayByGooglePlay && product.productId == offer.marketProductId)
                        offer.price = product.price;
            // Selects the current offer again so that its new price reaches the button and the
            // label; the player may have changed the choice while waiting.
            self->selectedPayTypeHandler(self->m_selected);
        });
}

void BankruptcyDlg::resetChipPrice(const StoreChipData& offer) {
    auto* full = m_panel->require<Label>("Text_yuanjia");
    full->setText(convertAmount2StrTran(offer.chips, 1));
    Node* line = m_panel->require("Sprite_line");
    line->setScale((full->width() + 20) / line->width(), 1);
    line->setPosition(full->position());

    // 1,000,000 chips at 50 percent give 1,500,000. The product is taken in double so that it
    // cannot overflow a 64-bit integer, and the clamp to 0 and 1e18 keeps the cast back within
    // range.
    const double total = offer.chips + static_cast<double>(offer.chips) * offer.buyDiscount / 100;
    m_panel->require<Label>("Text_chips")
        ->setText(convertAmount2StrTran(static_cast<std::int64_t>(std::clamp(total, 0., 1e18)), 2));
    m_panel->require<Label>("Text_price")->setText(priceText(offer));
    m_panel->require<Label>("Text_explain")
        ->setText(tr("room.bankruptcy_explain", fmt::format("{}%", offer.buyDiscount)));
    resetDiscount(offer.buyDiscount);
}

void BankruptcyDlg::resetDiscount(int percent) {
    Node* badge = m_panel->require("Sprite_discountbg");
    // Runs on every selection, so the previous percentage must go or the labels would pile up.
    badge->removeAllChildren();
    badge->add(makeMoneySpByStr(fmt::format("+{}%", percent), "discountLabelBig_"),
               {.at = badge->size().at({0.5, 0.3}), .anchor = anchor::center});
}
