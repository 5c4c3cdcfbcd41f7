#pragma once

#include "data/records/StoreRecords.h"

/// Who takes the money for a pack: its `channel`.
namespace payChannel {
inline constexpr std::int32_t googlePlay = 0, mimopay = 4, bluePay = 5, molPay = 6, unipin = 7;
} // namespace payChannel

/// How the player pays: the `payType` of a pack or a channel.
enum STORE_PAY_TYPE : std::int32_t { kPayByGooglePlay, kPayBySms, kPayByCard, kPayByBank };

/// A channel's `payId`, which its packs carry as their `merchant`.
using STORE_MERCHANT_TYPE = std::int32_t;

/// One way to pay, as the store's left column lists it.
struct StorePayTypeData : JsonInterface {
    /// What the player must type in.
    enum class Model : std::int32_t { Nothing = 1, OneField, TwoFields };

    STORE_MERCHANT_TYPE payId = 0;
    STORE_PAY_TYPE payType = kPayByGooglePlay;
    std::string payName;
    std::int32_t imageId = 0;
    std::int32_t hasDiscount = 0;
    GoodsType goodsType = GoodsType::None;
    Model modelType = Model::Nothing;
    std::string activityUrl;
    /// 1 while the channel has an activity.
    std::int32_t activityCode = 0;
    /// The activity center's tab for it.
    std::int32_t activityTab = 0;

    bool decode(const engine::Json& json) override;

    /// By the configured language. Google Play for a merchant that it does not have.
    static STORE_PAY_TYPE GetPayTypeByMerchant(STORE_MERCHANT_TYPE merchant);
};
