#pragma once

#include "data/records/JsonInterface.h"

/// What the friend list and the rich ranks both tell of a player.
struct ListedPlayer : JsonInterface {
    std::int32_t rank = 0;
    std::int32_t userId = 0;
    std::string name;
    std::int32_t imageId = 0;
    std::string headUrl;
    std::int8_t sex = 0;
    std::int64_t chips = 0;
    std::int64_t coins = 0;
    std::uint8_t vipLevel = 0;
    std::uint16_t charmLevel = 0;
    std::int64_t charm = 0;
    std::int32_t onlineStatus = 0;
    std::int32_t playingRoomId = 0;
    std::int64_t smallBlind = 0;
    std::string gameHost;
    bool isFriend = false;
    /// The decimal text as sent.
    std::string level;
    std::int64_t exp = 0;
    std::int64_t expUpgrade = 0;
};

/// An entry of the friend list.
struct MyFriend : ListedPlayer {
    bool decode(const engine::Json& json) override;
};

/// An entry of the rich ranks.
struct WorldRankFamous : ListedPlayer {
    std::int64_t dailyAmount = 0;

    bool decode(const engine::Json& json) override;
};

/// A page of the friend list, with the chips that inviting a friend brings.
struct FriendListPage : JsonInterface {
    std::vector<MyFriend> friends;
    std::optional<std::int32_t> inviteMoney;

    bool decode(const engine::Json& json) override;
};

/// One list of the rich ranks, with the player's own place in the server's words.
struct FameRanking : JsonInterface {
    std::vector<WorldRankFamous> entries;
    std::optional<std::string> ownRank;

    bool decode(const engine::Json& json) override;
};

/// A friend as the player state holds one. No answer of the server has this form.
struct UserFriend : ListedPlayer {
    bool decode(const engine::Json&) override { return true; }
    void clear() { *this = {}; }
};

/// What sharing a big win earned, and what the next share will earn.
struct ShareAward : JsonInterface {
    std::int32_t chips = 0;
    std::optional<std::int32_t> nextChips;

    bool decode(const engine::Json& json) override;
};
