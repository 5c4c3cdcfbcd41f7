/*
 * Decodes what the store sells, the purchase history and the payment servers' answers. Chip and
 * coin packs read their own amount and leave the rest to StorePack::decode, while props and
 * history lines also build display texts from the language table and the server's numbers. Most
 * decoders accept any JSON object; the two payment answers with other rules say so at their code.
 */
#include "data/records/StoreRecords.h"

#include "app/Format.h"
#include "app/Language.h"
#include "data/records/JsonFields.h"

#include <fmt/format.h>

#include <map>

using namespace engine;

namespace {

// For channel 6 the merchant picks the label, and for the others the channel alone does: (6, 2)
// gives "-truemoney", (1, 2) gives "by app store". An unlisted number gives an empty label.
std::string channelLabelOf(std::int32_t channel, std::int32_t merchant) {
    constexpr std::int32_t kMolPay = 6;
    static const std::map<std::int32_t, std::string> kChannels = {
        {0, "by google play"}, {1, "by app store"}, {4, "by mimopay"}, {5, "by bluepay"}};
    static const std::map<std::int32_t, std::string> kMolPayMerchants = {
        {1, "-12call"}, {2, "-truemoney"}, {3, "-dtachappy"}, {4, "-molpoint"}, {5, "-easy2pay"}};
    const auto& labels = channel == kMolPay ? kMolPayMerchants : kChannels;
    const auto found = labels.find(channel == kMolPay ? merchant : channel);
    return found == labels.end() ? "" : found->second;
}

/// The level is the server's, so there may be no text for it.
std::string vipText(const std::string& keyPrefix, std::int32_t level) {
    return Language::instance().getStringByKey(keyPrefix + std::to_string(level), "");
}

// Chips and coins use the line's amountText, which must be filled before the call. No label comes
// back for a type without a branch or a VIP card outside the id range.
std::optional<std::string> goodsLabelOf(const StoreBuyLogData& line, std::int64_t amount) {
    const auto type = GoodsType(line.goodsType);
    constexpr std::int32_t kFirstVipCard = 9000;
    constexpr std::int32_t kLastVipCard = 9003;

    if (type == GoodsType::Chips)
        return tr("store.store_chip_label", line.amountText);
    if (type == GoodsType::Coins)
        return tr("store.store_coin_label", line.amountText);
    // Card ids map to levels from 1: goods id 9001 gives 9001 - 9000 + 1 = 2, so the key
    // "store.store_vip_2".
    if (type == GoodsType::VipCard && line.goodsId >= kFirstVipCard && line.goodsId <= kLastVipCard)
        return vipText("store.store_vip_", line.goodsId - kFirstVipCard + 1);
    if (type == GoodsType::Props)
        return fmt::format("prop {}", amount);
    return std::nullopt;
}

} // namespace

bool StorePack::decode(const Json& json) {
    // Cleared so that a reused pack without a product id does not keep the former one.
    marketProductId.clear();
    // Only the text "1" sets the flag; any other text clears it, and a missing member leaves it
    // alone.
    if (const auto text = json["is_firstpay"].asString())
        isFirstPay = *text == "1";
    return JsonFields(json)
        .text("goods_id", goodsId)
        .text("goods_price", price)
        .text("buy_discount", buyDiscount)
        .text("image_id", imageId)
        .text("is_visble", visible)
        .text("by_channel", channel)
        .text("by_merchant", merchant)
        .text("pay_type", payType)
        .text("marketProductID", marketProductId)
        .integer("bankruptTime", bankruptTime)
        .isObject();
}

bool StoreChipData::decode(const Json& json) {
    JsonFields(json).text("chips_num", chips).integer("is_last", isLast);
    // The base decoder decides success. The qualified name is needed: a plain decode(json) would
    // call this override again without end.
    return StorePack::decode(json);
}

bool StoreCoinData::decode(const Json& json) {
    JsonFields(json).text("coin_num", coins);
    return StorePack::decode(json);
}

bool StorePropsData::decode(const Json& json) {
    JsonFields(json)
        .text("goods_id", goodsId)
        .text("goods_price", price)
        .text("buy_discount", buyDiscount)
        .text("image_id", imageId)
        .text("vip_level", vipLevel)
        .text("prop_type", propType);
    // -1 stands for a missing number, and a prop type wins over a VIP level. With neither, name
    // and description stay as they were.
    if (propType != -1) {
        name = tr("store.store_prop_1");
        description = tr("store.store_prop_desc_1");
    } else if (vipLevel != -1) {
        name = vipText("store.store_vip_", vipLevel);
        description = vipText("store.store_vip_desc_", vipLevel);
    }
    return json.isObject();
}

bool StoreGiftData::decode(const Json& json) {
    return JsonFields(json)
        .text("gift_id", giftId)
        .text("gift_type", giftType)
        .text("gift_paytype", payType)
        .text("gift_name", name)
        .text("gift_price", price)
        .text("buy_discount", buyDiscount)
        .text("can_sold", canBeSold)
        .text("sold_discount", sellDiscount)
        .text("valid_time", validTime)
        .text("add_charm", addedCharm)
        .text("image_id", imageId)
        .text("is_visible", visible)
        .isObject();
}

bool StoreBuyLogData::decode(const Json& json) {
    std::int64_t amount = 0;
    std::int32_t channel = 0;
    std::int32_t merchant = 0;
    JsonFields(json)
        .text("order_id", orderId)
        .text("goods_id", goodsId)
        .text("goods_price", price)
        .text("goods_num", amount)
        .text("buy_discount", buyDiscount)
        .text("buy_time", buyTime)
        .text("by_channel", channel)
        .text("by_merchant", merchant)
        .text("goods_type", goodsType);
    // Channel 0 is a real channel, so without this test a line that names no channel would be
    // labelled "by google play".
    if (json["by_channel"].isString() && json["by_merchant"].isString())
        channelLabel = channelLabelOf(channel, merchant);
    // A missing amount leaves the text alone, where the local's starting 0 would otherwise be
    // shown as an amount.
    if (json["goods_num"].isString())
        amountText = convertAmount2StrNoTran(amount, 1);
    // This must follow amountText, which the chip and coin labels contain. Goods without a label
    // keep the text already held.
    goodsLabel = goodsLabelOf(*this, amount).value_or(goodsLabel);
    return json.isObject();
}

bool HallDicountData::decode(const Json& json) {
    return JsonFields(json).integer("discount", discount).text("icon", icon).isObject();
}

bool FirstPayPackState::decode(const Json& json) {
    return JsonFields(json).integer("firstPayPackSwitch", isOn).integer("firstPayPackCan", canClaim).isObject();
}

bool PaymentResponseTexts::decode(const Json& json) {
    // Only an absent value fails; JSON of another shape succeeds and leaves the texts untouched.
    if (!json)
        return false;
    // The size test keeps at(i) within the array. With five entries the first four are read, and
    // an entry that is not a string becomes empty.
    if (json.isArray() && json.size() >= texts.size())
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = json.at(i).asString().value_or("");
    return true;
}

bool ProviderNoticeReply::decode(const Json& json) {
    JsonFields(json["success"]).text("page", page);
    // Success rests on holding a page, not on the shape of the JSON, so an object without
    // "success" fails on a fresh record.
    return page.has_value();
}

// An object without "code" still decodes, so a caller must check that code is present before
// reading a verdict from it.
bool PurchaseConfirmation::decode(const Json& json) {
    return JsonFields(json).integer("code", code).isObject();
}
