#include "pay/MolPayHelper.h"

#include "pay/StorePayTypeData.h"
#include "platform/Platform.h"
#include "ui/rewards/SharedNode.h"

using namespace engine;

MolPayHelper& MolPayHelper::getInstance() {
    return *shared<SharedNode<MolPayHelper>>().node;
}

void MolPayHelper::destroy() {
    getInstance().unloadIAPPlugin();
    destroyShared<SharedNode<MolPayHelper>>();
}

MolPayHelper::MolPayHelper() : ProviderChannel(platform::kMolPayPlugin) {}

void MolPayHelper::pay(PayOrder order, PayCallback callback) {
    order["by_channel"] = std::to_string(payChannel::molPay);
    order["source"] = "0";
    startPurchase(std::move(order), std::move(callback), "pay_result_msg_" + std::to_string(kNotSaved));
}
