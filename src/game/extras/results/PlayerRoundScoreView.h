#pragma once

#include "engine/scene/Sprite.h"
#include "game/table/BaseView.h"

/// A seat's round score, as a digit picture in a layout's node.
class PlayerRoundScoreView : public BaseView {
public:
    PlayerRoundScoreView(engine::Node* root, int index);

    float show() override;
    float hide() override;
    void setNum(int number);
    /// Pulses first.
    void changeNum(int number);

private:
    engine::Sprite* m_digit;
};
