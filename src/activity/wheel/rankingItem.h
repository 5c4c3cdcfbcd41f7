/*
 * Declares the node for one winner's line, which is filled once from a record; afterwards its own
 * setters change just the two text colours.
 */
#pragma once

#include "activity/wheel/WheelRecords.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

namespace engine {
class Sprite;
}

/// One recent winner in the wheel's ticker: head, name, the prize in words and its picture.
class rankingItem : public engine::Layout {
public:
    static rankingItem* create(const WheelRecord& record, const std::vector<WheelAwardItemData>& sectors,
                               engine::Size size);
    bool init(const WheelRecord& record, const std::vector<WheelAwardItemData>& sectors, engine::Size size);

    void setUserNameColor(engine::Color color);
    void setAwardDspColor(engine::Color color);

private:
    engine::Sprite* addHead(const WheelRecord& record);

    float m_width = 0;
    float m_height = 0;
    // These children are null until init has run, so the colour setters must not be called before
    // it.
    engine::Sprite* m_head = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_awardLabel = nullptr;
    engine::Sprite* m_awardIcon = nullptr;
};
