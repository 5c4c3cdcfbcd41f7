/*
 * Takes the card faces out of one layout file when constructed and hands out clones, so the stored
 * faces are never used up.
 */
#include "game/widgets/PokerSpriteFactory.h"

#include "cards/PokerCard.h"
#include "engine/layout/LayoutFile.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// The ace is the highest point in the code but is numbered 1 in the names of the layout.
std::string faceName(char size, std::uint8_t color, int point) {
    return fmt::format("pk{}_{}_{}", size, getColorType(color), point == kAce ? 1 : point);
}

} // namespace

PokerSpriteFactory::PokerSpriteFactory() {
    Node* layout = loadLayout("views/pokerui.csb");
    for (const char size : {'A', 'B', 'C'})
        for (const POKERCOLOR color : {kSpade, kHeart, kClub, kDiamond})
            for (int point = kTwo; point <= kAce; ++point) {
                const std::string name = faceName(size, color, point);
                Sprite* face = m_faces[name] = layout->require<Sprite>(name);
                // Detached and centred at the origin, a face carries nothing over from its place
                // in the layout.
                face->removeFromParent();
                face->setPosition({});
                face->setAnchor(anchor::center);
            }
}

Sprite* PokerSpriteFactory::makeFace(char size, std::uint8_t color, std::uint8_t point) const {
    // Looking up with find leaves the map unchanged for an unknown face, and the caller gets null.
    const auto face = m_faces.find(faceName(size, color, point));
    return face == m_faces.end() ? nullptr : static_cast<Sprite*>(face->second->clone());
}
