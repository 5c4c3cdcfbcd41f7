#pragma once

#include "data/records/JsonInterface.h"

/// A message of the message center.
struct MessageData : JsonInterface {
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
    /// 1 system, 2 interaction, 3 friend.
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
    /// 1 recharge card, 2 goods.
    std::int32_t buttonType = -1;
    std::string cardNumber;
    Info info;

    bool decode(const engine::Json& json) override;
};
