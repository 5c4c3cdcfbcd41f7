#pragma once

#include "data/records/PropData.h"
#include "hall/gifts/GiftItem.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

/// One prop or gift at a larger size, with what can be done with it. Any of its buttons closes it.
class PropItemDetailDlg : public CommonPopupModelDlgBase {
public:
    struct Choice {
        std::string text;
        GiftAction action;
    };

    bool init(const PropData& prop);
    /// Without a text for the right button, the left one stands in the middle.
    bool init(const GiftData& gift, const Choice& left, const Choice& right = {});

    void setTitleString(std::string text) { m_title->setText(std::move(text)); }

private:
    void CreatePage(const std::string& title);
    engine::Label* addLine(std::string text, float fontSize, engine::Color color, engine::Vec2 topLeft);
    void addValue(const GiftData& gift, engine::Vec2 topLeft);
    void addButton(const std::string& text, float x, const std::string& name, std::function<void()> action);
    static void onRandomchipCardUse(std::int32_t cardId);

    engine::Label* m_title = nullptr;
    GoodsPicture* m_picture = nullptr;
};

/// The detail of one of the player's own gifts. It offers the sale only of a gift that can be sold.
PropItemDetailDlg* makeOwnGiftDialog(const GiftData& gift, GiftAction sell, GiftAction toggleDisplay);
