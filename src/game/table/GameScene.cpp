/*
 * Puts the table together from a service and its views, and passes the scene's life cycle on to
 * that service. The service is created first, since it supplies the game view and the chat panel
 * that are stacked above the background. Coming back from the background reaches it through a
 * delayed timer.
 */
#include "game/table/GameScene.h"

#include "app/PlayAudioHelper.h"
#include "data/player/PlayerRoom.h"
#include "game/extras/ComunicationLayer.h"
#include "game/service/GameService.h"
#include "game/table/GameBackGroundLayer.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"

using namespace engine;

namespace {

constexpr char kForegroundTimer[] = "SERVICE_WILL_ENTER_FOR_GROUND";

} // namespace

bool GameScene::init(bool, GAME_MODE mode) {
    setName("table");
    m_service = create<GameService>(mode);
    if (!m_service)
        return false;
    add(create<GameBackGroundLayer>(mode), {.z = 1});
    add(m_service->getGameView(), {.z = 2, .tag = 2});
    add(m_service->getComunicationView(), {.z = zOrder::tablePanel, .tag = 300, .name = "GPOP"});
    return true;
}

void GameScene::onEnter() {
    Scene::onEnter();
    playerRoom().set_user_status(USER_STATUS::Table);
    PlayAudioHelper::getInstance().playBackgroundMusic(PlayAudioHelper::kTableMusic);
}

void GameScene::onExit() {
    PlayAudioHelper::getInstance().stopCounterTimerAudio();
    Scene::onExit();
    // The service is told last, after the base class has handled the exit.
    m_service->onExit();
}

void GameScene::applicationDidEnterBackground() {
    // A return still waiting for its delay is dropped, so the service does not resume after it was
    // told to pause.
    timers().cancel(kForegroundTimer);
    m_service->WillEnterBackground();
}

void GameScene::applicationWillEnterForeground(long secondsAway) {
    timers().once(kForegroundTimer, tableTimes::kForegroundSeconds,
                  [this, secondsAway] { m_service->applicationWillEnterForeground(secondsAway); });
}
