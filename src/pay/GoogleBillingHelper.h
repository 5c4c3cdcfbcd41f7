#pragma once

#include "app/GroundInterface.h"
#include "data/records/JsonInterface.h"
#include "engine/core/Timers.h"
#include "pay/PaymentChannel.h"

/// A purchase that has been paid for, and that the payment API has yet to confirm.
struct GooglePlayRequestProductData : JsonInterface {
    std::string userId;
    std::string productId;
    std::string buyDiscount;
    /// The receipt.
    std::string orderInfo;

    bool decode(const engine::Json& json) override;
    bool operator==(const GooglePlayRequestProductData& other) const;

    /// Its members in their order, for reading it and for each way of writing it.
    static void fields(auto& m, auto& io) {
        io("user_id", m.userId)("product_id", m.productId)("buy_discount", m.buyDiscount)("oder_info", m.orderInfo);
    }
};

struct GooglePlayProduct {
    std::string productId;
    std::string type;
    /// Ready for display, in the player's currency.
    std::string price;
    std::string title;
    std::string description;
};

/// Payments through Google Play. A paid order stays in the settings, across runs, until the payment API has judged it.
class GoogleBillingHelper : public PaymentChannel, private platform::PayResultListener, private GroundInterface {
public:
    /// The results that leave a paid order waiting for its next report.
    static constexpr int kUnreadableConfirmation = -1, kNoConfirmation = 1002;

    /// Hears 0, `kNotSaved`, or the outcome of each report of its own order; nothing of a purchase that failed or was
    /// cancelled. May outlive its caller.
    using PayCallback = std::function<void(int result)>;
    using Products = std::vector<GooglePlayProduct>;
    /// 0, or 1 when the query failed, with all the products known so far.
    using InventoryCallback = std::function<void(int result, const Products& products)>;

    static GoogleBillingHelper& getInstance();
    static void destroy();
    static std::string getGooglePlayAppKey();
    GoogleBillingHelper();

    void loadIAPPlugin();
    void pay(PayOrder order, PayCallback callback);
    /// Sorts the ids and drops repeats. The callback takes the place of the last one.
    void getInventory(std::vector<std::string>& productIds, InventoryCallback callback);
    const Products& getProductVct() const { return m_products; }

    static bool isHasUnfinishOrder();
    static GooglePlayRequestProductData getLastOrderInfo();
    /// Starts reporting the unfinished orders, if there are any.
    void checkGooglePlayPayProduct();

private:
    static void pushOrder(const PayOrder& purchase);
    static void removeOrder(const GooglePlayRequestProductData& order);

    void onPayResult(int code, const std::string& message, const PayOrder& purchase) override;
    void onRequestProductsResult(int code, const std::string& details) override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long) override {}

    void onGooglePlayPayGetResult(const PayOrder& purchase);
    void onGooglePlaySendOrderToServer();
    void onConfirmation(const GooglePlayRequestProductData& order, const std::string& reply);
    void addProducts(const std::string& details);

    /// By the order's key until it is paid, and then by its receipt.
    PendingPurchases<PayCallback> m_unpaid;
    PendingPurchases<PayCallback> m_unconfirmed;
    Products m_products;
    InventoryCallback m_inventoryCallback;
    engine::Timers m_timers;
};
