#pragma once

#include "data/CurrentUser.h"
#include "data/records/ActivityRankRecords.h"
#include "data/records/VersionData.h"

/// What waits for the logged-in player's notice: a new message, the activities, an answered feedback, the activity
/// ranks' settings and the newest version. A part of `CurrentPlayerInfo`, which holds the rest.
class PlayerNotices {
public:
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

protected:
    PlayerNotices() = default;

    ActivityRankAwardAndConfigData m_activityConfig;

private:
    bool m_hasNewMessage = false;
    Activity_Flag m_activityFlag = Activity_Flag::None;
    std::int32_t m_answeredFeedback = 0;
    VersionData m_onlineVersion;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerNotices& playerNotices();
