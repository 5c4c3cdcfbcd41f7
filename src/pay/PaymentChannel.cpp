#include "pay/PaymentChannel.h"

#include "data/CurrentUser.h"
#include "net/http/HttpRequestHelper.h"
#include "pay/StorePayTypeData.h"
#include "platform/Platform.h"

namespace {

PayOrder orderFor(const StorePack& pack, GoodsType type) {
    return {{"product_id", std::to_string(pack.goodsId)},
            {"buy_discount", std::to_string(pack.buyDiscount)},
            {"product_price", pack.price},
            {"product_type", std::to_string(static_cast<int>(type))},
            {"marketProductID", pack.marketProductId},
            {"by_merchant", std::to_string(pack.merchant)},
            {"IAPId", "android.test.purchased"},
            {"userId", std::to_string(currentUserId())}};
}

} // namespace

PayOrder makePayOrder(const StoreChipData& chips) {
    return orderFor(chips, GoodsType::Chips);
}

PayOrder makePayOrder(const StoreCoinData& coins) {
    return orderFor(coins, GoodsType::Coins);
}

void PaymentChannel::loadPlugin(platform::Info developerInfo, platform::PayResultListener& listener) {
    m_plugin = platform::loadPaymentPlugin(m_pluginName);
    if (!m_plugin)
        return;
    m_plugin->configure(std::move(developerInfo));
    m_plugin->setResultListener(&listener);
    m_plugin->setDebugMode(true);
}

void PaymentChannel::unloadIAPPlugin() {
    if (std::exchange(m_plugin, nullptr))
        platform::unloadPaymentPlugin(m_pluginName);
}

void PaymentChannel::preSave(const PayOrder& order, std::function<void(const std::optional<std::string>&)> done) {
    HttpRequestHelper::preSaveOrderInfo(this, order, [done = std::move(done)](int code, const std::string& key) {
        done(code == 0 ? std::optional(key) : std::nullopt);
    });
}

std::string PaymentChannel::entryOf(const PayOrder& order, const std::string& name) {
    return order.contains(name) ? order.at(name) : "";
}
