#pragma once

#include "data/records/JsonInterface.h"

/// A gift, in the store or owned by a player. A new record stands for "no gift shown".
struct GiftData : JsonInterface {
    enum class ListKind { None, ForSale, Own, OfFriend };

    static constexpr std::int32_t kCurrencyCoins = 1;
    static constexpr std::int32_t kNoPicture = 1;

    /// Names one owned copy.
    std::int32_t rowId = 0;
    /// Names the gift in the catalogue.
    std::int32_t giftId = 0;
    std::int32_t category = 0;
    /// 0 none, 1 new, any other hot.
    std::int32_t mark = 0;
    /// Anything but `kCurrencyCoins` means chips.
    std::int32_t currency = 0;
    std::string name;
    std::int64_t price = 0;
    float buyDiscount = 0;
    bool canBeSold = false;
    float resalePercent = 0;
    std::int32_t validMinutes = 0;
    std::int32_t addedCharm = 0;
    std::int32_t pictureId = kNoPicture;
    /// In use: on display beside its owner.
    bool shown = false;
    std::int32_t extra = 0;
    /// Not 0: the gift expires.
    std::int32_t timed = 0;
    std::int32_t minutesLeft = -1;
    /// When not empty, the picture comes from here.
    std::string pictureUrl;

    /// The gift store's mode when the record was loaded.
    std::int32_t storeModel = 0;
    ListKind listKind = ListKind::None;

    bool decode(const engine::Json& json) override;
};

/// The answer to buying a gift. A timed gift that the player bought for themself names its copy and its minutes.
struct GiftPurchaseReply : JsonInterface {
    std::int64_t rowId = 0;
    std::int32_t minutes = 0;

    bool decode(const engine::Json& json) override;
};

/// Coin gifts before chip gifts, then the cheaper first.
bool SortByGiftPrice(const GiftData& a, const GiftData& b);
