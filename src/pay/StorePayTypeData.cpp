#include "pay/StorePayTypeData.h"

#include "app/ConfigHelpMgr.h"
#include "data/records/JsonFields.h"

using namespace engine;

bool StorePayTypeData::decode(const Json& json) {
    return JsonFields(json)
        .integer("pay_id", payId)
        .integer("pay_type", payType)
        .text("pay_name", payName)
        .integer("image_id", imageId)
        .integer("has_discount", hasDiscount)
        .integer("goods_type", goodsType)
        .integer("model_type", modelType)
        .text("ac_url", activityUrl)
        .integer("ac_code", activityCode)
        .integer("ac_code2", activityTab)
        .isObject();
}

STORE_PAY_TYPE StorePayTypeData::GetPayTypeByMerchant(STORE_MERCHANT_TYPE merchant) {
    static const std::map<std::pair<int, STORE_MERCHANT_TYPE>, STORE_PAY_TYPE> kByLanguageAndMerchant{
        {{2, 7}, kPayBySms},  {{2, 9}, kPayBySms},  {{2, 2}, kPayByCard}, {{2, 3}, kPayByCard}, {{2, 10}, kPayByCard},
        {{2, 5}, kPayByBank}, {{2, 6}, kPayByBank}, {{3, 3}, kPayBySms},  {{3, 1}, kPayByCard}, {{3, 2}, kPayByCard}};
    const auto found = kByLanguageAndMerchant.find({ConfigHelpMgr::getInstance().get_language_v(), merchant});
    return found == kByLanguageAndMerchant.end() ? kPayByGooglePlay : found->second;
}
