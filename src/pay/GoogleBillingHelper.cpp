/*
 * Takes a Google Play purchase from the order to the server's verdict. `pay` saves the order and
 * hands it to the payment plugin; a successful result joins a list in the settings, and a timer
 * reports the newest entry until a verdict removes it. As the list is in the settings, an
 * unreported purchase can outlast the run. The waiting callback is filed under the saved order's
 * key until payment, then under the receipt. Product details for `getInventory` are gathered apart
 * from this.
 */
#include "pay/GoogleBillingHelper.h"

#include "app/ConfigHelpMgr.h"
#include "app/Keys.h"
#include "app/StringUtils.h"
#include "app/UserDefaultHelper.h"
#include "data/CurrentUser.h"
#include "data/records/JsonFields.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Notify.h"
#include "engine/storage/Settings.h"
#include "net/http/HttpRequestHelper.h"
#include "platform/Platform.h"
#include "ui/rewards/SharedNode.h"

using namespace engine;

namespace {

using Orders = std::vector<GooglePlayRequestProductData>;

constexpr char kOrderKey[] = "IAPSecKey";
constexpr char kReceipt[] = "response";
constexpr char kReportTimer[] = "google_play_send_order_to_server";
constexpr float kFirstReportDelay = 0.4f;
constexpr float kReportInterval = 40;
constexpr int kReportRepeats = 5;

/// Takes each member that is a JSON string.
struct OrderReader {
    JsonFields fields;

    OrderReader& operator()(std::string_view key, std::string& field) {
        fields.text(key, field);
        return *this;
    }
};

/// Each member as a JSON string, as the settings keep it.
struct StoredOrderWriter {
    JsonText object = JsonText::object();

    StoredOrderWriter& operator()(std::string_view key, const std::string& field) {
        object.add(key, field);
        return *this;
    }
};

/// Unchanged where it can be, since a receipt is signed.
std::string asJsonValue(const std::string& text) {
    // Parsing is only a test, and the original text is passed on, since writing the parsed value
    // anew could change its blanks. Thus 12 goes out as a number, while abc becomes a quoted
    // string.
    return Json::parse(text) ? text : JsonText(text).text();
}

/// Each member as the JSON that its text holds, as the payment API takes it; a blank follows the first comma only.
struct ReportWriter {
    std::string body = "{";
    int written = 0;

    ReportWriter& operator()(std::string_view key, const std::string& field) {
        // Three members come out as {"a":1, "b":2,"c":3}.
        body += written == 0 ? "" : written == 1 ? ", " : ",";
        body += JsonText(key).text() + ":" + asJsonValue(field);
        ++written;
        return *this;
    }
};

Orders storedOrders() {
    const std::string text = settings().getString(UserDefaultHelper::USERDEFAULT_HELPER_GOOGLE_PAY_ORDER_INFO);
    return decodeRecords<GooglePlayRequestProductData>(Json::parse(text));
}

void storeOrders(const Orders& orders) {
    JsonText array = JsonText::array();
    for (const GooglePlayRequestProductData& order : orders) {
        StoredOrderWriter writer;
        GooglePlayRequestProductData::fields(order, writer);
        array.push(writer.object);
    }
    settings().set(UserDefaultHelper::USERDEFAULT_HELPER_GOOGLE_PAY_ORDER_INFO, array.text());
}

JsonText reportOf(const GooglePlayRequestProductData& order) {
    ReportWriter writer;
    GooglePlayRequestProductData::fields(order, writer);
    return JsonText::verbatim(writer.body + "}");
}

} // namespace

// Any JSON object is accepted, even with members missing. Those stay empty, and
// `onGooglePlaySendOrderToServer` later drops an order that lacks one it needs.
bool GooglePlayRequestProductData::decode(const Json& json) {
    OrderReader reader{JsonFields(json)};
    fields(*this, reader);
    return reader.fields.isObject();
}

bool GooglePlayRequestProductData::operator==(const GooglePlayRequestProductData& other) const {
    return userId == other.userId && productId == other.productId && buyDiscount == other.buyDiscount &&
           orderInfo == other.orderInfo;
}

GoogleBillingHelper& GoogleBillingHelper::getInstance() {
    return *shared<SharedNode<GoogleBillingHelper>>().node;
}

void GoogleBillingHelper::destroy() {
    // The plugin is unloaded while the helper still exists.
    getInstance().unloadIAPPlugin();
    destroyShared<SharedNode<GoogleBillingHelper>>();
}

std::string GoogleBillingHelper::getGooglePlayAppKey() {
    return Keys::getInstance().get("google_play_app_key");
}

GoogleBillingHelper::GoogleBillingHelper() : PaymentChannel(platform::kGooglePlayPlugin) {}

void GoogleBillingHelper::loadIAPPlugin() {
    loadPlugin({{"GooglePlayAppKey", getGooglePlayAppKey()}}, *this);
}

void GoogleBillingHelper::pay(PayOrder order, PayCallback callback) {
    order["by_channel"] = order["by_merchant"] = "0";
    // The lambda holds its own copies of the order and the callback, so it does not matter how
    // late the saving answers.
    preSave(order, [=, this](const std::optional<std::string>& key) mutable {
        if (!key) {
            notify(callback, kNotSaved);
        } else if (plugin()) {
            order[kOrderKey] = *key;
            order["IAPId"] = entryOf(order, "marketProductID");
            // Filed before the plugin is called, so that even an immediate result finds its
            // callback. The same key travels in the order and comes back with the purchase.
            m_unpaid.add(*key, callback);
            plugin()->payForProduct(order);
        }
    });
}

void GoogleBillingHelper::onPayResult(int code, const std::string&, const PayOrder& purchase) {
    PayCallback callback = m_unpaid.take(entryOf(purchase, kOrderKey));
    if (code != platform::kSucceeded)
        return;
    // The stored order keeps the receipt but not the order key, so the callback has to be filed
    // anew under what the confirmation will know. This comes before the reporting starts.
    m_unconfirmed.add(entryOf(purchase, kReceipt), std::move(callback));
    onGooglePlayPayGetResult(purchase);
}

void GoogleBillingHelper::onGooglePlayPayGetResult(const PayOrder& purchase) {
    pushOrder(purchase);
    checkGooglePlayPayProduct();
}

void GoogleBillingHelper::pushOrder(const PayOrder& purchase) {
    const auto numberOf = [&](const char* name) {
        const std::string text = entryOf(purchase, name);
        // An empty product id would make the order be dropped instead of reported, and an empty
        // discount would go out as a quoted string instead of a number.
        return text.empty() ? "0" : text;
    };
    Orders orders = storedOrders();
    GooglePlayRequestProductData& order = orders.emplace_back();
    // The user is fixed now, since the report may go out after another one has signed in.
    order.userId = std::to_string(currentUserId());
    order.productId = numberOf("product_id");
    order.buyDiscount = numberOf("buy_discount");
    order.orderInfo = entryOf(purchase, kReceipt);
    storeOrders(orders);
}

void GoogleBillingHelper::removeOrder(const GooglePlayRequestProductData& order) {
    // The list is read afresh and searched by value, because orders may have been added since this
    // one was sent. Of several equal entries one goes, and an order that is not found changes
    // nothing.
    Orders orders = storedOrders();
    if (const auto found = std::ranges::find(orders, order); found != orders.end())
        orders.erase(found);
    storeOrders(orders);
}

bool GoogleBillingHelper::isHasUnfinishOrder() {
    return !storedOrders().empty();
}

GooglePlayRequestProductData GoogleBillingHelper::getLastOrderInfo() {
    const Orders orders = storedOrders();
    return orders.empty() ? GooglePlayRequestProductData() : orders.back();
}

void GoogleBillingHelper::checkGooglePlayPayProduct() {
    if (!isHasUnfinishOrder())
        return m_timers.cancel(kReportTimer);
    // The list is checked again on each turn, as a verdict may have emptied it meanwhile. A turn
    // in the background is passed over without ending the timer. A turn reports one order, the
    // newest, so older ones follow once it has been removed.
    m_timers.repeat(kReportTimer, kFirstReportDelay, kReportInterval, kReportRepeats, [this] {
        if (!isHasUnfinishOrder())
            m_timers.cancel(kReportTimer);
        else if (isInForeGround())
            onGooglePlaySendOrderToServer();
    });
}

void GoogleBillingHelper::onGooglePlaySendOrderToServer() {
    const GooglePlayRequestProductData order = getLastOrderInfo();
    // An order without these can never be reported, and if kept it would be picked again on every
    // turn.
    if (order.userId.empty() || order.productId.empty() || order.orderInfo.empty())
        return removeOrder(order);
    // The handler keeps the helper alive and holds a copy of the order, so that the reply is
    // matched to what was sent and not to whatever is newest by then.
    http().send(HttpRequestHelper::makePaymentHttpRequestApi("googlePaySend2Server", "googlePaySuccess", "success",
                                                             reportOf(order),
                                                             ConfigHelpMgr::getInstance().getGooglePaymentHost()),
                [self = RefPtr(this), order](const HttpResponse& response) {
                    self->onConfirmation(order, HttpRequestHelper::parseResponseJsonStr(response));
                });
}

void GoogleBillingHelper::onConfirmation(const GooglePlayRequestProductData& order, const std::string& reply) {
    const std::optional<std::int32_t> verdict = decodeRecord<PurchaseConfirmation>(Json::parse(reply)).code;
    // Without a verdict the order stays stored for another turn, and the callback is looked up but
    // kept, so it can be called again later. An empty reply gives `kNoConfirmation`, and one
    // without a usable code gives `kUnreadableConfirmation`.
    if (!verdict)
        return notify(m_unconfirmed.find(order.orderInfo), reply.empty() ? kNoConfirmation : kUnreadableConfirmation);
    // Any verdict settles the order, a refusal as much as a success.
    removeOrder(order);
    notify(m_unconfirmed.take(order.orderInfo), *verdict);
}

void GoogleBillingHelper::getInventory(std::vector<std::string>& productIds, InventoryCallback callback) {
    // Sorts the caller's own list, as both `unique` and the binary search below need: b, a, b
    // becomes a, b.
    std::ranges::sort(productIds);
    productIds.erase(std::unique(productIds.begin(), productIds.end()), productIds.end());
    // There is room for one callback, so a newer request takes the place of an earlier one.
    m_inventoryCallback = std::move(callback);

    const auto isAskedFor = [&](const GooglePlayProduct& product) {
        return std::ranges::binary_search(productIds, product.productId);
    };
    // Neither list holds an id twice, so equal sizes and every known product being asked for mean
    // that the sets are equal. With a and b known, asking for a and c fails on b and goes to the
    // plugin.
    if (productIds.empty() || (m_products.size() == productIds.size() && std::ranges::all_of(m_products, isAskedFor)))
        notify(m_inventoryCallback, platform::kSucceeded, m_products);
    else if (plugin())
        plugin()->requestProducts(productIds);
}

void GoogleBillingHelper::onRequestProductsResult(int code, const std::string& details) {
    const bool succeeded = code == platform::kSucceeded;
    if (succeeded)
        addProducts(details);
    // The list holds all products gathered so far, not just those of this answer, and is passed on
    // after a failure too.
    notify(m_inventoryCallback, succeeded ? platform::kSucceeded : platform::kFailed, m_products);
}

void GoogleBillingHelper::addProducts(const std::string& details) {
    for (const std::string& piece : str_split(details, "&&")) {
        const Json json = Json::parse(piece);
        // A piece that does not parse ends the reading, but the products before it stay.
        if (!json)
            return;
        GooglePlayProduct product;
        JsonFields(json)
            .text("productId", product.productId)
            .text("type", product.type)
            .text("price", product.price)
            .text("title", product.title)
            .text("description", product.description);
        // Keeps ids unique, which the comparison by size in `getInventory` relies on.
        if (json.isObject() && std::ranges::count(m_products, product.productId, &GooglePlayProduct::productId) == 0)
            m_products.push_back(std::move(product));
    }
}
