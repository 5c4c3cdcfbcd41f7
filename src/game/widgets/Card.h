#pragma once

#include "cards/PokerCard.h"
#include "engine/widgets/Layout.h"

/// A card of a hand, face up, anchored at its centre: `create<Card>(poker)`, which is null for a point that has no
/// face. It takes no touches itself; its owner asks `isEnabled` and `containsWorld`.
class Card : public engine::Layout {
public:
    static constexpr engine::Size kSize{96, 138};

    virtual bool init(POKERCOLOR color, POKERPOINT point);
    bool init(const PokerCard& poker) { return init(POKERCOLOR(poker.color), POKERPOINT(poker.point)); }

    PokerCard getPoker() const { return m_poker; }
    bool operator==(const PokerCard& poker) const { return m_poker == poker; }

    void enable();
    /// Greys the card.
    void disable();
    bool isSelected() const { return m_selected; }
    /// Selecting also enables the card.
    void setSelected(bool selected);
    virtual void showLight() {}
    virtual void hideLight() {}
    /// Puts a star in the bottom left corner.
    void setSpecailCard();
    void destroy() { removeFromParent(); }

protected:
    bool build(PokerCard poker, engine::Sprite* face, const std::string& greyPicture);
    virtual void onSelectionChanged() {}
    engine::Sprite* face() const { return m_face; }

private:
    PokerCard m_poker;
    engine::Sprite* m_face = nullptr;
    engine::Sprite* m_grey = nullptr;
    bool m_selected = false;
};

template <std::derived_from<Card> T>
PokerCards pokersOf(const std::vector<T*>& cards) {
    PokerCards pokers;
    for (const Card* card : cards)
        pokers.push_back(card->getPoker());
    return pokers;
}
