/*
 * Draws gift cards and groups them four to a row. A card builds all its child nodes once, and
 * SetGiftData then fills, shows or hides them, so the same card can be given another gift at any
 * time. A touch on the plate hands the current gift to the callback that came with it.
 */
#include "hall/gifts/GiftItem.h"

#include "app/Format.h"
#include "app/Tr.h"
#include "hall/gifts/GoodsPicture.h"
#include "hall/gifts/GoodsTexts.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool GiftItem::init(const GiftData& gift, GiftAction onTouch) {
    Layout::init(kSize);
    const auto [w, h] = kSize;
    // Passes a copy, so the callback's argument stays intact even if the card is given another
    // gift meanwhile.
    add(makeGoodsPlate(kSize, [this] { notify(m_onTouch, GiftData(m_gift)); }), {.anchor = anchor::bottomLeft});
    m_picture = add(create<GoodsPicture>(0.5f), {.at = {w / 2, h / 2 + 5}});
    m_timerBack = add(create<NineSlice>("user_prop_timer_bg.png", Size(w - 16, 22)),
                      {.at = {8, h - 6}, .anchor = anchor::topLeft});
    m_validity =
        add(create<Label>("", TextStyle{.font = localFont(), .size = 18, .fitWidth = w - 22}, Color(192, 172, 138)),
            {.at = {w / 2, h - 17}});
    m_coin = add(create<Sprite>("giftStore_item_gold.png"), {.at = {w * 5 / 6, 20}, .anchor = anchor::right});
    m_price =
        add(create<Label>("", TextStyle{.font = localFont(), .size = 20, .fitWidth = w / 2 + 4}, Color(245, 209, 10)),
            {.at = {w / 2 + 13, 20}, .anchor = anchor::right});
    m_cornerTag = add(create<Sprite>(), {.at = {3, h - 3}, .anchor = anchor::topLeft});
    m_inUse = add(create<Sprite>("gift_using_icon.png"), {.at = {w, 0}, .anchor = anchor::bottom});
    // Has to come last, since it writes to the child nodes created above.
    SetGiftData(gift, std::move(onTouch));
    return true;
}

void GiftItem::SetGiftData(const GiftData& gift, GiftAction onTouch) {
    m_gift = gift;
    m_onTouch = std::move(onTouch);
    m_picture->showGift(gift);

    // The time left is shown just for gifts that somebody already has; a gift on sale gets no
    // timer.
    const bool isOwned = gift.listKind == GiftData::ListKind::Own || gift.listKind == GiftData::ListKind::OfFriend;
    m_timerBack->setVisible(isOwned && gift.minutesLeft > 0);
    m_validity->setText(m_timerBack->isVisible() ? remainingTimeText(gift.minutesLeft) : "");
    m_coin->setVisible(gift.price != 0);
    m_price->setText(gift.price != 0 ? convertAmount2StrTran(gift.price, 3) : "");
    m_inUse->setVisible(gift.shown);
    m_cornerTag->setVisible(gift.mark != 0);
    // Any mark other than 1 selects the hot picture. That includes 0, where the tag has just been
    // hidden.
    m_cornerTag->setPicture(gift.mark == 1 ? "gift_tab_new.png" : "gift_tab_hot.png");
}

bool GiftItemRowSprite::init(Size size) {
    Layout::init(size);
    // Equal gaps before, between and after the cards. A width of 608 leaves 168 beside four cards
    // of 110, so each gap is 33.6 and the cards start at 33.6, 177.2, 320.8 and 464.4.
    const float gap = (size.width - kCards * GiftItem::kSize.width) / (kCards + 1);
    float x = gap;
    for (GiftItem*& card : m_cards) {
        card = add(create<GiftItem>(), {.at = {x, size.height / 2}, .anchor = anchor::left, .hidden = true});
        x += GiftItem::kSize.width + gap;
    }
    return true;
}

// Gifts past the fourth are ignored, so a caller may pass all that remain and not cut the span to
// size.
void GiftItemRowSprite::setGifts(std::span<const GiftData> gifts, const GiftAction& onTouch) {
    for (std::size_t i = 0; i < kCards; ++i) {
        m_cards[i]->setVisible(i < gifts.size());
        if (i < gifts.size())
            m_cards[i]->SetGiftData(gifts[i], onTouch);
    }
}
