#pragma once

#include "data/records/GiftData.h"
#include "engine/widgets/Layout.h"

#include <array>
#include <span>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class GoodsPicture;

using GiftAction = std::function<void(const GiftData&)>;

/// One card of the gift store.
class GiftItem : public engine::Layout {
public:
    static constexpr engine::Size kSize{110, 130};

    bool init(const GiftData& gift = {}, GiftAction onTouch = {});
    void SetGiftData(const GiftData& gift, GiftAction onTouch);
    const GiftData& gift() const { return m_gift; }

private:
    GiftData m_gift;
    GiftAction m_onTouch;
    GoodsPicture* m_picture = nullptr;
    Node* m_timerBack = nullptr;
    engine::Label* m_validity = nullptr;
    Node* m_coin = nullptr;
    engine::Label* m_price = nullptr;
    engine::Sprite* m_cornerTag = nullptr;
    Node* m_inUse = nullptr;
};

/// A row of cards.
class GiftItemRowSprite : public engine::Layout {
public:
    static constexpr std::size_t kCards = 4;

    bool init(engine::Size size);
    /// Shows the first gifts; cards that are left over are hidden.
    void setGifts(std::span<const GiftData> gifts, const GiftAction& onTouch);

private:
    std::array<GiftItem*, kCards> m_cards{};
};
