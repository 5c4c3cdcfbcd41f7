#pragma once

#include "activity/wheel/WheelRecords.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// One sector's label on the wheel: the picture of its words, and under it the picture of its prize.
class WheelAwardItem : public engine::Node {
public:
    static WheelAwardItem* create(const WheelAwardItemData& sector);
    bool init(const WheelAwardItemData& sector);

    std::int16_t sectorId() const { return m_id; }

private:
    std::int16_t m_id = 0;
    engine::Sprite* m_propSprite = nullptr;
    engine::Sprite* m_textSprite = nullptr;
};
