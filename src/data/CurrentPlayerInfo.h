#pragma once

#include "data/CurrentUser.h"
#include "data/records/ActivityRankRecords.h"
#include "data/records/AwardRecords.h"
#include "data/records/BankRecords.h"
#include "data/records/GiftData.h"
#include "data/records/NewTask.h"
#include "data/records/PropData.h"
#include "data/records/SocialRecords.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserStat.h"
#include "data/records/VersionData.h"
#include "engine/core/Shared.h"

#include <array>

/// All that is known of the logged-in player; each login fills it anew. Logging out destroys it, so keep no reference
/// to it or into it. Main thread only.
class CurrentPlayerInfo {
public:
    static CurrentPlayerInfo& instance() { return engine::shared<CurrentPlayerInfo>(); }
    static void destroy() { engine::destroyShared<CurrentPlayerInfo>(); }

    /// Forgets the profile and the belongings; the token, the flags, the awards and the tasks stay.
    void clearUserAllInfo();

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

    USER_STATUS get_user_status() const { return m_status; }
    void set_user_status(USER_STATUS value) { m_status = value; }
    std::int32_t get_online_status() const { return m_profile.onlineStatus; }
    const std::string& get_gamesvr_hostname() const { return m_profile.gameHost; }
    void set_gamesvr_hostname(std::string value) { m_profile.gameHost = std::move(value); }
    std::int32_t get_room_id() const { return m_profile.playingRoomId; }
    void set_room_id(std::int32_t value) { m_profile.playingRoomId = value; }
    ROOM_LEVEL get_room_type() const { return m_roomType; }
    void set_room_type(ROOM_LEVEL value) { m_roomType = value; }
    std::int64_t get_room_blind() const { return m_roomBlind; }
    void set_room_blind(std::int64_t value) { m_roomBlind = value; }
    GAME_TYPE get_game_type() const { return m_gameType; }
    void set_game_type(GAME_TYPE value) { m_gameType = value; }
    bool get_auto_sit_down() const { return m_autoSitDown; }
    void set_auto_sit_down(bool value) { m_autoSitDown = value; }
    bool get_auto_buy_in() const { return m_autoBuyIn; }
    void set_auto_buy_in(bool value) { m_autoBuyIn = value; }
    std::int64_t get_auto_buyin_count() const { return m_autoBuyInAmount; }
    void set_auto_buyin_count(std::int64_t value) { m_autoBuyInAmount = value; }

    const std::vector<GiftData>& get_user_gifts() const { return m_gifts; }
    void set_user_gifts(std::vector<GiftData> value) { m_gifts = std::move(value); }
    const std::vector<PropData>& get_user_props() const { return m_props; }
    /// Also takes over the counts of the interact and bear-face cards that the list holds.
    void set_user_props(std::vector<PropData> props);
    std::int32_t get_user_interact_count() const { return m_interactCount; }
    void set_user_interact_count(std::int32_t value) { m_interactCount = value; }
    std::int32_t get_user_bearface_count() const { return m_bearFaceCount; }
    void set_user_bearface_count(std::int32_t value) { m_bearFaceCount = value; }

    const FreeChipDatas& get_free_chip_datas() const { return m_freeChips; }
    void set_free_chip_datas(FreeChipDatas value) { m_freeChips = std::move(value); }
    const RegisterAwardInfo& get_register_awardInfo() const { return m_registerAward; }
    void set_register_awardInfo(RegisterAwardInfo value) { m_registerAward = std::move(value); }
    const DailySignAwardInfo& get_sign_award_info() const { return m_signAward; }
    void set_sign_award_info(DailySignAwardInfo value) { m_signAward = std::move(value); }
    const LoginAwardInfo& get_login_award_info() const { return m_loginAward; }
    void set_login_award_info(LoginAwardInfo value) { m_loginAward = std::move(value); }
    const CountBoxAwardInfo& get_countbox_award_info() const { return m_boxAward; }
    void set_countbox_award_info(CountBoxAwardInfo value) { m_boxAward = std::move(value); }
    std::int64_t getInviteFriendAwardNum() const { return m_inviteAward; }
    void setInviteFriendAwardNum(std::int64_t value) { m_inviteAward = value; }
    const std::string& getInviteFriendName() const { return m_inviterName; }
    void setInviteFriendName(std::string value) { m_inviterName = std::move(value); }
    const BankruptcyData& getBankruptcyData() const { return m_bankruptcy; }
    /// Restarts the count-down of a record that has one.
    void setBankruptcyData(BankruptcyData value);
    bool getIsBankRuptcyDiscount() const { return m_hasBankruptcyDiscount; }
    void setIsBankRuptcyDiscount(bool value) { m_hasBankruptcyDiscount = value; }

    bool get_user_msg_status() const { return m_hasNewMessage; }
    void set_user_msg_status(bool value) { m_hasNewMessage = value; }
    Activity_Flag get_activity_flag() const { return m_activityFlag; }
    void set_activity_flag(Activity_Flag flag);
    std::int32_t getHasNewFeedBack() const { return m_answeredFeedback; }
    void setHasNewFeedBack(std::int32_t count);
    const ActivityRankAwardAndConfigData& get_activity_config_data() const { return m_activityConfig; }
    void set_activity_config_data(ActivityRankAwardAndConfigData value) { m_activityConfig = std::move(value); }
    const VersionData& getOnlineVersionData() const { return m_onlineVersion; }
    void setOnlineVersionData(VersionData value) { m_onlineVersion = std::move(value); }

    void setTaskData(std::vector<TaskData> tasks) { m_dailyTasks = std::move(tasks); }
    /// Null when there is no such daily task.
    TaskData* getTaskDataByid(std::int32_t id);
    NewTask::TaskData& newTaskData() { return m_taskCenter; }
    /// Counts a finished game towards the daily tasks.
    void evalTaskDatas();
    /// These three publish whether a task's award is waiting: going by the daily tasks, the task center, or the server.
    void checkTaskStatue();
    void checkNewTaskStatus();
    void checkNewTaskStatusByServer();

    /// "key:value" pairs joined by "&".
    const std::string& getDeviceInfo();
    std::string getDeviceInfoByKey(std::string_view key);
    std::string getIMEI() { return getDeviceInfoByKey("imei:"); }
    std::string getIMEI1() { return getDeviceInfoByKey("imei1:"); }
    std::string getIMEI2() { return getDeviceInfoByKey("imei2:"); }
    std::string getMODELNAME() { return getDeviceInfoByKey("model:"); }
    std::string getVersionRelease() { return getDeviceInfoByKey("version_release:"); }
    std::string getWifiMac() { return getDeviceInfoByKey("wifi_mac:"); }
    std::string getUUID() { return getDeviceInfoByKey("uuid:"); }

private:
    /// An unknown period counts as the day.
    static std::size_t indexOf(UserStatType type);

    UserBaseInfo m_profile;
    std::string m_token;
    std::int64_t m_outRoomChips = 0;
    UserAch m_achievements;
    std::array<UserStat, 5> m_statistics;
    std::vector<UserFriend> m_friends;

    USER_STATUS m_status = USER_STATUS::Login;
    ROOM_LEVEL m_roomType = 0;
    GAME_TYPE m_gameType = 0;
    std::int64_t m_roomBlind = 0;
    bool m_autoSitDown = true;
    bool m_autoBuyIn = true;
    std::int64_t m_autoBuyInAmount = 0;

    std::vector<GiftData> m_gifts;
    std::vector<PropData> m_props;
    std::int32_t m_interactCount = 0;
    std::int32_t m_bearFaceCount = 0;

    FreeChipDatas m_freeChips;
    RegisterAwardInfo m_registerAward;
    DailySignAwardInfo m_signAward;
    LoginAwardInfo m_loginAward;
    CountBoxAwardInfo m_boxAward;
    std::int64_t m_inviteAward = 0;
    std::string m_inviterName;
    BankruptcyData m_bankruptcy;
    bool m_hasBankruptcyDiscount = false;

    bool m_hasNewMessage = false;
    Activity_Flag m_activityFlag = Activity_Flag::None;
    std::int32_t m_answeredFeedback = 0;
    ActivityRankAwardAndConfigData m_activityConfig;
    VersionData m_onlineVersion;

    std::vector<TaskData> m_dailyTasks;
    NewTask::TaskData m_taskCenter;
    std::string m_deviceInfo;
};

inline CurrentPlayerInfo& currentPlayer() {
    return CurrentPlayerInfo::instance();
}
