#pragma once

#include "hall/store/StoreGoodsPage.h"
#include "pay/PaymentChannel.h"

#include <optional>

/// The store's page of chip packs. A card channel's packs are bought through a form above them.
class StoreChipPage : public StoreGoodsPage {
public:
    using Chips = std::vector<StoreChipData>;

    bool init(engine::Size size, const StoreChannels& channels);

    void SetAllChipsListData(const Chips& chips) { take(m_lists.all, chips); }
    void SetLocalPayChipListData(const Chips& chips) { take(m_lists.local, chips); }
    void SetOfficialPayChipListData(const Chips& chips) { take(m_lists.official, chips); }

private:
    void take(Chips& list, const Chips& chips);
    void showChannel() override;
    void SetChipListData(const Chips& chips);
    /// Returns how many rows it leaves ahead of the packs.
    int updateFirstPayRow();
    Node* makeActivityBanner(engine::Size size);
    /// Leaves the store for the activity center, on that tab.
    void openActivityCenter(int tab);
    void OnOneTextInputCallback(const std::string& card) { payByCard({{"card", card}}); }
    void OnTwoTextInputCallback(const std::string& card, const std::string& serial);
    void payByCard(PayOrder typed);

    StorePackLists<StoreChipData> m_lists;
    Chips m_shown;
    Node* m_banner = nullptr;
    std::optional<int> m_bannerTab;
    Node* m_oneFieldForm = nullptr;
    Node* m_twoFieldForm = nullptr;
};
