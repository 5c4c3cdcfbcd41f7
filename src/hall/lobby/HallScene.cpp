/*
 * Puts the one shared lobby view into a new scene and sets the player's status and music on
 * entering.
 */
#include "hall/lobby/HallScene.h"

#include "app/PlayAudioHelper.h"
#include "data/player/PlayerRoom.h"
#include "hall/lobby/HallView.h"

bool HallScene::createHall() {
    setName("lobby");
    HallView& view = HallView::getInstance();
    // The view outlives its scenes, so it must leave its old parent before it gets a new one.
    view.removeFromParent();
    view.startSession();
    add(&view);
    return true;
}

void HallScene::onEnter() {
    Scene::onEnter();
    playerRoom().set_user_status(USER_STATUS::Hall);
    PlayAudioHelper::getInstance().playBackgroundMusic(PlayAudioHelper::kLobbyMusic);
}
