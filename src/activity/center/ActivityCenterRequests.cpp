/*
 * Exchanges the activities with the server and passes the replies on. The list is loaded in two
 * ways: at login for the counters and the lobby's marks, and at an opening for the panels. Later
 * notices replace single activities. When a local count reaches its target, the server is asked
 * whether the award is due, and its answer either lights the mark or starts a new count. The
 * replies that use the dialog hold a reference to it, so it is still there when they come.
 */
#include "activity/center/ActivityCenterDlg.h"
#include "activity/center/GameCountManager.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerNotices.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

constexpr char kTag[] = "requestActivitiesData";
constexpr char kModule[] = "Activitycenter";

// False for an empty list, so a reply without activities puts the lobby's mark out.
bool hasClaimable(const std::vector<ActivitData>& activities) {
    return std::ranges::any_of(activities,
                               [](const ActivitData& activity) { return activity.status == ActivitData::kClaimable; });
}

void publishClaimable(bool claimable) {
    playerHub().notify_free_chip_flag(&FreeChipDatas::activityCenter, claimable ? 1 : 0);
}

} // namespace

void ActivityCenterDlg::requestActivitiesData() {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    callApi(kTag, kModule, "getactivitylist", {}, [self = RefPtr(this)](const HttpResponseData& reply) {
        if (!reply.ok())
            return;
        const Json result = reply.result();
        if (!result)
            return self->hideOwnLoading();
        self->onActivityList(result);
    });
}

// Anything but an array is treated as an empty list: the old activities and the mark go, but the
// activity flag stays as it was.
void ActivityCenterDlg::onActivityList(const Json& result) {
    std::vector<ActivitData> activities;
    if (result.isArray()) {
        activities = decodeRecords<ActivitData>(result);
        // The list was asked for by the page itself, so even new activities count as seen; only
        // the login's request sets New.
        playerNotices().set_activity_flag(activities.empty() ? Activity_Flag::None : Activity_Flag::Seen);
    }
    m_activities = activities;
    // Must be set before the call below, which returns at once without it. If the dialog has not
    // been entered yet, the list simply waits in m_activities.
    m_hasList = true;
    if (m_entered)
        checkAndCreateActivities();
    publishClaimable(hasClaimable(activities));
}

// The list is kept, so that the room list can find an activity's tab before the center has ever been open.
void ActivityCenterDlg::loadActivitiesData() {
    // The records of an account that has logged out must not go on counting.
    GameCountManager::getInstance().cleanCountPool();
    callApi(kTag, kModule, "getactivitylist", {}, [self = RefPtr(this)](const HttpResponseData& reply) {
        const Json result = reply.result();
        if (!result)
            return;
        std::vector<ActivitData> activities;
        if (result.isArray()) {
            activities = decodeRecords<ActivitData>(result);
            // The whole list is registered, including activities beyond the last tab, so their
            // counts run without a panel.
            for (const ActivitData& activity : activities)
                self->startCounting(activity);
            const bool anyNew = std::ranges::any_of(activities, &ActivitData::isNew);
            playerNotices().set_activity_flag(activities.empty() ? Activity_Flag::None
                                              : anyNew           ? Activity_Flag::New
                                                                 : Activity_Flag::Seen);
            // On a running page the panels match m_activities by index, and replacing the list
            // under them would break that match. The page takes its list from its own request.
            if (!self->isRunning())
                self->m_activities = activities;
        }
        publishClaimable(hasClaimable(activities));
    });
}

// An id that is not listed is ignored; nothing is added. An activity at index 3 or later is
// changed in the list alone, since it has no panel to redraw.
void ActivityCenterDlg::updateActivity(const ActivitData& activity) {
    const auto found = std::ranges::find(m_activities, activity.id, &ActivitData::id);
    if (found == m_activities.end())
        return;
    const auto index = static_cast<int>(found - m_activities.begin());
    *found = activity;
    if (index < kPanelCount)
        createActivity(activity, index);
}

void ActivityCenterDlg::onActivityUpdateNotify(const QB_UserCommNotify_Request& notice) {
    if (notice.notifyType != static_cast<std::int16_t>(USER_COMMON_MSG_NOTIFY_TYPE::ActivityUpdate))
        return;
    // The notice carries a whole activity, not just the changed fields, because the decoded record
    // replaces the listed one completely. Content that is not a JSON object is dropped.
    if (const Json json = Json::parse(notice.content); json.isObject())
        updateActivity(decodeRecord<ActivitData>(json));
}

// The manager has already taken the record out when it calls this, so counting stops unless the
// answer registers it again.
void ActivityCenterDlg::calcAvtivityGameCountCallback(const StatisticsCountData& record) {
    callApi(kTag, kModule, "getstatus", {{"aid", record.activityId}},
            [self = RefPtr(this), record](const HttpResponseData& reply) {
                if (!reply.ok())
                    return;
                // 0 means that the award waits; more is the count still wanted.
                if (const std::int32_t left = reply.number(); left == 0) {
                    publishClaimable(true);
                } else if (left > 0) {
                    // The new record counts only what is missing. If the server still wants 3, it
                    // starts at 0 of 3, and since the copy keeps its callback, reaching 3 asks the
                    // server again.
                    StatisticsCountData again = record;
                    again.count = 0;
                    again.target = left;
                    GameCountManager::getInstance().startStatisticsCount(again);
                }
            });
}

void ActivityCenterDlg::onNewActivityViewed(int index) {
    // A tab can be without an activity, so the index is checked before it is used.
    if (index >= std::ssize(m_activities) || !m_activities[index].isNew)
        return;
    // The mark goes out at once, without waiting for the server's reply.
    showFlag("Sprite_new{}", index, false);
    callApi(kTag, kModule, "setisnew", {{"aid", m_activities[index].id}});
}
