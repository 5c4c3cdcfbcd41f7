#pragma once

#include "data/records/JsonInterface.h"

#include <array>

/// What a pack, a channel or a past purchase sells, by the server's `goods_type` number.
enum class GoodsType : std::int32_t { None, Chips, Coins, VipCard, Props };

/// What chip packs and coin packs share.
struct StorePack : JsonInterface {
    std::int32_t goodsId = 0;
    std::string price;
    /// Percent.
    std::int32_t buyDiscount = 0;
    std::int32_t imageId = 0;
    bool visible = false;
    std::int32_t channel = 0;
    std::int32_t merchant = 0;
    /// 0 Google Play, 1 SMS, 2 cards, 3 bank.
    std::int32_t payType = 0;
    std::string marketProductId;
    bool isFirstPay = false;
    /// Seconds that its bankruptcy discount has left.
    std::int32_t bankruptTime = 0;

    bool decode(const engine::Json& json) override;
};

struct StoreChipData : StorePack {
    std::int64_t chips = 0;
    bool isLast = false;

    bool decode(const engine::Json& json) override;
};

struct StoreCoinData : StorePack {
    std::int64_t coins = 0;

    StoreCoinData() { imageId = 1000; }
    bool decode(const engine::Json& json) override;
};

/// A prop or VIP card for sale. Its name and description come from the language table.
struct StorePropsData : JsonInterface {
    std::int32_t goodsId = 0;
    float price = 0;
    float buyDiscount = 0;
    std::string name;
    std::string description;
    std::int32_t imageId = 0;
    std::int32_t vipLevel = -1;
    std::int32_t propType = -1;

    bool decode(const engine::Json& json) override;
};

/// A gift of the catalogue.
struct StoreGiftData : JsonInterface {
    std::int32_t giftId = 0;
    std::int32_t giftType = 0;
    std::int32_t payType = 0;
    std::string name;
    std::int32_t price = 0;
    float buyDiscount = 0;
    bool canBeSold = false;
    float sellDiscount = 0;
    std::int32_t validTime = 0;
    std::int32_t addedCharm = 0;
    std::int32_t imageId = 0;
    bool visible = false;

    bool decode(const engine::Json& json) override;
};

/// A line of the purchase history.
struct StoreBuyLogData : JsonInterface {
    std::int32_t orderId = 0;
    std::int32_t goodsId = 0;
    std::string price;
    /// Grouped by thousands.
    std::string amountText;
    std::int32_t buyDiscount = 0;
    std::string buyTime;
    std::string channelLabel;
    /// As it comes: a number that `GoodsType` does not name shows no goods label.
    std::int32_t goodsType = 0;
    std::string goodsLabel;

    bool decode(const engine::Json& json) override;
};

/// The best discount that one merchant gives on one kind of goods.
struct StoreDiscountData {
    /// Chips or coins.
    GoodsType kind = GoodsType::None;
    std::int32_t merchant = 0;
    /// Percent.
    std::int32_t discount = 0;
    bool isFirstPay = false;
};

/// The best bonus in the store, which the lobby's tag shows.
struct HallDicountData : JsonInterface {
    /// Percent; 0 hides the tag.
    std::int32_t discount = 0;
    std::string icon;

    bool decode(const engine::Json& json) override;
};

/// The first-pay pack's two switches as its dialog hears them; a switch that the answer leaves out is absent.
struct FirstPayPackState : JsonInterface {
    std::optional<bool> isOn;
    std::optional<bool> canClaim;

    bool decode(const engine::Json& json) override;
};

/// The four texts that a bank transfer's or an SMS code's payment result carries in its "response". It decodes from any
/// JSON value, and holds four empty texts unless that is an array of at least four.
struct PaymentResponseTexts : JsonInterface {
    std::array<std::string, 4> texts;

    bool decode(const engine::Json& json) override;
};

/// What the payment server answers when a provider tells it of a payment: the address of the provider's page. It
/// decodes only when it names one.
struct ProviderNoticeReply : JsonInterface {
    std::optional<std::string> page;

    bool decode(const engine::Json& json) override;
};

/// The payment server's verdict on a purchase that the client reported.
struct PurchaseConfirmation : JsonInterface {
    std::optional<std::int32_t> code;

    bool decode(const engine::Json& json) override;
};
