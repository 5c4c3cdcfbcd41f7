/*
 * Carries out those operations on the player's data that reach beyond one plain value. The task
 * checks boil down to one flag, which goes through the hub into the free-chips summary and on to
 * its listeners. A bankruptcy offer that is counting down starts the hub's timer, while activity
 * and feedback news are raised as events after being stored. The functions at the end hand out the
 * parts of the single `currentPlayer()` object as references to its base classes.
 */
#include "data/CurrentPlayerInfo.h"

#include "app/CommonCustomEventType.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "net/http/Api.h"

using namespace engine;

namespace {

// The flag becomes 1 or 0 in the summary. The daily tasks, the task center and the server's notice
// share it, so the latest call decides.
void publishTaskAward(bool isWaiting) {
    playerHub().notify_free_chip_flag(&FreeChipDatas::task, isWaiting);
}

template <class Range, class Status>
bool anyHasStatus(const Range& range, Status status) {
    return std::ranges::any_of(range, [&](const auto& item) { return item.status == status; });
}

} // namespace

void CurrentPlayerInfo::clearUserAllInfo() {
    m_profile.clear();
    m_outRoomChips = 0;
    m_achievements.clear();
    // Blanks the slots but keeps their number, so the indices from `indexOf` stay valid.
    m_statistics.fill({});
    m_friends.clear();
    m_gifts.clear();
    m_props.clear();
    m_interactCount = 0;
    m_activityConfig.clear();
}

UserInfo PlayerProfile::getMyUserInfo() const {
    return {.userId = m_profile.userId, .name = m_profile.name, .imageId = m_profile.imageId};
}

// Counts the periods from 0, as in `Day` to 0. A type outside `Day` to `Year` also gives 0, so the
// result can index the array.
std::size_t PlayerProfile::indexOf(UserStatType type) {
    return type >= UserStatType::Day && type <= UserStatType::Year ? static_cast<std::size_t>(type) - 1 : 0;
}

void PlayerBelongings::set_user_props(std::vector<PropData> props) {
    m_props = std::move(props);
    for (const PropData& prop : m_props) {
        if (prop.cardType == PropData::kInteractCard)
            m_interactCount = prop.count;
        else if (prop.cardType == PropData::kBearFaceCard)
            m_bearFaceCount = prop.count;
    }
}

void PlayerAwards::setBankruptcyData(BankruptcyData value) {
    // Stored first, because `startUserBankruptcyTimer` reads the held offer to decide whether to
    // run.
    m_bankruptcy = std::move(value);
    if (m_bankruptcy.isCountingDown())
        playerHub().startUserBankruptcyTimer();
}

void PlayerNotices::set_activity_flag(Activity_Flag flag) {
    m_activityFlag = flag;
    events().raise(CommonCustomEventType::HAS_NEW_ACTIVITY_EVENT, static_cast<int>(flag));
}

void PlayerNotices::setHasNewFeedBack(std::int32_t count) {
    m_answeredFeedback = count;
    events().raise(CommonCustomEventType::FEED_BACK_HAS_DEAL_WITH_EVENT, count);
}

// The pointer leads into the held list, so it must not outlive a change to that list. Null when no
// task has the id.
TaskData* PlayerTasks::getTaskDataByid(std::int32_t id) {
    const auto found = std::ranges::find(m_dailyTasks, id, &TaskData::id);
    return found == m_dailyTasks.end() ? nullptr : &*found;
}

void PlayerTasks::evalTaskDatas() {
    for (TaskData& task : m_dailyTasks) {
        // A room level of 0 counts games in any room; another level must equal that of the current
        // room.
        const bool counts = task.status == TaskStatus::Running &&
                            (task.roomLevel == 0 || task.roomLevel == playerRoom().get_room_type());
        // Stops at the largest value, since a signed overflow would be undefined.
        if (counts && task.progress < std::numeric_limits<std::int32_t>::max())
            ++task.progress;
        if (task.status == TaskStatus::Claimable || (counts && task.progress >= task.target))
            return publishTaskAward(true);
    }
}

void PlayerTasks::checkTaskStatue() {
    publishTaskAward(anyHasStatus(m_dailyTasks, TaskStatus::Claimable));
}

void PlayerTasks::checkNewTaskStatus() {
    publishTaskAward(anyHasStatus(m_taskCenter.tasks, TaskStatus::Claimable) ||
                     anyHasStatus(m_taskCenter.boxes, NewTask::BoxStatus::Openable));
}

void PlayerTasks::checkNewTaskStatusByServer() {
    // A reply that is not ok lowers the flag, even if a local check has raised it.
    callApi("requestTaskStatus", "Task", "tasknew", {{"act", "getnotice"}},
            [](const HttpResponseData& reply) { publishTaskAward(reply.ok()); });
}

const std::string& PlayerDevice::getDeviceInfo() {
    // Fetched on first use and then kept; an empty result is asked for again next time.
    if (m_deviceInfo.empty())
        m_deviceInfo = getTerminalInfo();
    return m_deviceInfo;
}

// The key must bring its own separator: in "a=1&b=2" the key "b=" gives "2", and "a=" gives "1",
// cut at the '&'. A missing or empty key gives an empty string.
std::string PlayerDevice::getDeviceInfoByKey(std::string_view key) {
    const std::string& info = getDeviceInfo();
    const std::size_t position = info.find(key);
    if (key.empty() || position == std::string::npos)
        return {};
    const std::string rest = info.substr(position + key.size());
    return rest.substr(0, rest.find('&'));
}

PlayerProfile& playerProfile() {
    return currentPlayer();
}

PlayerRoom& playerRoom() {
    return currentPlayer();
}

PlayerBelongings& playerBelongings() {
    return currentPlayer();
}

PlayerAwards& playerAwards() {
    return currentPlayer();
}

PlayerNotices& playerNotices() {
    return currentPlayer();
}

PlayerTasks& playerTasks() {
    return currentPlayer();
}

PlayerDevice& playerDevice() {
    return currentPlayer();
}

std::int32_t currentUserId() {
    return currentPlayer().get_user_id();
}

USER_STATUS currentUserStatus() {
    return currentPlayer().get_user_status();
}
