#pragma once

#include "app/GroundInterface.h"
#include "data/records/StoreRecords.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "pay/PaymentChannel.h"

class StoreChipNumberSprite;

/// Where a purchase was started.
enum class PAY_FOR_PRODUCT_SOURCE { Store = 0, Bankruptcy = 10 };

/// Ready for display.
std::string priceText(const StorePack& pack);

/// One pack for sale, and its purchase. A subclass that does not run `init` has the purchase without the row's looks.
class StoreChipAndGoldItem : public engine::Layout, public GroundInterface {
public:
    bool init(engine::Size size, const std::string& background = {}, const engine::Rect& insets = {});

    void SetData(const StoreChipData& chips);
    void SetData(const StoreCoinData& coins);
    void onPayForProduct(PAY_FOR_PRODUCT_SOURCE source);
    /// Blocks the store until the result, which it then shows.
    static void payThroughBluePay(const PayOrder& order);

    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground(long secondsAway) override;

    // The channels' results. 0 is success.
    virtual void onGooglePayCallBack(int code);
    virtual void onMimopayPayCallBack(int code, const std::string& message, const PayOrder& result,
                                      const StoreChipData& chips);
    void onMimopayPayCallBack(int code, const std::string& message, const PayOrder& result, const StoreCoinData& coins);
    virtual void onSmsCallBack(const std::string& /*text*/) {}
    virtual void onMimopaySmsUpointCallback(int code, const std::string& message, const PayOrder& result,
                                            const std::string& amount);
    virtual void onMimopaySmsUpointConfirmCallback(const std::string& number, const std::string& text);

protected:
    const StoreChipData& chipData() const { return m_chips; }

private:
    const StorePack& pack() const;
    std::int64_t baseAmount() const { return m_sellsChips ? m_chips.chips : m_coins.coins; }
    /// With the bonus, rounded up.
    std::int64_t totalAmount() const;

    void addAmounts();
    void addBuyButton();
    void refresh();
    void showIcon();
    void showAmounts();
    void showPrice();

    PayOrder makeOrder(PAY_FOR_PRODUCT_SOURCE source) const;
    void payThroughGooglePlay(const PayOrder& order);
    void payThroughMolPay(const PayOrder& order) const;

    StoreChipData m_chips;
    StoreCoinData m_coins;
    bool m_sellsChips = true;
    /// Follows a return from the background a little late, so that the player sees the tip.
    bool m_inForeground = true;
    /// These run off stage too: the store may be closed by the time of a result.
    engine::Timers m_payTimers;

    engine::Sprite* m_icon = nullptr;
    StoreChipNumberSprite* m_total = nullptr;
    StoreChipNumberSprite* m_base = nullptr;
    Node* m_strikeLine = nullptr;
    engine::Label* m_bonus = nullptr;
    Node* m_buyButton = nullptr;
    engine::Label* m_price = nullptr;
};
