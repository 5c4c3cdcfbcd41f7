#include "hall/store/StoreLeftTabItemBtn.h"

#include "app/Format.h"

#include <fmt/format.h>

using namespace engine;

bool StoreLeftTabItemBtn::init(Size size, Node* normal, Node* pressed, Node* selected) {
    Layout::init(size);
    m_normal = add(normal, {.anchor = anchor::bottomLeft});
    m_pressed = add(pressed, {.anchor = anchor::bottomLeft});
    m_selected = add(selected, {.anchor = anchor::bottomLeft});
    m_badge =
        add(create<Sprite>("store_dlg_left_sale_background.png"),
            {.at = {size.width - 6, size.height - 6}, .anchor = anchor::topRight, .name = "sale", .hidden = true});
    updateLook();
    return true;
}

void StoreLeftTabItemBtn::setItemSelect(bool selected) {
    m_isSelected = selected;
    updateLook();
}

void StoreLeftTabItemBtn::updateLook() {
    m_pressed->setVisible(isPressed());
    m_selected->setVisible(!isPressed() && m_isSelected);
    m_normal->setVisible(!isPressed() && !m_isSelected);
}

void StoreLeftTabItemBtn::showSaleImg(int discount) {
    if (discount == 0)
        return hideSaleImg();
    m_badge->setVisible(true);
    m_badge->removeAllChildren();
    m_badge->add(makeMoneySpByStr(fmt::format("+{}%", discount), "discountLabelSmall_"),
                 {.at = m_badge->size().center() + Vec2(0, 2), .anchor = anchor::center});
}
