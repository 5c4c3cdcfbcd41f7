#pragma once

#include "hall/store/StoreEvents.h"
#include "pay/GoogleBillingHelper.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class CommonTabControl;
class StoreBuyHistoryPage;
class StoreChipPage;
class StoreCoinPage;
class StorePropPage;
struct ApiParam;
struct HttpResponseData;

/// The store: chips through each payment channel, props, and the purchase history. There is one for the whole run.
///     StoreDlg::create()->showOnScene();
class StoreDlg : public CommonPopupModelDlgBase {
public:
    using Chips = std::vector<StoreChipData>;
    using Coins = std::vector<StoreCoinData>;

    enum Page { kChipPage = 2001, kCoinPage, kHistoryPage, kPropPage };

    /// The one store. The first call fetches the chip packs.
    static StoreDlg* create();
    bool init();

    /// Puts the store on the running scene, on its chip page.
    void showOnScene(int z = zOrder::dialog) override;
    /// Shows page `kChipPage + index`. Call it after `showOnScene`.
    void setTopTabSelect(int index);
    void refrashStoreData();

    /// Blocks the store while a channel works, until the player closes it.
    void showLoadingLayer();
    void hideLoadingLayer();

    /// The coin page is not built until somebody asks for it.
    StoreCoinPage* CreateGoldPage();
    void getStoreUnipinChipsData(Chips& out) const;
    void getStoreUnipinCoinsData(Coins& out) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    template <class T>
    T* addPage(T* page);
    void CreatTabButtonGroup();
    void createLoadingLayer();
    void AddPageOnStage(int page);

    void request(std::string_view method, std::string_view area, const ApiParam& param,
                 void (StoreDlg::*onReply)(const HttpResponseData&));
    void RequestChipsData(int channel, int merchant);
    void RequestGoldsData(int channel, int merchant);
    void RequestHistoryData();
    void initLocalPayData();
    void onChipList(const HttpResponseData& reply);
    void onCoinList(const HttpResponseData& reply);
    void onChannelList(const HttpResponseData& reply);
    void onHistory(const HttpResponseData& reply);
    void onInventory(int code, const GoogleBillingHelper::Products& products);

    void noteDiscount(GoodsType kind, const StorePack& pack, int discount);
    void updataBankruptcyTimeData() const;
    void noteGoogleProduct(const StorePack& pack);
    void notifyResponseReceived();
    void checkGooglgPlayProducts();

    StoreChipPage* m_chipPage = nullptr;
    StoreCoinPage* m_coinPage = nullptr;
    StorePropPage* m_propPage = nullptr;
    StoreBuyHistoryPage* m_historyPage = nullptr;
    CommonTabControl* m_tabs = nullptr;
    Node* m_loadingLayer = nullptr;

    StoreChannels m_chipChannels;
    StoreChannels m_coinChannels;
    Chips m_googleChips;
    Chips m_localChips;
    Coins m_googleCoins;
    Coins m_otherCoins;
    StoreDiscountList m_discounts;
    std::vector<std::string> m_googleProductIds;
    /// The lists of packs still to come before Google Play is asked for its prices.
    int m_pendingReplies = 1;
};
