#pragma once

#include "engine/widgets/ListView.h"
#include "hall/store/StoreEvents.h"

/// The column of payment channels, in a group for each way to pay. A pick raises `kStoreLeftTabChangeEvent`.
class StoreLeftTabGroup : public engine::Layout {
public:
    bool init(engine::Size size, const StoreChannels& channels);

    void setTabGroupData(const StoreChannels& channels);
    void setSelectTabItem(STORE_MERCHANT_TYPE merchant);
    void openPayTab(STORE_PAY_TYPE type) { setGroupOpen(type, true); }
    void closePayTab(STORE_PAY_TYPE type) { setGroupOpen(type, false); }

private:
    void setGroupOpen(STORE_PAY_TYPE type, bool open);

    engine::ListView* m_groups = nullptr;
};
