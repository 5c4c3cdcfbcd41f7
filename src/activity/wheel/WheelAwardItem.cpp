/*
 * Builds a sector's label from two sprites, the words at the node's middle and the prize straight
 * below, and has ImageHelper fill each from an address and an image name.
 */
#include "activity/wheel/WheelAwardItem.h"

#include "app/ImageHelper.h"
#include "engine/scene/Sprite.h"

using namespace engine;

WheelAwardItem* WheelAwardItem::create(const WheelAwardItemData& sector) {
    return engine::create<WheelAwardItem>(sector);
}

bool WheelAwardItem::init(const WheelAwardItemData& sector) {
    // The first sector's prize picture stands further from its words.
    constexpr float kFirstPrizeGap = 65, kPrizeGap = 50;
    m_id = sector.id;
    m_textSprite = add(engine::create<Sprite>(), {.at = {width() / 2, 0}, .anchor = anchor::center});
    ImageHelper::instance().updateSpriteImage(m_textSprite, sector.url, sector.getDescImgName());
    // The prize sits at y = -65 for id 1 and at -50 otherwise, so m_id has to be set before this.
    m_propSprite =
        add(engine::create<Sprite>(), {.at = m_textSprite->position() - Vec2(0, m_id == 1 ? kFirstPrizeGap : kPrizeGap),
                                       .anchor = anchor::center});
    ImageHelper::instance().updateSpriteImage(m_propSprite, sector.top, sector.getPropImgName());
    return true;
}
