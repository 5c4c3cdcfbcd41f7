/*
 * Lays out a store page as a channel column and a pack list, and routes channel picks to the
 * page's showChannel. build comes first, as the other methods use the column and the list it
 * makes. A pick, from the event or through SetDefaultSelectPayItem, is stored in m_selected before
 * showChannel reads it.
 */
#include "hall/store/StoreGoodsPage.h"

#include "app/Tr.h"
#include "hall/store/StoreLeftTabGroup.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kGap = 4;

} // namespace

Node* makeEmptyGoodsPanel(const std::string& picture, Size size) {
    auto* panel = create<NineSlice>(picture, size);
    panel->setAnchor(anchor::bottomLeft);
    panel->add(makeLabel(tr("store.store_goods_page_default_label"), 24, kEmptyPageInk), {.at = size.center()});
    return panel;
}

// makeRow gets the index that its row will have. Kept rows are not rebuilt, so the caller
// refreshes their content.
void resizeList(ListView& list, std::size_t count, const std::function<Node*(int)>& makeRow) {
    while (list.items().size() > count)
        list.removeItem(list.itemCount() - 1);
    while (list.items().size() < count)
        list.addItem(makeRow(list.itemCount()));
}

void StoreGoodsPage::build(Size size, const StoreChannels& channels, const Look& look) {
    setSize(size);
    // At width 900 and 6 parts the column is 300 wide, and the list is 900 - 300 - 8 = 592 wide
    // from x 304, with 4 free on either side.
    const float columnWidth = std::floor(2 * size.width / static_cast<float>(look.parts));
    const Size listSize(std::floor(size.width - columnWidth - 2 * kGap), size.height);
    const Vec2 listCorner(columnWidth + kGap, 0);

    m_emptyPanel = add(makeEmptyGoodsPanel(look.emptyPicture, listSize), {.at = listCorner});
    m_column = add(create<StoreLeftTabGroup>(Size(columnWidth, size.height), channels));
    m_list = add(create<ListView>(listSize), {.at = listCorner, .name = "packs"});
    m_list->setBounce(true);
    m_list->setGravity(0.5f);

    // goods is copied because look may be gone when the event comes. The test drops picks of
    // channels that sell other goods.
    subscriptions().listen(kStoreLeftTabChangeEvent, [this, goods = look.goods](const StorePayTypeData& channel) {
        if (channel.goodsType == goods)
            LeftTabBtnChangeHandler(channel);
    });
}

void StoreGoodsPage::SetPayTypeData(const StoreChannels& channels) {
    m_column->setTabGroupData(channels);
}

void StoreGoodsPage::SetDefaultSelectPayItem(const StorePayTypeData& channel) {
    m_column->setSelectTabItem(channel.payId);
    LeftTabBtnChangeHandler(channel);
}

void StoreGoodsPage::LeftTabBtnChangeHandler(const StorePayTypeData& channel) {
    m_selected = channel;
    showChannel();
}

void StoreGoodsPage::addHeader(Node* header) {
    m_headers.push_back(add(header, {.anchor = anchor::bottomLeft, .hidden = true}));
}

void StoreGoodsPage::layoutRightListView() {
    // With height 500 and visible headers of 96 and 100, these sit at y 404 and 300, and the list
    // gets the lower 296.
    float top = height();
    for (Node* header : m_headers) {
        if (!header->isVisible())
            continue;
        header->setPosition({m_list->position().x, top - header->height()});
        top -= header->height() + kGap;
    }
    m_list->setSize({m_list->width(), top});
}
