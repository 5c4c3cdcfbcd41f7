#pragma once

#include "ui/widgets/ChipRoller.h"

/// A jackpot counter: a pot of gold, then picture digits in groups of three.
class ThreeChipRoller : public ChipRoller {
public:
    bool init(int count);

private:
    engine::Node* makeCell();
};
