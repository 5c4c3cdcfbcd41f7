/*
 * Registers stops that show the store's pages, purchases and result dialogs. inStore logs in,
 * opens the store, runs the visit it is given and then lets 0.6 s pass, so a visit need not wait
 * after its own last step. Purchases build on buyBySms, which stops at an open dialog; the visits
 * that go further answer it with OK.
 */
#include "app/Tr.h"
#include "hall/store/StoreCoinPage.h"
#include "hall/store/StoreOperationDialogs.h"
#include "support/Shopping.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// A stop that starts in the open store.
tour::Stop inStore(std::string name, std::function<void(Harness&)> visit) {
    return {std::move(name), [visit = std::move(visit)](Harness& game) {
                game.logIn();
                shopping::open(game);
                visit(game);
                game.run(0.6f);
            }};
}

// Leaves the purchase at its question. Callers that want it to go on must answer the dialog before
// they tap anything else.
void buyBySms(Harness& game) {
    shopping::pickChannel(game, 3);
    shopping::buy(game, 1);
}

// Makes three purchases so that the history has rows to show. The order matters: buyBySms switches
// to channel 3, so packs 0 and 3 are bought before it, on the channel the store opened with.
void showHistory(Harness& game) {
    shopping::buy(game, 0);
    shopping::buy(game, 3);
    buyBySms(game);
    game.answerDialog("OK");
    game.run(0.5f);
    // The 0.5 s before this gives the node time to appear after the answer, and the 3 s after it
    // let the purchase settle before the tab changes.
    game.tap("confirm");
    game.run(3);
    game.tap("tab1");
    game.run(0.3f);
}

void showCoins(Harness&) {
    StoreCoinPage* page = StoreDlg::create()->CreateGoldPage();
    StoreDlg::create()->setTopTabSelect(1);
    // The records are handed straight to the page, so what it shows does not depend on the
    // server's own coin list. The first has no buy_discount and the others have 10, 20 and 30,
    // which puts a plain row beside discounted ones.
    page->SetOfficialPayCoinListData(decodeRecords<StoreCoinData>(Json::parse(R"([
        {"coin_num": "10", "goods_price": "$0.99", "image_id": "2000"},
        {"coin_num": "50", "goods_price": "$4.99", "image_id": "2002", "buy_discount": "10"},
        {"coin_num": "100", "goods_price": "$9.99", "image_id": "2003", "buy_discount": "20"},
        {"coin_num": "1000", "goods_price": "$49.99", "image_id": "2005", "buy_discount": "30"}])")));
}

const tour::Stops kStops{
    inStore("store", [](Harness&) {}),
    // The phone bill's packs feed the lucky wheel, and its banner says so.
    inStore("store-offers", [](Harness& game) { shopping::pickChannel(game, 3); }),
    inStore("store-card", [](Harness& game) { shopping::pickChannel(game, 1); }),
    inStore("store-voucher",
            [](Harness& game) {
                game.tapText("SMS");
                game.run(0.3f);
                shopping::pickChannel(game, 2);
                shopping::fillIn(game, "card", "4455 1020 77");
            }),
    inStore("store-sms-question", buyBySms),
    inStore("store-waiting",
            [](Harness& game) {
                // Clearing the scripted payment is all that sets this stop apart from store-paid.
                // It has to happen before the purchase begins, so that no scripted result ends the
                // wait.
                game.script().payment.reset();
                buyBySms(game);
                game.answerDialog("OK");
            }),
    inStore("store-paid",
            [](Harness& game) {
                buyBySms(game);
                game.answerDialog("OK");
            }),
    inStore("store-history-empty", [](Harness& game) { game.tap("tab1"); }),
    inStore("store-history",
            [](Harness& game) {
                showHistory(game);
                game.tap("trash");
            }),
    inStore("store-coins", showCoins),
    inStore("store-props",
            [](Harness& game) {
                shopping::showProps(game);
                game.tapText("Interactive Props");
            }),
    inStore("store-result",
            [](Harness&) {
                StoreOperationDlg::createOperationDlg(tr("store.store_chip_label", "80,000"), false)->showOnScene();
            }),
    inStore("store-payment-page",
            [](Harness& game) {
                // The address is worked out inside onServer, where the World is at hand, and only
                // the result is carried back to the dialog.
                const auto url = game.onServer([](server::World& world) { return world.pictureUrl("paid.html"); });
                StoreSmsOperationDlg::createSmsOperationDlg(url)->showOnScene();
            }),
    inStore("store-up-code",
            [](Harness&) {
                StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg("8812", "97080", "$5", {})->showOnScene();
            }),
    inStore(
        "store-bank-transfer",
        [](Harness&) {
            StoreBankOperationDlg::createBankOperationDlg("To pay", "TM-20417", "7001 2284 19", "$5")->showOnScene();
        }),
};

} // namespace
