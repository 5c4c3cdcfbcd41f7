#pragma once

#include "cards/PokerCard.h"
#include "engine/scene/Sprite.h"
#include "game/table/BaseView.h"

/// Shows a chosen suit and number in a small panel that drops into place.
class SelectNumView : public BaseView {
public:
    /// The node holds the sprites "selectNumType" and "selectNum", each followed by the index.
    SelectNumView(engine::Node* node, int index);

    using BaseView::show;
    void show(POKERCOLOR type, int number);
    float hide() override;

private:
    engine::Sprite* m_type;
    engine::Sprite* m_number;
    engine::Vec2 m_home;
};
