/*
 * Plays through what a player without chips is offered: free relief three times, then a discount
 * that runs for a limited time, and apart from that the pack that comes with the first purchase.
 * Losses are booked on the server, and the client learns of them as it would after a round.
 * Payments go through a scripted platform whose outcome a test sets before it taps pay. Balances
 * are read from the client after each stage, so both the dialogs and the credited chips are
 * checked.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerBelongings.h"
#include "hall/offers/BankRuptPayButton.h"
#include "hall/offers/BankruptcyDlg.h"
#include "hall/offers/RechargeGiftDlg.h"
#include "net/http/Api.h"
#include "server/World.h"
#include "support/Shopping.h"
#include "ui/widgets/ListSelectControl.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

class Offers : public testing::Test, public Harness {
protected:
    Offers() { logIn(); }

    // Books a lost round over exactly the player's chips, which leaves 0, and gives the client
    // half a second to react.
    void loseEverything() {
        onServer([id = currentUserId()](server::World& world) {
            server::Player& player = *world.players.find(id);
            world.bookRound(player, {.room = world.rooms.front(), .rank = 4, .chips = -player.chips});
        });
        run(0.5f);
    }

    // Each of three losses is answered with 5000 chips, which the next round takes again. The
    // fourth loss finds no relief left, so the discount is on screen when this returns.
    void useUpTheRelief() {
        for (int time = 0; time < 3; ++time) {
            loseEverything();
            EXPECT_TRUE(showsText(tr("room.bankruptcy_info1", "5000")));
            EXPECT_EQ(clientChips(), 5000);
            click("operation");
        }
        loseEverything();
    }

    bool showsOffer() const { return topmost<BankruptcyDlg>(); }
};

TEST_F(Offers, ReliefComesThreeTimesAndThenTheDiscountEndsWithItsPayment) {
    // The platform's price has to be known before the offer opens, because the dialog shows it in
    // the platform's own wording.
    script().products = {platform::kSucceeded, R"({"productId":"tamo.pack.901","price":"0,89 EUR"})"};
    useUpTheRelief();
    EXPECT_EQ(clientChips(), 0);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"100K", "200K", "0,89 EUR"}));
    tap(topmost<BankruptcyDlg>()->closeButton);
    run(2);
    // The discount lasts 30 minutes: 1800 seconds less the 2 that have run are 1798, or 29:58.
    EXPECT_EQ(get<Label>("HALL_DISCOUNT_BTN/TIME_LABEL").text(), "29:58");

    click("HALL_DISCOUNT_BTN");
    // A failed payment must neither close the offer nor credit chips, so that the player can try
    // again with the same dialog.
    script().payment = platform::kFailed;
    click("pay");
    run(2);
    EXPECT_TRUE(showsOffer());
    EXPECT_EQ(clientChips(), 0);

    script().payment = platform::kSucceeded;
    click("pay");
    waitUntil([&] { return !showsOffer(); });
    EXPECT_EQ(clientChips(), 200000);
    EXPECT_FALSE(find("HALL_DISCOUNT_BTN"));
}

TEST_F(Offers, TheChosenChannelIsTheOneCharged) {
    useUpTheRelief();
    click("head");
    click(topmost<ListSelectItem>());
    click("pay");
    // The chosen channel needs a number first, so this tap asks for it and the purchase waits for
    // the next one.
    EXPECT_TRUE(showsText(tr("store.store_phone_num_input_tips")));

    shopping::fillIn(*this, "card", "12345678");
    click("pay");
    // Both the product id and the 900,000 chips belong to the chosen channel, so a charge to the
    // default one would fail here.
    EXPECT_EQ(script().lastInfo["product_id"], "903");
    waitUntil([&] { return !showsOffer(); });
    EXPECT_EQ(clientChips(), 900000);
}

TEST_F(Offers, WithoutChannelsNothingCanBePaidAndTheOfferRunsOut) {
    // Set before the loss, since the offer is made from these. This relief lists a three-second
    // offer and no free chips, so the first loss leads straight to it.
    onServer([](server::World& world) {
        world.faults.set("getOldChannelList.goods", server::Fault::httpError());
        world.content.set("relief", R"({"offerSeconds": 3, "offers": [{"id": 901, "amount": 10}]})");
    });
    loseEverything();
    EXPECT_FALSE(get<Widget>("pay").isEnabled());
    EXPECT_TRUE(find("HALL_DISCOUNT_BTN"));
    run(3);
    EXPECT_FALSE(showsOffer());
    EXPECT_FALSE(find("HALL_DISCOUNT_BTN"));
    EXPECT_FALSE(playerAwards().getIsBankRuptcyDiscount());
}

TEST_F(Offers, AFailedResultIsNoPayment) {
    int successes = 0;
    const auto listener = events().listen(CommonCustomEventType::STORE_RANKRUPTCY_PAY_SUCCESS, [&] { ++successes; });
    auto* button = add(create<BankRuptPayButton>());
    // Code 1 is a failure and 0 a success. The failures go first, while the count is still 0;
    // afterwards each of the three callbacks adds one.
    for (const int code : {1, 0}) {
        button->onGooglePayCallBack(code);
        button->onMimopayPayCallBack(code, "", {}, {});
        button->onMimopaySmsUpointCallback(code, "", {}, "10");
        EXPECT_EQ(successes, code == 0 ? 3 : 0);
    }
}

TEST_F(Offers, ChipsInTheBankRuleOutReliefAndABrokePlayerGetsItAtLogin) {
    const auto setBank = [&, id = currentUserId()](std::int64_t deposit) {
        onServer([&](server::World& world) { world.players.find(id)->bankChips = deposit; });
    };
    // The loss takes only the chips in hand, so the 1000 in the bank still count and no relief is
    // due. Once the bank is empty too, the next login brings the 5000.
    setBank(1000);
    loseEverything();
    EXPECT_FALSE(showsOffer());
    setBank(0);
    restartClient();
    // The restarted client may stop at the login or go on to the lobby by itself, so it logs in
    // only where the visitor button shows.
    if (find("Button_visitor"))
        logIn();
    waitForLobby();
    waitUntil([] { return clientChips() == 5000; });
}

TEST_F(Offers, ARunningDiscountIsShownAgainAfterTheNextLogin) {
    useUpTheRelief();
    tap(topmost<BankruptcyDlg>()->closeButton);
    run(2);
    ASSERT_TRUE(find("HALL_DISCOUNT_BTN"));

    restartClient();
    if (find("Button_visitor"))
        logIn();
    waitForLobby();
    waitFor("HALL_DISCOUNT_BTN");
    // Only the minutes are compared, as the restart takes a varying number of seconds.
    EXPECT_THAT(get<Label>("HALL_DISCOUNT_BTN/TIME_LABEL").text(), testing::StartsWith("29:"));
}

TEST_F(Offers, TheFirstPurchaseUnlocksThePackOnce) {
    // The label is built from one node per character, four for this text.
    EXPECT_EQ(get("tag_discount/sp_discount").children().size(), std::string("+50%").size());
    click("HALL_FIRSTPAY_BTN");
    // Before a purchase this button gives no pack and only closes the dialog.
    click("receiveBtn");
    EXPECT_FALSE(topmost<RechargeGiftDlg>());
    shopping::buy(*this, 0);
    click(StoreDlg::create()->closeButton);

    // Read after the purchase, so that the difference checked at the end is the pack's 50,000
    // alone.
    const std::int64_t before = clientChips();
    click("HALL_FIRSTPAY_BTN");
    EXPECT_TRUE(showsText(tr("freechip.btn_title")));
    // Refuses one request: the first tap leaves the pack unclaimed and the second receives it.
    onServer([](server::World& world) { world.faults.set("Other.firstPack", server::Fault::refuse(), 1); });
    click("receiveBtn");
    click("receiveBtn");
    waitUntil([&] { return !topmost<RechargeGiftDlg>(); });
    EXPECT_FALSE(find("HALL_FIRSTPAY_BTN"));
    EXPECT_EQ(playerBelongings().get_user_gifts().size(), 1u);
    EXPECT_EQ(playerBelongings().get_user_interact_count(), 30);

    // Asks the server for the pack again, past the dialog. The unchanged balance shows that the
    // server itself gives it only once.
    callApi("", "Other", "firstPack", {{"act", 1}});
    run(0.2f);
    EXPECT_EQ(clientChips(), before + 50000);
}

TEST_F(Offers, ThePacksDialogTakesItsStateOnlyFromAnAnswerThatIsOne) {
    ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    config.setFirstPayPackCan(true); // as the login's settings say after a purchase
    // A list and a number are JSON, but no state: they change what a text that is not JSON changes.
    for (const char* result : {R"("not JSON")", "[1]", "5"}) {
        // The envelope reports success each time and only the result inside is unusable, so both
        // settings must stay true.
        spoil("Other.firstPack", server::Fault::answer(fmt::format(R"({{"flag":1,"success":{}}})", result)));
        click("HALL_FIRSTPAY_BTN");
        EXPECT_EQ(get<Button>("receiveBtn").title()->text(), tr("recharge_gift.goto_store")) << result;
        EXPECT_TRUE(config.getFirstPaySwitch());
        EXPECT_TRUE(config.getFirstPayPackCan());
        click("close");
        waitUntil([&] { return !topmost<RechargeGiftDlg>(); });
    }
    mendServer();
    click("HALL_FIRSTPAY_BTN");
    EXPECT_EQ(get<Button>("receiveBtn").title()->text(), tr("recharge_gift.goto_store"));
    // A real state does replace the setting made above, which shows that the earlier answers were
    // passed over and not merely equal to it.
    EXPECT_FALSE(config.getFirstPayPackCan()) << "the server has seen no purchase";
}

} // namespace
