#pragma once

#include "engine/widgets/Layout.h"
#include "pay/StorePayTypeData.h"

/// A button of the channel column, which a click selects or unselects. It may wear a badge named "sale".
class StoreLeftTabItemBtn : public engine::Layout {
public:
    bool init(engine::Size size, Node* normal, Node* pressed, Node* selected);

    bool isSelected() const { return m_isSelected; }
    void setItemSelect(bool selected);
    const StorePayTypeData& getBtnData() const { return m_channel; }
    void setBtnData(const StorePayTypeData& channel) { m_channel = channel; }
    /// A discount of 0 hides the badge.
    void showSaleImg(int discount);
    void hideSaleImg() { m_badge->setVisible(false); }

protected:
    void updateLook() override;
    void onClick() override { setItemSelect(!m_isSelected); }

private:
    Node* m_normal = nullptr;
    Node* m_pressed = nullptr;
    Node* m_selected = nullptr;
    Node* m_badge = nullptr;
    StorePayTypeData m_channel;
    bool m_isSelected = false;
};
