/*
 * Lays out one cell, a tappable plate with the picture on top and two texts below it, then fills
 * it from a gift or a prop. Both SetData overloads write into nodes that init makes, so init comes
 * first.
 */
#include "hall/gifts/PropDlgGoodsItem.h"

#include "app/Tr.h"
#include "hall/gifts/GoodsPicture.h"
#include "hall/gifts/GoodsTexts.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool PropDlgGoodsItem::init(std::function<void()> onTouch) {
    Layout::init(kSize);
    constexpr float kMiddle = kSize.width / 2;
    // 242 - 158 = 84 is left under the plate: the name is centred at 55 and the amount hangs down
    // from 26.
    constexpr float kPlateBottom = kSize.height - kPlateSize.height;
    const Node* plate =
        add(makeGoodsPlate(kPlateSize, std::move(onTouch)), {.at = {kMiddle, kPlateBottom + kPlateSize.height / 2}});
    m_icon = add(create<GoodsPicture>(0.8f), {.at = plate->position()});
    m_name = add(makeWrappedLabel("", 24, ink::body, kSize.width, Align::Center), {.at = {kMiddle, kPlateBottom - 29}});
    m_count = add(makeLabel("", 20, {156, 66, 75}), {.at = {kMiddle, kPlateBottom - 58}, .anchor = anchor::top});
    m_inUse = add(create<Sprite>("gift_using_icon.png"),
                  {.at = {kPlateSize.width, kPlateBottom}, .anchor = anchor::bottom, .hidden = true});
    return true;
}

void PropDlgGoodsItem::SetData(const GiftData& gift) {
    m_icon->showGift(gift);
    m_name->setText(gift.name);
    const auto minutes = minutesOf(gift);
    m_count->setText(minutes ? remainingTimeText(*minutes) : tr("user_info_detail_page.always_validity_label"));
    m_inUse->setVisible(gift.shown);
}

// Doesn't touch the in-use mark, which stays hidden as init left it while the cell is given props
// alone.
void PropDlgGoodsItem::SetData(const PropData& prop) {
    m_icon->setPicture(getFrameNameByPropId(prop.imageId));
    m_name->setText(prop.name);
    m_count->setText(propAmountText(prop));
}
