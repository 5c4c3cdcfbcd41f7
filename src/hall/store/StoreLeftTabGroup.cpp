#include "hall/store/StoreLeftTabGroup.h"

#include "hall/store/StoreLeftTabGroupItem.h"
#include "ui/widgets/ListViewX.h"

using namespace engine;

namespace {

constexpr std::pair<STORE_PAY_TYPE, const char*> kGroups[] = {
    {kPayByGooglePlay, "Google play"}, {kPayBySms, "SMS"}, {kPayByCard, "Cards"}, {kPayByBank, "Bank"}};

} // namespace

bool StoreLeftTabGroup::init(Size size, const StoreChannels& channels) {
    Layout::init(size);
    add(create<NineSlice>("dlgbg-d-008.png", size - Size(StoreLeftTabGroupItem::kOverhang, 0), Rect(12, 12, 2, 2)),
        {.anchor = anchor::bottomLeft});
    m_groups = add(create<ListViewX>(size));
    setTabGroupData(channels);
    return true;
}

void StoreLeftTabGroup::setTabGroupData(const StoreChannels& channels) {
    m_groups->removeAllItems();
    for (const auto& [type, title] : kGroups) {
        StoreChannels members = channels;
        std::erase_if(members, [type = type](const StorePayTypeData& channel) { return channel.payType != type; });
        if (!members.empty())
            m_groups->addItem(
                create<StoreLeftTabGroupItem>(width() - StoreLeftTabGroupItem::kOverhang, title, members));
    }
}

void StoreLeftTabGroup::setSelectTabItem(STORE_MERCHANT_TYPE merchant) {
    for (int i = 0; i < m_groups->itemCount(); ++i)
        m_groups->item<StoreLeftTabGroupItem>(i)->setOneItemSelect(merchant);
}

void StoreLeftTabGroup::setGroupOpen(STORE_PAY_TYPE type, bool open) {
    for (int i = 0; i < m_groups->itemCount(); ++i)
        if (auto* group = m_groups->item<StoreLeftTabGroupItem>(i); group->getItemPayType() == type)
            group->setIsExpand(open);
}
