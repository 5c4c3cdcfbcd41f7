/*
 * Builds the card in size B with its grey picture, and on each change of selection slides it and
 * tells listeners.
 */
#include "game/widgets/PoolCard.h"

#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"
#include "game/widgets/PokerSpriteFactory.h"

using namespace engine;

bool PoolCard::init(POKERCOLOR color, POKERPOINT point) {
    return build({color, point}, PokerSpriteFactory::getInstance().getBCard(color, point), "cardB_grey.png");
}

void PoolCard::onSelectionChanged() {
    // The move is relative, so the 10 points up and down cancel out.
    run(act::moveBy(tableTimes::kHandSlide, {0, isSelected() ? 10 : -10}));
    events().raise(isSelected() ? kPoolCardSelection : kPoolCardUnselection, this);
}
