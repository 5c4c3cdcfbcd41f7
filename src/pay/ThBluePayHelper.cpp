#include "pay/ThBluePayHelper.h"

#include "app/AppEvents.h"
#include "app/ConfigHelpMgr.h"
#include "app/Language.h"
#include "app/StringUtils.h"
#include "pay/StorePayTypeData.h"
#include "platform/Platform.h"
#include "ui/rewards/SharedNode.h"

using namespace engine;

ThBluePayHelper& ThBluePayHelper::getInstance() {
    return *shared<SharedNode<ThBluePayHelper>>().node;
}

void ThBluePayHelper::destroy() {
    getInstance().unloadIAPPlugin();
    destroyShared<SharedNode<ThBluePayHelper>>();
}

bool ThBluePayHelper::servesLanguage() {
    constexpr int kServedLanguage = 3;
    return ConfigHelpMgr::getInstance().get_language_v() == kServedLanguage;
}

std::string ThBluePayHelper::resultText(int code, const std::string& message) {
    if (code == platform::kSucceeded)
        return tr("store.store_bluepay_return_tips_code_200");
    if (code == kNotSaved)
        return tr("common.common_network_err_tips");
    const std::string text = Language::instance().getStringByKey(
        "store.store_bluepay_return_tips_code_" + std::to_string(convertStrToInt(message)), "");
    return text.empty() ? tr("store.store_bluepay_return_tips_code_other") : text;
}

ThBluePayHelper::ThBluePayHelper() : ProviderChannel(platform::kBluePayPlugin) {
    m_subscriptions.listen(kPayInForeground, [this] {
        for (const auto& result : std::exchange(m_heldResults, {}))
            result();
    });
}

void ThBluePayHelper::pay(PayOrder order, PayCallback callback) {
    if (!plugin())
        return;
    order["by_channel"] = std::to_string(payChannel::bluePay);
    startPurchase(std::move(order), std::move(callback), std::to_string(kNotSaved));
}

void ThBluePayHelper::deliver(std::function<void()> result) {
    if (isInForeGround())
        result();
    else
        m_heldResults.push_back(std::move(result));
}
