#pragma once

#include "engine/text/BitmapLabel.h"

/// The number of cards in a draw pile, which pulses when it changes. It starts at a whole pack.
class PileCounter : public engine::Node {
public:
    bool init();

    int count() const { return m_count; }
    void setCount(int count);

private:
    engine::BitmapLabel* m_label = nullptr;
    int m_count = 52;
};
