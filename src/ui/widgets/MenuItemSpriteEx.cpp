#include "ui/widgets/MenuItemSpriteEx.h"

#include "app/PlayAudioHelper.h"

using namespace engine;

bool MenuItemSpriteEx::init(Node* normal, Node* selected, Node* disabled, ClickCallback callback) {
    setOnClick([this, callback = std::move(callback)] { notify(callback, this); });
    return MenuItemSprite::init(normal, selected, disabled);
}

bool MenuItemSpriteEx::init(Node* normal, Node* selected, ClickCallback callback) {
    return init(normal, selected, nullptr, std::move(callback));
}

void MenuItemSpriteEx::selected() {
    MenuItemSprite::selected();
    if (m_sounds)
        PlayAudioHelper::getInstance().playAudioButtonClicked();
}
