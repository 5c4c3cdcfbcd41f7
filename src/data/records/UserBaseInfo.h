#pragma once

#include "cards/PokerCard.h"
#include "data/records/JsonInterface.h"

/// A player's profile.
struct UserBaseInfo : JsonInterface {
    static constexpr std::int8_t kGuest = 1;
    static constexpr std::int8_t kFacebook = 3;
    static constexpr std::uint32_t kStatusChatBanned = 6;

    std::int32_t userId = 0;
    std::int8_t userType = 0;
    std::string account;
    std::string name;
    std::string email;
    std::int32_t imageId = 0;
    /// 0 male, 1 female.
    std::int32_t sex = 0;
    std::int64_t chips = 0;
    std::int64_t coins = 0;
    std::int8_t level = 0;
    std::int64_t exp = 0;
    /// The experience needed for the next level.
    std::int64_t expUpgrade = 0;
    std::uint8_t vipLevel = 0;
    std::uint16_t charmLevel = 0;
    std::int64_t charm = 0;
    std::int64_t charmUpgrade = 0;
    std::uint32_t winRounds = 0;
    std::uint32_t loseRounds = 0;
    std::int64_t maxChips = 0;
    std::int64_t maxWinPot = 0;
    std::int64_t escapeCount = 0;
    /// No answer of the server fills it.
    std::vector<PokerCard> cards;
    std::uint32_t tournamentWins = 0;
    std::uint32_t sitAndGoWins = 0;
    std::int64_t bankChips = 0;
    std::uint32_t latestLoginTime = 0;
    std::uint8_t hasNewMessage = 0;
    /// 2 and 3: seated at a table.
    std::int32_t onlineStatus = 0;
    /// "host:port" of the game server where the player sits.
    std::string gameHost;
    std::int32_t playingRoomId = 0;
    std::string headUrl;
    /// The account's standing.
    std::uint32_t userStatus = 1;
    std::int8_t isRegister = 0;
    std::int32_t isAdmin = 0;

    /// Fails, and changes nothing, without a user id.
    bool decode(const engine::Json& json) override;
    void clear() { *this = {}; }
};

/// Another player's profile, in the short form of the batch query.
struct UserBaseInfoS : UserBaseInfo {
    std::int64_t giftPictureId = 0;
    bool isFriend = false;
    std::string giftPictureUrl;

    bool decode(const engine::Json& json) override;
};
