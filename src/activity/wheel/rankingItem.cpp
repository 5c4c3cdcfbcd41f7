/*
 * Builds one line of the winners' list from a record and the wheel's sectors. The head is placed
 * first, from the size of the line, and the name, prize text and prize picture take their
 * positions from it. The head and prize pictures go through the image helper.
 */
#include "activity/wheel/rankingItem.h"

#include "app/ImageHelper.h"
#include "app/StringUtils.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kHeadSide = 50;
constexpr int kNameFontSize = 24;
constexpr int kAwardFontSize = 20;
constexpr int kTextWidth = 150;

void scaleToHead(Sprite* head) {
    // The two sides are scaled apart, so 100 by 200 becomes 50 by 50 with scales 0.5 and 0.25. A
    // picture without a size is left alone, as it would divide by zero.
    if (head->width() > 0 && head->height() > 0)
        head->setScale(kHeadSide / head->width(), kHeadSide / head->height());
}

} // namespace

rankingItem* rankingItem::create(const WheelRecord& record, const std::vector<WheelAwardItemData>& sectors, Size size) {
    return engine::create<rankingItem>(record, sectors, size);
}

bool rankingItem::init(const WheelRecord& record, const std::vector<WheelAwardItemData>& sectors, Size size) {
    Layout::init();
    m_width = size.width;
    m_height = size.height;
    // addHead reads m_width and m_height, so they must be set by now.
    m_head = addHead(record);

    m_nameLabel = add(makeLabel(longStringFormatShort(record.nick, kNameFontSize, kTextWidth), kNameFontSize),
                      {.at = m_head->position() + Vec2(23 + 22, 35), .anchor = anchor::topLeft, .name = "winner_name"});
    // Rewards count from 1 and the sectors from 0: reward 3 reads sectors[2]. Reward 0, or 9 with
    // eight sectors, gives a blank text instead of a read outside the vector.
    const bool known = record.reward >= 1 && static_cast<std::size_t>(record.reward) <= sectors.size();
    m_awardLabel = add(
        makeLabel(longStringFormatShort(known ? sectors[record.reward - 1].desc : " ", kAwardFontSize, kTextWidth),
                  kAwardFontSize, {255, 183, 66}),
        {.at = {m_nameLabel->position().x, m_head->position().y}, .anchor = anchor::topLeft, .name = "winner_award"});

    // The bottom of the prize picture is level with the lower edge of the head, 200 to the right
    // of its centre.
    m_awardIcon =
        add(engine::create<Sprite>(),
            {.at = m_head->position() + Vec2(30 + 170, -m_head->boundingBox().height / 2), .anchor = anchor::bottom});
    ImageHelper::instance().updateSpriteImage(m_awardIcon, record.rewardUrl,
                                              fmt::format("wheel_of_upoint_ranking_award_icon{}.png", record.reward));
    setSize({m_width, m_height});
    return true;
}

Sprite* rankingItem::addHead(const WheelRecord& record) {
    auto* head = add(engine::create<Sprite>("user_head_img_default_male.png"),
                     {.at = {m_width / 6.9f, m_height / 2}, .anchor = anchor::center});
    // The default picture needs its own scaling, because it stays when no other is found; the
    // callback scales again for a picture of another size.
    scaleToHead(head);
    ImageHelper::instance().updateUserHeadImage(head, static_cast<int>(record.imgType), static_cast<int>(record.userId),
                                                record.imgUrl, [](Sprite* sprite, bool found) {
                                                    if (found)
                                                        scaleToHead(sprite);
                                                });
    return head;
}

void rankingItem::setUserNameColor(Color color) {
    m_nameLabel->setColor(color);
}

void rankingItem::setAwardDspColor(Color color) {
    m_awardLabel->setColor(color);
}
