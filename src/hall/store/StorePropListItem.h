#pragma once

#include "data/records/StoreRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"

/// A prop for sale, whose description unfolds below it.
class StorePropListItem : public engine::Layout {
public:
    bool init(float width, float height);

    void SetItemData(const StorePropsData& prop);
    bool isOnBuyButton(engine::Vec2 world) const { return m_buyButton->containsWorld(world); }

    float GetNormalHeight() const { return m_head->height(); }
    float GetExpandHeight() const;
    bool GetIsExpand() const { return m_isExpanded; }
    void unfold(float seconds);
    void fold(float seconds);

protected:
    void onResize() override;

private:
    void addHead(engine::Size size);
    engine::ActionPtr resizing(float seconds, float to);
    void ShowDetail();
    void onBuyBtnHandler() const;
    static void onPayResultCallBack(int result);

    StorePropsData m_prop;
    bool m_isExpanded = false;
    engine::Button* m_background = nullptr;
    /// What shows while the row is folded.
    Node* m_head = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_bonus = nullptr;
    engine::Button* m_buyButton = nullptr;
    engine::Label* m_description = nullptr;
};
