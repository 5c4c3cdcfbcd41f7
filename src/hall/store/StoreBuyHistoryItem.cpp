/*
 * Builds and fills one row of the purchase history. What slides hangs under one content node,
 * while the time and the delete button are direct children of the row. `DeleteSlide` works on the
 * content and the button, and a press hands the order id and the row to the callback. `init` must
 * run before the other methods, which use the nodes and the slide it makes.
 */
#include "hall/store/StoreBuyHistoryItem.h"

#include "ui/widgets/Makers.h"

using namespace engine;

bool StoreBuyHistoryItem::init(Size size, const std::string& background) {
    Layout::init(size);
    setBackground(background);
    const float middle = size.height / 2;
    m_content = add(create<Node>());
    m_content->add(create<Sprite>("free_chip_award_chip_1.png"), {.at = {20, middle}, .anchor = anchor::left});
    m_goods = m_content->add(makeLabel("", 28, ink::body), {.at = {120, middle}, .anchor = anchor::left});
    m_channel =
        m_content->add(makeLabel("", 28, ink::body), {.at = {size.width / 2 - 80, middle}, .anchor = anchor::left});
    // The time keeps its place, or sliding would cut it off.
    m_time = add(makeLabel("", 24, {156, 66, 75}), {.at = {size.width - 25, middle}, .anchor = anchor::right});

    m_deleteButton = add(create<Button>("message_delete_btn.png"), {.z = 2, .name = "delete", .hidden = true});
    // The button's width comes from its picture, so it is placed after creation. A width of 60
    // gives x = 35, leaving 5 free at the left edge.
    m_deleteButton->setPosition({m_deleteButton->width() / 2 + 5, middle});
    m_deleteButton->setPressZoom(0.5f);
    // The id is read at the press, so a reused row reports the purchase it shows now.
    m_deleteButton->setOnClick([this] { notify(m_onDelete, m_orderId, this); });
    m_deleteButton->setOpacity(0);
    m_deleteMode.emplace(m_content, m_deleteButton, DeleteSlide::Leaving::HidesTheButton);
    return true;
}

void StoreBuyHistoryItem::SetItemData(const StoreBuyLogData& purchase) {
    m_orderId = static_cast<std::uint32_t>(purchase.orderId);
    m_goods->setText(purchase.goodsLabel);
    m_channel->setText(purchase.channelLabel);
    m_time->setText(purchase.buyTime);
}

void StoreBuyHistoryItem::ShowDeleteBtn() {
    // The extra 10 leaves 5 on either side of the button: one 60 wide moves the content by 70.
    m_deleteMode->enter(m_deleteButton->width() + 10);
}

void StoreBuyHistoryItem::HideDeleteBtn() {
    m_deleteMode->leave();
}

void StoreBuyHistoryItem::onExit() {
    // Closing the store stops the slide, and the row is used again.
    m_deleteMode->finish();
    Layout::onExit();
}
