#pragma once

#include "activity/center/ActivitData.h"

#include <functional>

/// The deeds that activities count, by an activity's counting type.
enum STATISTICS_TYPE : std::int32_t {
    STATISTICS_NONE = 0,
    /// A finished game at one of the record's blinds, or at any when it lists none.
    STATISTICS_GAME = 1,
    STATISTICS_INTERACT_PROP = 3,
    STATISTICS_ADD_FRIEND = 7,
    STATISTICS_SHARE = 8,
    STATISTICS_BUY_GIFT = 9,
    /// As a game, but at listed blinds only games that were not lost.
    STATISTICS_GAME_NOT_LOST = 10,
    /// A finished game inside one of the daily windows.
    STATISTICS_GAME_IN_HOURS = 11,
};

/// One activity's count of deeds.
struct StatisticsCountData {
    std::int32_t activityId = 0;
    std::string tipText;
    STATISTICS_TYPE type = STATISTICS_NONE;
    /// Unix seconds; both 0 for no window.
    std::uint32_t windowStart = 0;
    std::uint32_t windowEnd = 0;
    std::vector<std::int64_t> blinds;
    std::int32_t count = 0;
    std::int32_t target = 0;
    /// Runs when the target seems reached.
    std::function<void(const StatisticsCountData&)> callback;
    std::vector<spercifiedTime> dailyWindows;

    /// Filled from the activity's fields, without a callback.
    static StatisticsCountData of(const ActivitData& activity);
};

/// Counts the player's deeds towards the activities' targets, to tip the player and ask the server in time.
class GameCountManager {
public:
    static GameCountManager& getInstance();

    /// Replaces the record of the same activity in its place, or appends it.
    void startStatisticsCount(const StatisticsCountData& record);
    /// A finished game. Only the blind, the result and the amount count.
    void gameCountReport(int, std::int64_t blind, int, int, std::int64_t result, int amount);
    void commonCountReport(STATISTICS_TYPE type, int amount);
    void cleanCountPool();
    /// The local time of day as hour * 100 + minute.
    static std::int32_t getcurrTime();

    const std::vector<StatisticsCountData>& records() const { return m_records; }

private:
    StatisticsCountData* find(std::int32_t activityId);
    /// Removes the held record of that activity and returns it.
    StatisticsCountData take(std::int32_t activityId);
    void forEachRecord(const std::function<void(StatisticsCountData&)>& visit);

    std::vector<StatisticsCountData> m_records;
};
