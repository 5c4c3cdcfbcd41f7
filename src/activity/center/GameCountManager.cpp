/*
 * Counts the player's deeds towards the activities' targets, with one record for each activity id.
 * Records come in through startStatisticsCount; finished games are reported to gameCountReport and
 * other deeds to commonCountReport, and both walk the records through forEachRecord. A record that
 * reaches its target is taken out and then passed to its callback, which may register it again
 * with what is still missing. Only the game reports show tips, through ActivityTipsHelper.
 */
#include "activity/center/GameCountManager.h"

#include "activity/center/ActivityTipsHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Notify.h"

#include <algorithm>
#include <ctime>

namespace {

bool isGameType(STATISTICS_TYPE type) {
    return type == STATISTICS_GAME || type == STATISTICS_GAME_NOT_LOST;
}

/// Whether a finished game at that blind, with that result, counts towards a record of the game types.
bool countsGame(const StatisticsCountData& record, std::int64_t blind, std::int64_t result) {
    if (record.blinds.empty())
        return true;
    if (std::ranges::find(record.blinds, blind) == record.blinds.end())
        return false;
    // A result of 0 counts as not lost; -50 does not count.
    return record.type != STATISTICS_GAME_NOT_LOST || result >= 0;
}

/// The counts at which the player hears how far the activity has come, short of its target.
bool isMilestone(const StatisticsCountData& record) {
    const std::int32_t count = record.count, target = record.target;
    // The divisions round down: a target of 10 gives tips at 1, 3, 6 and 9. The count must hit the
    // number exactly, so an amount that takes it from 2 to 4 passes 3 without a tip.
    return count == 1 || count == target / 3 || count == 2 * target / 3 || count == target - 1;
}

// Times are hour * 100 + minute, as getcurrTime gives them, and both ends belong to the window:
// 930 to 1100 still counts at 11:00. The start must not be later than the end. A record without
// windows does not match at all.
bool isInDailyWindow(const StatisticsCountData& record, std::int32_t timeOfDay) {
    return std::ranges::any_of(record.dailyWindows, [&](const spercifiedTime& window) {
        return window.st <= timeOfDay && timeOfDay <= window.et;
    });
}

/// A record without a window counts at any time; one with half a window never does.
bool isInWindow(const StatisticsCountData& record, std::uint32_t now) {
    if (record.windowStart == 0 && record.windowEnd == 0)
        return true;
    return record.windowStart != 0 && record.windowEnd != 0 && record.windowStart <= now && now <= record.windowEnd;
}

void showTip(const StatisticsCountData& record) {
    ActivityTipsHelper::getInstance().makeTips(record.tipText, record.count, record.target);
}

} // namespace

// Starts from the progress that the server reported. The callback is left empty, and whoever
// registers the record sets it, as the dialog's startCounting does.
StatisticsCountData StatisticsCountData::of(const ActivitData& activity) {
    return {.activityId = activity.id,
            .tipText = activity.title,
            .type = static_cast<STATISTICS_TYPE>(activity.countType),
            .windowStart = static_cast<std::uint32_t>(activity.achieve.st),
            .windowEnd = static_cast<std::uint32_t>(activity.achieve.et),
            .blinds = activity.achieve.blinds,
            .count = activity.progress,
            .target = activity.target,
            .dailyWindows = activity.dailyWindows};
}

GameCountManager& GameCountManager::getInstance() {
    return engine::shared<GameCountManager>();
}

// Replacing by id keeps a single record for each activity, so registering it again resets the
// count to the new figures and a deed is not counted twice.
void GameCountManager::startStatisticsCount(const StatisticsCountData& record) {
    if (StatisticsCountData* held = find(record.activityId))
        *held = record;
    else
        m_records.push_back(record);
}

void GameCountManager::gameCountReport(int, std::int64_t blind, int, int, std::int64_t result, int amount) {
    // Read once, so that one report judges each record against the same minute.
    const std::int32_t timeOfDay = getcurrTime();
    forEachRecord([&](StatisticsCountData& record) {
        if (record.type == STATISTICS_GAME_IN_HOURS) {
            // Counted as long as the activity runs: the server alone says when it is done.
            if (isInDailyWindow(record, timeOfDay)) {
                record.count += amount;
                showTip(record);
            }
            return;
        }
        if (!isGameType(record.type) || !countsGame(record, blind, result))
            return;
        record.count += amount;
        if (record.count >= record.target) {
            // The record is a reference into the list and is dead once take has erased it, so only
            // the copy is used from here on. Taking comes before the callback, so that a record
            // registered again under the same id is not erased with the old one.
            const StatisticsCountData done = take(record.activityId);
            engine::notify(done.callback, done);
            showTip(done);
        } else if (isMilestone(record)) {
            showTip(record);
        }
    });
}

void GameCountManager::commonCountReport(STATISTICS_TYPE type, int amount) {
    // Otherwise the report would match records that have no type of their own.
    if (type == STATISTICS_NONE)
        return;
    const auto now = static_cast<std::uint32_t>(engine::clock().wallSeconds());
    forEachRecord([&](StatisticsCountData& record) {
        if (record.type != type || !isInWindow(record, now))
            return;
        record.count += amount;
        // Without a callback nobody would ask the server, so the record goes on counting.
        if (record.count >= record.target && record.callback) {
            const StatisticsCountData done = take(record.activityId);
            engine::notify(done.callback, done);
        }
    });
}

void GameCountManager::cleanCountPool() {
    // Dropped without calling the callbacks, so unfinished counts are not sent to the server.
    m_records.clear();
}

std::int32_t GameCountManager::getcurrTime() {
    const std::time_t now = engine::clock().wallSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // 21:05 becomes 2105, in the device's local time, so that times of day compare as plain
    // numbers.
    return local.tm_hour * 100 + local.tm_min;
}

// The pointer leads into the vector, so it holds only until a record is added or removed.
StatisticsCountData* GameCountManager::find(std::int32_t activityId) {
    const auto held = std::ranges::find(m_records, activityId, &StatisticsCountData::activityId);
    return held == m_records.end() ? nullptr : &*held;
}

// The id must be held, as the result is used unchecked. Both callers pass the id of the record
// they are visiting.
StatisticsCountData GameCountManager::take(std::int32_t activityId) {
    const auto held = std::ranges::find(m_records, activityId, &StatisticsCountData::activityId);
    StatisticsCountData record = std::move(*held);
    m_records.erase(held);
    return record;
}

void GameCountManager::forEachRecord(const std::function<void(StatisticsCountData&)>& visit) {
    // By id, since a callback may register or replace records while the list is walked.
    std::vector<std::int32_t> ids;
    std::ranges::transform(m_records, std::back_inserter(ids), &StatisticsCountData::activityId);
    // Each id is looked up afresh: a record removed during the walk is skipped, a replaced one is
    // visited in its new form, and one added under a new id waits for the next report.
    for (const std::int32_t id : ids)
        if (StatisticsCountData* record = find(id))
            visit(*record);
}
