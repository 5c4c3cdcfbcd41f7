#pragma once

class ScrollviewSliders;

#include "engine/widgets/ScrollView.h"
#include "hall/gifts/PropDlgGoodsItem.h"

/// A grid of belongings that ends with a button for getting more.
class PropDlgPage : public engine::Layout {
protected:
    void CreateContent(engine::Size size, std::function<void()> onAdd);
    /// Leaves that many cells, each in its slot, and the add button behind them.
    void arrange(std::size_t count);
    virtual void OnShowItemDetailDlg(std::size_t index) = 0;

    std::vector<PropDlgGoodsItem*> m_cells;
    Node* m_addButton = nullptr;

private:
    engine::Vec2 topLeftOf(std::size_t slot) const;

    engine::ScrollView* m_view = nullptr;
    ScrollviewSliders* m_scrollBar = nullptr;
};

class PropDlgGiftsPage : public PropDlgPage {
public:
    bool init(engine::Size size);
    void SetGiftData(const std::vector<GiftData>& gifts);

private:
    void OnShowItemDetailDlg(std::size_t index) override;

    std::vector<GiftData> m_gifts;
};

class PropDlgPropsPage : public PropDlgPage {
public:
    bool init(engine::Size size);
    void SetPropData(const std::vector<PropData>& props);

private:
    void OnShowItemDetailDlg(std::size_t index) override;

    std::vector<PropData> m_props;
};
