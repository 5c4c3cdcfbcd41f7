/*
 * Fetches the store's packs, channels and order history and turns the replies into what the pages
 * show. Chip and coin replies are split into Google Play packs and others, and feed one discount
 * list and one list of product ids. When the awaited lists are in, Google Play is asked for its
 * prices, and onInventory writes them into the held packs before the chip page gets its Google
 * Play ones. The other chip packs go to the page without that wait.
 */
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "data/player/PlayerAwards.h"
#include "hall/store/StoreBuyHistoryPage.h"
#include "hall/store/StoreChipPage.h"
#include "hall/store/StoreDlg.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

void hideSpinner() {
    LoadingHelper::getInstance().HideLoading();
}

bool isUnipin(const StorePack& pack) {
    constexpr STORE_MERCHANT_TYPE kUnipinMerchant = 12;
    return pack.channel == payChannel::unipin && pack.merchant == kUnipinMerchant;
}

/// Whether one of the packs has a bankruptcy discount.
bool startBankruptcyCountdown(const auto& packs) {
    // The first pack with time left decides; later ones in the same list are not looked at.
    const auto found = std::ranges::find_if(packs, [](const StorePack& pack) { return pack.bankruptTime > 0; });
    if (found == packs.end())
        return false;
    BankruptcyData countdown;
    countdown.state = BankruptcyData::kCountingDown;
    countdown.time = found->bankruptTime;
    playerAwards().setBankruptcyData(countdown);
    return true;
}

void takeLocalPrice(auto& packs, const GooglePlayProduct& product) {
    if (const auto found = std::ranges::find(packs, product.productId, &StorePack::marketProductId);
        found != packs.end())
        found->price = product.price;
}

} // namespace

void StoreDlg::request(std::string_view method, std::string_view area, const ApiParam& param,
                       void (StoreDlg::*onReply)(const HttpResponseData&)) {
    // The callback holds a strong reference, so the dialog outlives a request under way even when
    // it is off the scene.
    callPaymentApi("store", method, area, param,
                   [self = RefPtr(this), onReply](const HttpResponseData& reply) { (*self.*onReply)(reply); });
}

void StoreDlg::RequestChipsData(int channel, int merchant) {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    // The discounts are emptied here and not in the reply handlers, so that chip and coin replies
    // can come in either order and still add to one list.
    m_discounts.entries.clear();
    request("getOldChipsShopList", "goods", {{"by_channel", channel}, {"by_merchant", merchant}},
            &StoreDlg::onChipList);
}

void StoreDlg::RequestGoldsData(int channel, int merchant) {
    request("getOldCoinsShopList", "goods", {{"by_channel", channel}, {"by_merchant", merchant}},
            &StoreDlg::onCoinList);
}

void StoreDlg::initLocalPayData() {
    request("getOldChannelList", "goods", {}, &StoreDlg::onChannelList);
}

void StoreDlg::RequestHistoryData() {
    request("getOrderInfoByUserId", "order", {{"user_id", currentUserId()}}, &StoreDlg::onHistory);
}

void StoreDlg::onChipList(const HttpResponseData& reply) {
    hideSpinner();
    m_googleChips.clear();
    m_localChips.clear();
    // The old packs are gone by now, so a reply without records leaves both lists empty, and it
    // takes nothing off m_pendingReplies.
    const auto packs = reply.records<StoreChipData>();
    if (!packs)
        return;
    for (const StoreChipData& pack : *packs) {
        if (pack.channel != payChannel::googlePlay && pack.channel != payChannel::bluePay)
            continue;
        (pack.channel == payChannel::googlePlay ? m_googleChips : m_localChips).push_back(pack);
        // A first-pay pack counts as 0, so its own discount does not raise the one noted for its
        // merchant.
        noteDiscount(GoodsType::Chips, pack, pack.isFirstPay ? 0 : pack.buyDiscount);
        noteGoogleProduct(pack);
    }
    events().raise(CommonCustomEventType::STORE_DISCOUNT_DATA_CHANGE_EVENT, m_discounts);
    updataBankruptcyTimeData();
    notifyResponseReceived();
    m_chipPage->SetLocalPayChipListData(m_localChips);
}

void StoreDlg::onCoinList(const HttpResponseData& reply) {
    m_googleCoins.clear();
    m_otherCoins.clear();
    if (reply.ok())
        hideSpinner();
    const auto packs = reply.records<StoreCoinData>();
    if (!packs)
        return;
    for (const StoreCoinData& pack : *packs) {
        (pack.channel == payChannel::googlePlay ? m_googleCoins : m_otherCoins).push_back(pack);
        noteDiscount(GoodsType::Coins, pack, pack.buyDiscount);
        noteGoogleProduct(pack);
    }
    events().raise(CommonCustomEventType::STORE_DISCOUNT_DATA_CHANGE_EVENT, m_discounts);
    notifyResponseReceived();
}

void StoreDlg::onChannelList(const HttpResponseData& reply) {
    if (!isRunning())
        return;
    if (reply.ok() && !reply.result())
        return hideSpinner();
    // A reply that finds channels already stored adds none, so two requests in flight do not
    // double the tabs.
    if (m_chipChannels.empty()) {
        for (const StorePayTypeData& channel : decodeRecords<StorePayTypeData>(reply.result())) {
            if (channel.goodsType == GoodsType::Chips)
                m_chipChannels.push_back(channel);
            else if (channel.goodsType == GoodsType::Coins)
                m_coinChannels.push_back(channel);
        }
    }
    m_chipPage->SetPayTypeData(m_chipChannels);
    m_chipPage->SetDefaultSelectPayItem(m_chipChannels.empty() ? StorePayTypeData() : m_chipChannels.front());
}

void StoreDlg::onHistory(const HttpResponseData& reply) {
    if (reply.ok() && !reply.result())
        return hideSpinner();
    m_historyPage->SetHistoryListData(decodeRecords<StoreBuyLogData>(reply.result()));
}

// Keeps one entry for each pair of kind and merchant, with the largest discount. Packs of one
// merchant with 10, 25 and 5 leave 25; a lone -3 is stored as 0.
void StoreDlg::noteDiscount(GoodsType kind, const StorePack& pack, int discount) {
    auto& entries = m_discounts.entries;
    const auto found = std::ranges::find_if(
        entries, [&](const StoreDiscountData& entry) { return entry.kind == kind && entry.merchant == pack.merchant; });
    if (found == entries.end())
        entries.push_back({kind, pack.merchant, std::max(0, discount), pack.isFirstPay});
    else
        found->discount = std::max(found->discount, discount);
}

void StoreDlg::updataBankruptcyTimeData() const {
    // Filling the array runs all four calls in order, where || would stop at the first hit. With
    // 300 among the local chips and 120 among the Google Play coins, setBankruptcyData gets 300
    // and then 120. The timer is stopped only if no list has such a pack.
    const bool started[] = {startBankruptcyCountdown(m_googleChips), startBankruptcyCountdown(m_localChips),
                            startBankruptcyCountdown(m_googleCoins), startBankruptcyCountdown(m_otherCoins)};
    if (std::ranges::count(started, true) == 0)
        playerHub().stopUserBankruptcyTimer();
}

void StoreDlg::noteGoogleProduct(const StorePack& pack) {
    if (pack.channel == payChannel::googlePlay && !pack.marketProductId.empty())
        m_googleProductIds.push_back(pack.marketProductId);
}

void StoreDlg::notifyResponseReceived() {
    // After showOnScene the count goes 2, 1, 0, and the second list sends the query. A later
    // refresh alone goes on to -1 and -2, and each of its two lists asks again.
    if (--m_pendingReplies <= 0)
        checkGooglgPlayProducts();
}

void StoreDlg::checkGooglgPlayProducts() {
    if (!isRunning())
        return;
    // The reference is weak here, so an unanswered query does not keep the dialog alive.
    GoogleBillingHelper::getInstance().getInventory(
        m_googleProductIds, [self = WeakPtr(this)](int code, const GoogleBillingHelper::Products& products) {
            if (self)
                self->onInventory(code, products);
        });
}

void StoreDlg::onInventory(int code, const GoogleBillingHelper::Products& products) {
    hideSpinner();
    // The store may have left the scene meanwhile; then, or on a failure, the page keeps the packs
    // it has.
    if (!isRunning() || code != platform::kSucceeded)
        return;
    for (const GooglePlayProduct& product : products) {
        takeLocalPrice(m_googleChips, product);
        takeLocalPrice(m_googleCoins, product);
    }
    m_chipPage->SetOfficialPayChipListData(m_googleChips);
}

void StoreDlg::getStoreUnipinChipsData(Chips& out) const {
    std::ranges::copy_if(m_localChips, std::back_inserter(out), isUnipin);
}

// Appends to out and keeps what it already holds.
void StoreDlg::getStoreUnipinCoinsData(Coins& out) const {
    std::ranges::copy_if(m_otherCoins, std::back_inserter(out), isUnipin);
}
