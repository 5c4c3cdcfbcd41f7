#pragma once

#include "engine/widgets/Menu.h"
#include "ui/widgets/ClickCallback.h"

/// A menu item that sounds when pressed.
class MenuItemSpriteEx : public engine::MenuItemSprite {
public:
    bool init(Node* normal, Node* selected = nullptr, Node* disabled = nullptr, ClickCallback callback = {});
    bool init(Node* normal, Node* selected, ClickCallback callback);

    void setSelectedAudioEffectEnable(bool enabled) { m_sounds = enabled; }
    void selected() override;

private:
    bool m_sounds = true;
};
