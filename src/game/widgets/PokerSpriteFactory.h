#pragma once

#include "engine/scene/Sprite.h"

#include <map>

/// Makes card faces in three sizes: A (96 x 138) for hands, B (56 x 76) for the pool and C (40 x 50) for melds.
class PokerSpriteFactory {
public:
    static PokerSpriteFactory& getInstance() { return engine::shared<PokerSpriteFactory>(); }

    PokerSpriteFactory();

    /// Each gives a new sprite, or null for a point that has no face.
    engine::Sprite* getACard(std::uint8_t color, std::uint8_t point) const { return makeFace('A', color, point); }
    engine::Sprite* getBCard(std::uint8_t color, std::uint8_t point) const { return makeFace('B', color, point); }
    engine::Sprite* getCCard(std::uint8_t color, std::uint8_t point) const { return makeFace('C', color, point); }

    void clear() { m_faces.clear(); }

private:
    engine::Sprite* makeFace(char size, std::uint8_t color, std::uint8_t point) const;

    std::map<std::string, engine::RefPtr<engine::Sprite>> m_faces;
};
