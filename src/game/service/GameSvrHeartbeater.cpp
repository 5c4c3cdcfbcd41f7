/*
 * Subscribes to the network reports that come through the game proxy and hands them to
 * onResponse(), until stop() cancels the subscription.
 */
#include "game/service/GameSvrHeartbeater.h"

#include "net/socket/QB_APP_Game_Proxy.h"

void GameSvrHeartbeater::init() {
    HeartBeater::init();
    m_reports = QB_APP_Game_Proxy::instance().register_cmd_handler(
        QB_CMD_NETWORK_REPORT, [this](const QB_NetworkReport& report) { onResponse(report); });
}
