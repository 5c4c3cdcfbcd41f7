/*
 * Gives a card its face, its grey overlay and its selected state. Subclasses pass their own
 * pictures to build and react to selection through onSelectionChanged.
 */
#include "game/widgets/Card.h"

#include "game/widgets/PokerSpriteFactory.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The overlay is faint; a disabled card gets this many more of it.
constexpr int kExtraGreys = 8;

std::string greyName(int number) {
    return fmt::format("GREY_{}", number);
}

} // namespace

bool Card::init(POKERCOLOR color, POKERPOINT point) {
    return build({color, point}, PokerSpriteFactory::getInstance().getACard(color, point), "cardA_grey.png");
}

bool Card::build(PokerCard poker, Sprite* face, const std::string& greyPicture) {
    // Failing here is what makes creation yield null for a card without a face.
    if (!face)
        return false;
    m_poker = poker;
    setAnchor(anchor::center);
    setSize(face->size());
    m_face = add(face, {.at = size().center(), .z = 1});
    m_grey = add(create<Sprite>(greyPicture), {.at = size().center(), .z = 4, .hidden = true});
    return true;
}

void Card::enable() {
    setEnabled(true);
    m_grey->setVisible(false);
    for (int number = 1; number <= kExtraGreys; ++number)
        removeChild(greyName(number));
}

void Card::disable() {
    // Disabling twice would otherwise stack eight more greys on the card.
    if (!isEnabled())
        return;
    setEnabled(false);
    m_grey->setVisible(true);
    for (int number = 1; number <= kExtraGreys; ++number)
        add(m_grey->clone(), {.name = greyName(number)});
}

void Card::setSelected(bool selected) {
    // The hook below therefore runs only on a real change, and not when the same selection is set
    // again.
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (selected)
        enable();
    onSelectionChanged();
}

void Card::setSpecailCard() {
    if (!child("star"))
        add(create<Sprite>("card_star.png"),
            {.at = m_grey->boundingBox().origin() + Vec2(13, 11), .z = 2, .name = "star"});
}
