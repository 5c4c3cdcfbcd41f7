#pragma once

#include "game/widgets/Card.h"

inline constexpr engine::Event<Card*> kPoolCardSelection{"POOLCARD_SELECTION"};
inline constexpr engine::Event<Card*> kPoolCardUnselection{"POOLCARD_UNSELECTION"};

/// A card of the discard pool. It rises while selected, and announces each change.
class PoolCard : public Card {
public:
    static constexpr engine::Size kSize{56, 76};

    using Card::init;
    bool init(POKERCOLOR color, POKERPOINT point) override;

protected:
    void onSelectionChanged() override;
};
