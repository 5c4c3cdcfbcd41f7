#include "activity/center/ActivityTipsHelper.h"

#include "engine/core/Shared.h"

ActivityTipsHelper& ActivityTipsHelper::getInstance() {
    return engine::shared<ActivityTipsHelper>();
}

void ActivityTipsHelper::makeTips(const std::string&, std::int32_t, std::int32_t) {}

void ActivityTipsHelper::checkTips() {}
