#pragma once

#include "data/records/UserBaseInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserStat.h"

#include <array>

/// The logged-in player's profile, as the server keeps it: who the player is, the chips and coins, the achievements
/// and the statistics, and where the player sits. A part of `CurrentPlayerInfo`, which holds the rest.
class PlayerProfile {
public:
    const UserBaseInfo& getUserBaseInfo() const { return m_profile; }
    void setUserBaseInfo(UserBaseInfo value) { m_profile = std::move(value); }
    std::int32_t get_user_id() const { return m_profile.userId; }
    std::int32_t get_user_sex() const { return m_profile.sex; }
    int get_user_type() const { return m_profile.userType; }
    void set_user_type(int value) { m_profile.userType = static_cast<std::int8_t>(value); }
    const std::string& get_user_account() const { return m_profile.account; }
    void set_user_account(std::string value) { m_profile.account = std::move(value); }
    const std::string& get_user_name() const { return m_profile.name; }
    void set_user_name(std::string value) { m_profile.name = std::move(value); }
    std::int32_t get_user_img_id() const { return m_profile.imageId; }
    void set_user_img_id(std::int32_t value) { m_profile.imageId = value; }
    const std::string& get_user_email() const { return m_profile.email; }
    void set_user_email(std::string value) { m_profile.email = std::move(value); }
    const std::string& get_user_head_url() const { return m_profile.headUrl; }
    void set_user_head_url(std::string value) { m_profile.headUrl = std::move(value); }
    const std::string& get_user_token() const { return m_token; }
    void set_user_token(std::string value) { m_token = std::move(value); }
    bool is_user_chat_banned() const { return m_profile.userStatus == UserBaseInfo::kStatusChatBanned; }
    UserInfo getMyUserInfo() const;

    std::int64_t get_user_total_chips() const { return m_profile.chips; }
    void set_user_total_chips(std::int64_t value) { m_profile.chips = value; }
    std::int64_t get_user_out_room_chips() const { return m_outRoomChips; }
    void set_user_out_room_chips(std::int64_t value) { m_outRoomChips = value; }
    std::int64_t get_user_coins() const { return m_profile.coins; }
    void set_user_coins(std::int64_t value) { m_profile.coins = value; }
    std::int64_t get_user_bank_chips() const { return m_profile.bankChips; }
    void set_user_bank_chips(std::int64_t value) { m_profile.bankChips = value; }
    void set_user_level(int value) { m_profile.level = static_cast<std::int8_t>(value); }
    void set_user_exp(std::int64_t value) { m_profile.exp = value; }
    void set_user_exp_upgrade(std::int64_t value) { m_profile.expUpgrade = value; }
    const UserAch& getUserAch() const { return m_achievements; }
    void setUserAch(UserAch value) { m_achievements = std::move(value); }
    const UserStat& getUserStat(UserStatType type) const { return m_statistics[indexOf(type)]; }
    void setUserStat(const UserStat& value) { m_statistics[indexOf(value.timeType)] = value; }

    std::int32_t get_online_status() const { return m_profile.onlineStatus; }
    const std::string& get_gamesvr_hostname() const { return m_profile.gameHost; }
    void set_gamesvr_hostname(std::string value) { m_profile.gameHost = std::move(value); }
    std::int32_t get_room_id() const { return m_profile.playingRoomId; }
    void set_room_id(std::int32_t value) { m_profile.playingRoomId = value; }

protected:
    PlayerProfile() = default;

    UserBaseInfo m_profile;
    std::string m_token;
    std::int64_t m_outRoomChips = 0;
    UserAch m_achievements;
    std::array<UserStat, 5> m_statistics;

private:
    /// An unknown period counts as the day.
    static std::size_t indexOf(UserStatType type);
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerProfile& playerProfile();
