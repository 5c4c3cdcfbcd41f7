/*
 * Declares what the store's parts share: the discount list, the channel list and the event for a
 * picked channel.
 */
#pragma once

#include "app/CommonCustomEventType.h"
#include "data/records/StoreRecords.h"
#include "pay/StorePayTypeData.h"

struct StoreDiscountList {
    std::vector<StoreDiscountData> entries;
};

/// The player has picked this channel.
inline constexpr engine::Event<StorePayTypeData> kStoreLeftTabChangeEvent{"STORE_LEFT_TAB_CHANGE_EVENT"};

using StoreChannels = std::vector<StorePayTypeData>;
