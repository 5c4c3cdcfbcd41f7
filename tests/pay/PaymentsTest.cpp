/*
 * Plays purchases through the store and the payment helpers against the test server, and compares
 * what the server credited with what the client keeps and shows. A paid order stays in the
 * settings under kOrders until the server has given a verdict on it, and it is reported again
 * after a wait or a restart. Tests bend this path with spoil(), which makes a server call fail,
 * and with script(), which sets what the platform answers. Time passes only in run() and step(),
 * so results are checked after one of them.
 */
#include "app/AppEvents.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/storage/Settings.h"
#include "hall/store/StoreChipAndGoldItem.h"
#include "pay/MolPayHelper.h"
#include "pay/ThBluePayHelper.h"
#include "support/Shopping.h"

using namespace engine;
using server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

using shopping::kConfirm;
using shopping::kOrders;
using shopping::kPreSave;

class Payments : public testing::Test, public Harness {
protected:
    Payments() {
        logIn();
        m_startingChips = playerProfile().get_user_total_chips();
    }

    static GoogleBillingHelper& google() { return GoogleBillingHelper::getInstance(); }
    static std::size_t storedOrders() { return Json::parse(settings().getString(kOrders)).size(); }
    static PayOrder orderOf(int productId) {
        StoreChipData pack;
        pack.goodsId = productId;
        return makePayOrder(pack);
    }

    void payGoogle(int productId, std::vector<int>& results) {
        // The callback can run several times for one purchase, once for each report of the order,
        // so the list must outlive the later waits too.
        google().pay(orderOf(productId), [&results](int result) { results.push_back(result); });
        run(0.6f);
    }
    void waitForNextReport() {
        // One step of 40 s makes the next report of a stored order fall due, and the short run
        // after it lets the answer arrive.
        step(40);
        run(0.1f);
    }
    // What the server has booked since the log-in, whereas heard() is what the client knows of.
    // The two differ while an answer is missing.
    std::int64_t credited() const { return serverChips() - m_startingChips; }
    std::int64_t heard() const { return playerProfile().get_user_total_chips() - m_startingChips; }
    Json lastParam(const std::string& call) const {
        // Takes the last call of that name, so at least one must have been made.
        return onServer([&](server::World& world) { return world.faults.calls(call).back(); });
    }

private:
    std::int64_t m_startingChips = 0;
};

TEST_F(Payments, ALostConfirmationIsMadeGoodExactlyOnceAfterARestart) {
    spoil(kConfirm, Fault::httpError());
    shopping::open(*this);
    shopping::buy(*this, 1);
    const std::string paidOrder = settings().getString(kOrders);
    ASSERT_EQ(storedOrders(), 1u);
    EXPECT_EQ(credited(), 0);

    mendServer();
    restartClient();
    logIn();
    run(0.6f);
    EXPECT_EQ(credited(), 330000);
    EXPECT_EQ(heard(), 330000);
    EXPECT_EQ(storedOrders(), 0u);

    // As if the server had credited it, and only its answer had been lost.
    settings().set(kOrders, paidOrder);
    restartClient();
    logIn();
    run(0.6f);
    EXPECT_EQ(credited(), 330000);
    EXPECT_EQ(storedOrders(), 0u);
}

TEST_F(Payments, OnlyTheServersVerdictEndsAPaidOrder) {
    std::vector<int> results;
    spoil(kConfirm, Fault::answer("<html>Busy</html>"));
    payGoogle(101, results);
    // Neither reply is a verdict: the first is not JSON, and the second has its code as text
    // instead of a number. Both give -1 and leave the order stored.
    for (const char* reply : {"response=<html>", R"(response={"code":"0"})"}) {
        spoil(kConfirm, Fault::answer(reply));
        waitForNextReport();
    }
    EXPECT_EQ(storedOrders(), 1u);

    spoil(kConfirm, Fault::answer(R"(response={"code":7})"));
    waitForNextReport();
    // 1002 stands for the reply without the response= prefix, then twice -1, then the server's own
    // 7. A refusal is a verdict too, so it removes the order.
    EXPECT_THAT(results, ElementsAre(1002, -1, -1, 7));
    EXPECT_EQ(storedOrders(), 0u);
}

TEST_F(Payments, AResultGoesToItsOwnPurchase) {
    std::vector<int> first, second;
    // Spoils one confirmation, which is that of the first purchase. The second goes through and
    // brings 330000, and the next report adds the 100000 of product 101, making 430000.
    spoil(kConfirm, Fault::httpError(), 1);
    payGoogle(101, first);
    payGoogle(102, second);
    EXPECT_EQ(credited(), 330000);
    waitForNextReport();

    EXPECT_THAT(first, ElementsAre(1002, 0));
    EXPECT_THAT(second, ElementsAre(0));
    EXPECT_EQ(credited(), 430000);
}

TEST_F(Payments, StoredOrdersAreReadOneByOne) {
    settings().set(kOrders, R"([{"user_id":"1","product_id":"101","buy_discount":"0","oder_info":"1,\"a\":2"},
                               {"user_id":"1","product_id":"102"}])");
    // The second stored order has no receipt. This check removes it without a call to the server,
    // and the first order is left for the next report.
    google().checkGooglePlayPayProduct();
    run(0.6f);
    EXPECT_EQ(callCount(kConfirm), 0u) << "an order without a receipt borrows none";
    EXPECT_EQ(storedOrders(), 1u);

    waitForNextReport();
    // The numbers stored as text are sent as numbers, while the receipt keeps its quotes and
    // comma, which must not be taken for the end of a field.
    EXPECT_EQ(lastParam(kConfirm).dump(), R"({"user_id":1,"product_id":101,"buy_discount":0,"oder_info":"1,\"a\":2"})");
    EXPECT_EQ(credited(), 0);
}

TEST_F(Payments, APurchaseThatFailsChangesNothing) {
    std::vector<int> results;
    for (const int outcome : {platform::kFailed, platform::kCancelled}) {
        script().payment = outcome;
        payGoogle(101, results);
    }
    EXPECT_THAT(results, IsEmpty());

    script().calls.clear();
    script().payment = platform::kSucceeded;
    // The product is unknown, so the purchase ends with -1 before the platform is asked. The
    // failed and cancelled payments above did reach it but gave no result at all.
    payGoogle(999, results);
    EXPECT_THAT(results, ElementsAre(-1));
    EXPECT_THAT(script().calls, Not(Contains(StartsWith("payForProduct"))));
    EXPECT_EQ(storedOrders(), 0u);
    EXPECT_EQ(credited(), 0);
}

TEST_F(Payments, AnOrderIsReportedAfterItsRowHasGone) {
    StoreChipData pack;
    pack.goodsId = 101;
    auto* row = add(create<StoreChipAndGoldItem>(Size(500, 86)));
    row->SetData(pack);
    row->onPayForProduct(PAY_FOR_PRODUCT_SOURCE::Bankruptcy);
    // The row leaves the scene before the order's first answer can arrive, so what follows must
    // not depend on the row.
    row->removeFromParent();
    run(1);
    EXPECT_EQ(lastParam(kPreSave)["source"].asString(), "10");
    EXPECT_EQ(credited(), 100000);
}

TEST_F(Payments, ProductDetailsAreKeptUpToTheFirstBrokenOne) {
    // The pieces are divided by &&. The first a is kept, 7 is no product and is passed over, the
    // second a is a repeat, and b is kept. The lone brace ends the reading, so c is lost.
    script().products = {platform::kSucceeded, R"({"productId":"a","price":"1"}&&7&&{"productId":"a","price":"2"})"
                                               R"(&&{"productId":"b"}&&{&&{"productId":"c"})"};
    const auto ask = [&](std::vector<std::string> ids) {
        int result = -1;
        script().calls.clear();
        google().getInventory(ids, [&](int code, const auto&) { result = code; });
        run(0.05f);
        return result;
    };
    EXPECT_EQ(ask({"b", "a", "b"}), 0);
    // The ids are asked for once each and in sorted order, however the caller lists them.
    EXPECT_THAT(script().calls, ElementsAre("requestProducts a b"));
    EXPECT_THAT(google().getProductVct(),
                ElementsAre(Field(&GooglePlayProduct::price, "1"), Field(&GooglePlayProduct::productId, "b")));

    // A request to the platform would now fail. For a and b the kept details are enough, so it is
    // not asked, but c is not known and brings the platform's failure to the caller.
    script().products = {platform::kCancelled};
    EXPECT_EQ(ask({"a", "b"}), 0);
    EXPECT_THAT(script().calls, IsEmpty());
    EXPECT_EQ(ask({"a", "b", "c"}), 1);
}

TEST_F(Payments, BluePayHoldsEveryResultUntilTheGameIsBack) {
    std::vector<std::string> results;
    events().raise(kEnterBackground);
    for (const int id : {201, 202})
        ThBluePayHelper::getInstance().pay(orderOf(id), [&, id](int code, const std::string&, const PayOrder& order) {
            results.push_back(fmt::format("{} {} {}", id, order.at("product_id"), code));
        });
    run(0.3f);
    // Returning to the foreground does not release the results yet; that takes kPayInForeground.
    // The second raise below shows that each result is handed out once.
    events().raise(kEnterForeground, 1);
    EXPECT_THAT(results, IsEmpty());

    events().raise(kPayInForeground);
    events().raise(kPayInForeground);
    EXPECT_THAT(results, ElementsAre("201 201 0", "202 202 0"));
    EXPECT_EQ(credited(), 80000 + 252000);
}

TEST_F(Payments, MolPayOpensOnlyAWebAddress) {
    StoreChipData pack;
    pack.goodsId = 401;
    pack.channel = payChannel::molPay;
    auto* row = add(create<StoreChipAndGoldItem>(Size(500, 86)));
    const auto pay = [&](int merchant, int outcome) {
        pack.merchant = merchant;
        script().payment = outcome;
        row->SetData(pack);
        row->onPayForProduct(PAY_FOR_PRODUCT_SOURCE::Bankruptcy);
        run(0.3f);
    };
    // With merchant 4 the purchase ends before an order is registered with the server.
    pay(4, platform::kSucceeded);
    EXPECT_EQ(callCount(kPreSave), 0u);

    // The order is registered this time, but the page is not opened and the player reads that the
    // purchase failed.
    pay(5, MolPayHelper::kOpenPage);
    EXPECT_THAT(script().calls, Not(Contains(StartsWith("openWebPage"))));
    EXPECT_TRUE(showsText(tr("store.store_buy_faile")));

    pay(5, platform::kSucceeded);
    EXPECT_THAT(script().calls, Contains(StartsWith("openWebPage http://")));
    // The row is paid from the same Bankruptcy source as in the row test above, which sends 10,
    // but a MolPay order goes out with 0.
    EXPECT_EQ(lastParam(kPreSave)["source"].asString(), "0");
    EXPECT_EQ(credited(), 600000);
}

} // namespace
