#pragma once

#include "data/records/AwardRecords.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/VersionData.h"

/// The login call's answer: the server's refusal, or the player's profile with the session token. It decodes only
/// when every member that a login needs is there, so that a spoiled answer leaves the player as they were.
struct LoginReply : JsonInterface {
    /// The server's reason when it refuses the login; the other members are then not read.
    std::optional<std::string> refusal;
    UserBaseInfo profile;
    VersionData onlineVersion;
    std::optional<std::int64_t> inviteAward;
    std::string token;
    /// The friend who invited the player.
    std::optional<std::string> inviterName;

    bool decode(const engine::Json& json) override;
};

/// The awards and lobby flags that a login brings. Like the login's answer, it decodes only when it is whole.
struct LoginRewards : JsonInterface {
    DailySignAwardInfo signIn;
    RegisterAwardInfo registration;
    LoginAwardInfo login;
    /// Absent when the answer has no timed box.
    std::optional<CountBoxAwardInfo> box;
    /// Decoded over the player's own, so that the members the answer leaves out keep their values.
    FreeChipDatas freeChips;
    /// New activities, which the lobby marks.
    std::optional<double> newActivities;
    std::optional<double> bankruptcyDiscount;
    std::optional<std::int32_t> feedbackAnswers;
    bool hasMessageAward = false;

    /// Reads the object that holds them, the answer's "loginReward".
    bool decode(const engine::Json& json) override;
};

/// Where the player still sits, as the seat-state query answers. It decodes only for a player seated at a table.
struct SeatState : JsonInterface {
    std::string gameHost;
    std::int32_t roomId = 0;

    bool decode(const engine::Json& json) override;
};

/// Whether the social login is open, and the server's words for why it is closed. It decodes only when it says which.
struct SocialLoginSwitch : JsonInterface {
    bool isOpen = false;
    std::optional<std::string> reason;

    bool decode(const engine::Json& json) override;
};

/// The player's profile as the social network gives it. Any object decodes; what it leaves out stays empty.
struct SocialProfile : JsonInterface {
    std::string id;
    std::string name;
    std::optional<std::string> gender;
    std::optional<std::string> email;
    /// The head picture's address, the profile's "picture"."data"."url".
    std::optional<std::string> pictureUrl;

    bool isMale() const { return gender == "male"; }
    bool decode(const engine::Json& json) override;
};
