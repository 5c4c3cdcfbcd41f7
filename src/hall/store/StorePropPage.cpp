#include "hall/store/StorePropPage.h"

#include "hall/LobbyTimes.h"
#include "hall/store/StoreGoodsPage.h"
#include "hall/store/StorePropListItem.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool StorePropPage::init(Size size) {
    constexpr float kColumnWidth = 272, kFoot = 28;
    setSize(size);
    m_list = add(create<ListViewX>(size - Size(kColumnWidth + 8, kFoot)), {.at = {0, kFoot}, .name = "props"});
    m_list->setGravity(0.5f);
    m_list->setItemMargin(8);
    m_list->setClickReach(20);
    m_list->setRowListener([this](TouchPhase phase) {
        if (phase == TouchPhase::Ended && m_list->isClick())
            ListItemSelectHandler();
    });
    m_emptyPanel = add(makeEmptyGoodsPanel("setting_bg4normal.png", size));
    return true;
}

void StorePropPage::SetPropListData(const std::vector<StorePropsData>& props) {
    m_emptyPanel->setVisible(props.empty());
    resizeList(*m_list, props.size(), [&](int) { return create<StorePropListItem>(m_list->width() - 2, 120.f); });
    for (int i = 0; i < std::ssize(props); ++i)
        m_list->item<StorePropListItem>(i)->SetItemData(props[i]);
}

void StorePropPage::ListItemSelectHandler() {
    auto* clicked = m_list->selectedRow<StorePropListItem>();
    if (!clicked || clicked->isOnBuyButton(m_list->GetLastTouchPoint()))
        return;
    if (clicked->GetIsExpand())
        clicked->fold(lobbyTimes::kPropFoldBackSeconds);
    else
        clicked->unfold(lobbyTimes::kPropUnfoldSeconds);
    for (int i = 0; i < m_list->itemCount(); ++i)
        if (auto* other = m_list->item<StorePropListItem>(i); other != clicked && other->GetIsExpand())
            other->fold(lobbyTimes::kPropUnfoldSeconds);
}
