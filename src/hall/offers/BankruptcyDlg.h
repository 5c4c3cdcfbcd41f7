#pragma once

#include "data/records/StoreRecords.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class BankRuptPayButton;
struct HttpResponseData;

/// What a player sees who has run out of chips: a notice, or chips at a discount for a limited time.
class BankruptcyDlg : public CommonPopupModelDlgBase {
public:
    enum class BankruptcyStep { Relief = 1, LastRelief, StoreWithBonus, Discount, Store };

    /// The discount shows the offer that the player state holds.
    bool init(BankruptcyStep step, std::int64_t chips);

private:
    void initNotice(BankruptcyStep step, std::int64_t chips);
    /// The last relief's way to free chips: the menu, taken from wherever it shows.
    static void takeFreeChipMenu();

    void initDiscountDlg();
    void startDiscountSchedult(int seconds);
    void onTimeOutUpdate(int seconds);
    void requestPayTypeData();
    void takeOffers(const HttpResponseData& channels);
    void createDashBoard();
    void selectedPayTypeHandler(std::size_t index);
    void askLocalPrices();
    void resetChipPrice(const StoreChipData& offer);
    void resetDiscount(int percent);

    Node* m_layout = nullptr;
    Node* m_panel = nullptr;
    BankRuptPayButton* m_payButton = nullptr;
    /// Those that the drop-down lists, in its order.
    std::vector<StoreChipData> m_offers;
    std::size_t m_selected = 0;
    int m_secondsLeft = 0;
};
