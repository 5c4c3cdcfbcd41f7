#pragma once

#include "data/records/GiftData.h"

#include <vector>

/// What the gift store tells the table of a gift bought or put on display.
struct GiftStoreUserBuyGiftSuccessData {
    /// A new record when a gift was taken down.
    GiftData giftData;
    /// The players it is for; for a display change, the player alone.
    std::vector<std::int32_t> userIdList;
};
