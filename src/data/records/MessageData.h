#pragma once

#include "data/records/JsonInterface.h"

/// A message of the message center.
struct MessageData : JsonInterface {
    static constexpr std::int32_t kSystem = 1, kInteraction = 2, kFriend = 3;
    static constexpr std::int32_t kRechargeCard = 1, kGoods = 2;

    /// Goods that the player has won, and where to reach the winner.
    struct Info {
        std::int32_t id = 0;
        bool state = true;
        std::string tel;
        std::string email;
        std::string goodsName;
        std::string imageUrl;
    };

    std::int32_t id = -1;
    /// `kSystem`, `kInteraction` or `kFriend`.
    std::int32_t type = 0;
    std::string time;
    std::string content;
    bool awardUntaken = false;
    std::int64_t award = 0;
    bool isFriend = false;
    std::int32_t friendId = 0;
    bool unread = false;
    std::int32_t interactType = -1;
    std::int32_t isRam = -1;
    std::string imageUrl;
    /// `kRechargeCard` or `kGoods`, if the message tells of a prize.
    std::int32_t buttonType = -1;
    std::string cardNumber;
    Info info;

    bool decode(const engine::Json& json) override;
};
