#pragma once

#include "engine/core/Events.h"

struct GiftStoreUserBuyGiftSuccessData;
struct HallDicountData;
struct StoreDiscountList;

/// The custom events that several screens share.
struct CommonCustomEventType {
    static constexpr engine::Event<GiftStoreUserBuyGiftSuccessData> GIFT_STORE_USER_BUY_GIFT_SUCCESS{
        "GIFT_STORE_USER_BUY_GIFT_SUCCESS"};
    static constexpr engine::Event<StoreDiscountList> STORE_DISCOUNT_DATA_CHANGE_EVENT{
        "STORE_DISCOUNT_DATA_CHANGE_EVENT"};
    static constexpr engine::Event<HallDicountData> MAX_STORE_DISCOUNT_DATA_CHANGE_EVENT{
        "MAX_STORE_DISCOUNT_DATA_CHANGE_EVENT"};
    /// The activity flag: 1 while new activities wait.
    static constexpr engine::Event<int> HAS_NEW_ACTIVITY_EVENT{"HAS_NEW_ACTIVITY_EVENT"};
    /// Asks the activity center to close.
    static constexpr engine::Event<> CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG{"CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG"};
    /// The number of answers to feedback that are still unread.
    static constexpr engine::Event<int> FEED_BACK_HAS_DEAL_WITH_EVENT{"FEED_BACK_HAS_DEAL_WITH_EVENT"};
    /// The seconds left of the bankruptcy offer.
    static constexpr engine::Event<int> STORE_RANKRUPTCY_TIMER_EVENT{"STORE_RANKRUPTCY_TIMER_EVENT"};
    static constexpr engine::Event<> STORE_RANKRUPTCY_PAY_SUCCESS{"STORE_RANKRUPTCY_PAY_SUCCESS"};
};
