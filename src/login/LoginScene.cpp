/*
 * Holds the login layer as its content and sets the player's status to Login on each entry.
 */
#include "login/LoginScene.h"

#include "data/player/PlayerRoom.h"
#include "login/LoginLayer.h"

using namespace engine;

bool LoginScene::init(bool /*autoFlag*/) {
    setName("login");
    return add(create<LoginLayer>()) != nullptr;
}

void LoginScene::onEnter() {
    Scene::onEnter();
    playerRoom().set_user_status(USER_STATUS::Login);
}
