#include "activity/center/GameCountManager.h"

#include "engine/core/Shared.h"

StatisticsCountData StatisticsCountData::of(const ActivitData&) {
    return {};
}

GameCountManager& GameCountManager::getInstance() {
    return engine::shared<GameCountManager>();
}

void GameCountManager::startStatisticsCount(const StatisticsCountData&) {}

void GameCountManager::gameCountReport(int, std::int64_t, int, int, std::int64_t, int) {}

void GameCountManager::commonCountReport(STATISTICS_TYPE, int) {}

void GameCountManager::cleanCountPool() {
    m_records.clear();
}

std::int32_t GameCountManager::getcurrTime() {
    return 0;
}
