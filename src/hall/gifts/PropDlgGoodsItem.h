#pragma once

#include "data/records/PropData.h"
#include "hall/gifts/GiftItem.h"

/// A cell of the player's belongings: a gift or a prop, with its name and how much of it is left.
class PropDlgGoodsItem : public engine::Layout {
public:
    static constexpr engine::Size kSize{140, 242};
    static constexpr engine::Size kPlateSize{128, 158};

    bool init(std::function<void()> onTouch);
    void SetData(const GiftData& gift);
    void SetData(const PropData& prop);

private:
    GoodsPicture* m_icon = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_count = nullptr;
    Node* m_inUse = nullptr;
};
