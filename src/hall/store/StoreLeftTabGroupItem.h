#pragma once

#include "engine/widgets/Layout.h"
#include "hall/store/StoreEvents.h"

class StoreLeftTabItemBtn;

/// The channels of one way to pay, each named "channel" and its id, under a title that folds them away.
class StoreLeftTabGroupItem : public engine::Layout {
public:
    /// How far a chosen channel's arrow reaches beyond the group's width.
    static constexpr float kOverhang = 20;

    bool init(float width, const std::string& title, const StoreChannels& channels);

    /// -1 without channels.
    int getItemPayType() const;
    void setOneItemSelect(STORE_MERCHANT_TYPE merchant);
    void setAllItemUnSelect();

    bool getIsExpand() const { return m_isExpanded; }
    /// At once.
    void setIsExpand(bool expanded);
    float getNormalHeight() const;
    float getExpandHeight() const;

protected:
    void onResize() override;
    void onExit() override;

private:
    void onTitleBtnHandler();
    void onChannelPicked(const StorePayTypeData& picked);
    void onStoreDiscountChange(const StoreDiscountList& discounts);

    StoreLeftTabItemBtn* m_title = nullptr;
    Node* m_window = nullptr;
    std::vector<StoreLeftTabItemBtn*> m_buttons;
    bool m_isExpanded = true;
};
