#pragma once

#include "cards/PokerCard.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"

/// Flashes a big ace or joker over the table for a moment.
class BigPokerAnimationView : public engine::Layer {
public:
    /// False for any other card.
    bool init(const PokerCard& card);

    /// Adds the view to the running scene, where it was placed.
    void show();
    void destroy() { removeFromParent(); }

private:
    engine::Armature* m_flash = nullptr;
    engine::Node* m_card = nullptr;
};
