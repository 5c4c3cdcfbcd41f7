#pragma once

#include "data/records/AwardRecords.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/VersionData.h"

/// The login call's answer: the server's refusal, or the player's profile with the session token. Its members are
/// read in the order the server writes them, and reading stops at the first one that a login needs and the answer
/// lacks; what was read before it is kept, and the login takes it as it comes.
struct LoginReply : JsonInterface {
    /// The server's reason when it refuses the login; the other members are then not read.
    std::optional<std::string> refusal;
    std::optional<UserBaseInfo> profile;
    /// Absent also when the answer's version is not an object.
    std::optional<VersionData> onlineVersion;
    std::optional<std::int64_t> inviteAward;
    std::optional<std::string> token;
    /// The friend who invited the player.
    std::optional<std::string> inviterName;

    /// False when a member that a login needs is missing, or the profile does not decode.
    bool decode(const engine::Json& json) override;
};

/// The awards and lobby flags that a login brings, read in order as the login's answer is: an award that comes
/// before a missing one is still handed on.
struct LoginRewards : JsonInterface {
    /// `playersOwn` is the player's free-chip data, which the answer's updates.
    explicit LoginRewards(FreeChipDatas playersOwn = {}) : m_playersOwn(std::move(playersOwn)) {}

    std::optional<DailySignAwardInfo> signIn;
    std::optional<RegisterAwardInfo> registration;
    std::optional<LoginAwardInfo> login;
    /// Absent when the answer has no timed box.
    std::optional<CountBoxAwardInfo> box;
    /// The player's own, with the members that the answer holds.
    std::optional<FreeChipDatas> freeChips;
    /// New activities, which the lobby marks.
    std::optional<double> newActivities;
    std::optional<double> bankruptcyDiscount;
    std::optional<std::int32_t> feedbackAnswers;
    bool hasMessageAward = false;

    /// Reads the object that holds them, the answer's "loginReward". False when an award that a login needs is
    /// missing; the lobby's flags are then not read.
    bool decode(const engine::Json& json) override;

private:
    FreeChipDatas m_playersOwn;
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
