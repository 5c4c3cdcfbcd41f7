#pragma once

#include "data/HandlerTable.h"
#include "data/records/ActivityRankRecords.h"
#include "data/records/AwardRecords.h"
#include "data/records/GiftData.h"
#include "data/records/PropData.h"
#include "data/records/SocialRecords.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/UserMsg.h"
#include "data/records/UserStat.h"

/// The kinds of news about the player.
enum class UserInfoEvent {
    BaseInfo = 1,
    /// Hears the same as `BaseInfo`, after it, and asks the server in its own way.
    BaseInfoSecondGroup,
    Achievements,
    StatDay,
    StatWeek,
    StatMonth,
    StatQuarter,
    StatYear,
    Props,
    Gifts,
    NewMessage,
    FreeChips,
    RegisterAward,
    SignAward,
    LoginAward,
    BoxAward,
    ActivityConfig,
};

/// Hears news about the player from `CurrentPlayerInfoMgr`. Its registrations end with it.
class CurrentInfoHandler : public HandlerTarget {
public:
    virtual ~CurrentInfoHandler() = default;

    virtual void handle_user_baseInfo_update(const UserBaseInfo&) {}
    virtual void handle_user_ach_update(const UserAch&) {}
    virtual void handle_user_stat_update(const UserStat&) {}
    virtual void handle_user_gift_update(const std::vector<GiftData>&) {}
    virtual void handle_user_prop_update(const std::vector<PropData>&) {}
    virtual void handle_user_has_new_msg(bool) {}
    virtual void handle_freechip_update(const FreeChipDatas&) {}
    virtual void handle_register_award_update(const RegisterAwardInfo&) {}
    virtual void handle_sign_award_update(const DailySignAwardInfo&) {}
    virtual void handle_login_award_update(const LoginAwardInfo&) {}
    virtual void handle_box_award_update(const CountBoxAwardInfo&) {}
    virtual void handle_activity_config_msg(const ActivityRankAwardAndConfigData&) {}

    // No event leads to these.
    virtual void handle_user_friend_update(const std::vector<UserFriend>&) {}
    virtual void handle_user_feedback_update() {}
    virtual void handle_user_msg_update(const std::vector<UserMsg>&) {}
    virtual void handle_user_common_event() {}
};
