#pragma once

#include "engine/scene/Sprite.h"

/// A number in digit pictures, followed by a plus sign, that counts up with a tick. Anchored at its centre.
class NumberRollerView : public engine::Node {
public:
    /// It has as many places as `largest`, and stays at all nines beyond them.
    bool init(int largest);

    /// Shows `start` now and each following value up to `target`, evenly over the seconds.
    void show(float seconds, int target, int start);

private:
    void showValue(int value);

    std::vector<engine::Sprite*> m_digits;
    engine::Sprite* m_addSign = nullptr;
    int m_current = 0;
};
