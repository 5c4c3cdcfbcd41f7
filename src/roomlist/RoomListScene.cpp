/*
 * Ties the room list service to the scene's time on screen: it starts after the base class has
 * entered and stops before it exits.
 */
#include "roomlist/RoomListScene.h"

#include "data/player/PlayerRoom.h"
#include "roomlist/RoomListView.h"

using namespace engine;

bool RoomListScene::init(GAME_MODE mode) {
    setName("room list");
    m_service = create<RoomListService>(mode);
    add(m_service->getRoomListView(), {.z = 2, .tag = 2});
    return true;
}

void RoomListScene::onEnter() {
    Scene::onEnter();
    playerRoom().set_user_status(USER_STATUS::RoomList);
    m_service->start();
}

void RoomListScene::onExit() {
    m_service->stop();
    Scene::onExit();
}
