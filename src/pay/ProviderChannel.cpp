#include "pay/ProviderChannel.h"

#include "app/Language.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Notify.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

namespace {

constexpr char kOrderKey[] = "transactionId";

} // namespace

void ProviderChannel::loadIAPPlugin() {
    loadPlugin({{"iap", pluginName()}}, *this);
    if (plugin())
        plugin()->setNotice(
            HttpRequestHelper::makePaymentHttpRequestApi({}, "providerNotice", "success").url,
            [](const std::string& answer) { return decodeRecord<ProviderNoticeReply>(Json::parse(answer)).page; });
}

void ProviderChannel::startPurchase(PayOrder order, PayCallback callback, const std::string& failureKey) {
    preSave(order, [=, this](const std::optional<std::string>& key) mutable {
        if (!key) {
            deliver([=] { notify(callback, kNotSaved, Language::instance().getStringByKey(failureKey, ""), order); });
        } else if (plugin()) {
            order[kOrderKey] = *key;
            m_purchases.add(*key, callback);
            plugin()->payForProduct(order);
        }
    });
}

void ProviderChannel::onPayResult(int code, const std::string& message, const PayOrder& order) {
    if (const PayCallback callback = m_purchases.take(entryOf(order, kOrderKey)))
        deliver([=] { callback(code, message, order); });
}
