#pragma once

#include "hall/store/StoreGoodsPage.h"

/// The store's page of coin packs. No channel sells coins for a card, so its form orders nothing.
class StoreCoinPage : public StoreGoodsPage {
public:
    using Coins = std::vector<StoreCoinData>;

    bool init(engine::Size size, const StoreChannels& channels);

    void SetAllCoinListData(const Coins& coins) { take(m_lists.all, coins); }
    void SetLocalPayCoinListData(const Coins& coins) { take(m_lists.local, coins); }
    void SetOfficialPayCoinListData(const Coins& coins) { take(m_lists.official, coins); }

private:
    void take(Coins& list, const Coins& coins);
    void showChannel() override;
    void SetCoinListData(const Coins& coins);

    StorePackLists<StoreCoinData> m_lists;
    Node* m_oneFieldForm = nullptr;
};
