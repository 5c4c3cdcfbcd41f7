/*
 * Exercises the store from its channel and pack lists through buying to the history, the props and
 * the payment notices. A purchase is first recorded with the server, then handed to the scripted
 * platform, and its outcome shows as a notice and as a change in the client's chips.
 * StoreDlg::create hands back the same store while a test runs, so closing and reopening it keeps
 * its nodes. Prices, discounts and channels come from the server's lists, which tests replace with
 * their own before opening the store.
 */
#include "server/api/Store.h"

#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "engine/render/Image.h"
#include "hall/store/StoreBuyHistoryPage.h"
#include "hall/store/StoreChipAndGoldItem.h"
#include "hall/store/StoreChipPage.h"
#include "hall/store/StoreLeftTabGroupItem.h"
#include "hall/store/StoreLeftTabItemBtn.h"
#include "hall/store/StoreOperationDialogs.h"
#include "support/Shopping.h"

using namespace engine;
using server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

namespace {

constexpr char kChipList[] = "getOldChipsShopList.goods";
using shopping::kPreSave;

/// What a row of glyph pictures says, by the ends of their names.
std::string glyphsOf(const Node& row) {
    // Amounts in the store are drawn as rows of pictures and not as text, so they are read back
    // from the picture names: one that ends in "_3.png" adds "3".
    std::string text;
    for (Node* glyph : row.children()) {
        const std::string& name = dynamic_cast<Sprite&>(*glyph).pictureName();
        // Without an underscore rfind gives npos, and adding 1 wraps round to 0, so the whole name
        // up to the dot is taken.
        const std::size_t start = name.rfind('_') + 1;
        text += name.substr(start, name.rfind('.') - start);
    }
    return text;
}

class Store : public testing::Test, public Harness {
protected:
    Store() {
        logIn();
        // With the switch on, a pack marked for a first payment gets an extra row at the top,
        // which would shift the row numbers that the tests use.
        ConfigHelpMgr::getInstance().setFirstPaySwitch(false);
    }

    void open() { shopping::open(*this); }
    void close() {
        // Here create doesn't make a second store but returns the one on show.
        tap(StoreDlg::create()->closeButton);
        run(0.3f);
    }
    ListView& packs() const { return get<ListView>("packs"); }
    std::string badgeOf(const std::string& channel) const {
        // A channel without a discount has no badge node, which is reported as empty text.
        // Otherwise the glyphs sit in the badge's first child.
        const Node* badge = find(channel + "/sale");
        return badge ? glyphsOf(*badge->children().front()) : "";
    }
};

TEST_F(Store, SellsChipsAtGooglePlaysOwnPrice) {
    // The platform knows a price for one product only. That pack must show it, while the others
    // keep the server's price, such as $0.99.
    script().products = {platform::kSucceeded, R"({"productId":"tamo.pack.102","price":"2,79 EUR"})"};
    const std::int64_t before = clientChips();
    open();
    EXPECT_EQ(packs().itemCount(), 6);
    EXPECT_THAT(texts(), IsSupersetOf({"$0.99", "2,79 EUR", "+10%"}));
    // The "@" is how the picture of the thousands separator ends its name, so this reads
    // 1,300,000.
    EXPECT_EQ(glyphsOf(*packs().item(3)->find("total")), "1@300@000");

    // A completed purchase fetches the chip list once more, since buying may change what is on
    // offer.
    const std::size_t listsBefore = callCount(kChipList);
    shopping::buy(*this, 1);
    EXPECT_EQ(script().lastInfo["IAPId"], "tamo.pack.102");
    EXPECT_TRUE(showsText(tr("store.store_buy_success")));
    EXPECT_EQ(clientChips(), before + 330000);
    EXPECT_EQ(callCount(kChipList), listsBefore + 1);
}

TEST_F(Store, APurchaseThatSendsTheGameAwayIsToldOnItsReturn) {
    const std::int64_t before = clientChips();
    open();
    tap(packs().item(0)->find("buy"));
    // The result arrives while the game is in the background. It isn't told at the moment of
    // return but within the next 0.9 seconds.
    stayInBackground(5);
    EXPECT_FALSE(showsText(tr("store.store_buy_success")));
    run(0.9f);
    EXPECT_TRUE(showsText(tr("store.store_buy_success")));
    EXPECT_EQ(clientChips(), before + 100000);
}

TEST_F(Store, AListThatFailsLeavesTheStoreEmptyUntilTheNextOpening) {
    // The lists fail in different ways, by unreadable content and by an HTTP error, and must all
    // end in the same empty page without a spinner left behind.
    spoil(kChipList, Fault::rubbish());
    spoil("getOldCoinsShopList.goods", Fault::httpError());
    spoil("getOrderInfoByUserId.order", Fault::rubbish());
    open();
    EXPECT_EQ(packs().itemCount(), 0);
    EXPECT_TRUE(showsText(tr("store.store_goods_page_default_label")));
    EXPECT_FALSE(find("loading"));
    EXPECT_EQ(badgeOf("channel0"), "");
    // With no packs to price there is nothing to ask the platform for.
    EXPECT_THAT(script().calls, testing::Not(Contains(testing::StartsWith("requestProducts"))));

    close();
    mendServer();
    // The failed lists weren't kept as a result: opening the store again asks for them anew.
    open();
    EXPECT_EQ(packs().itemCount(), 6);
}

TEST_F(Store, RowsAndBadgesFollowTheServersPacks) {
    // 333 chips with 10% more are 366.3, shown as 367, so the total is rounded up. The channel's
    // badge says 10, from the first pack, and not 25 from the one marked is_firstpay. The discount
    // of 90 belongs to a pack of another channel.
    spoil(kChipList, Fault::answer(R"({"flag": 1, "success": [
        {"chips_num": "333", "buy_discount": "10", "by_channel": "5", "by_merchant": "3", "pay_type": "1", "goods_price": "25000"},
        {"chips_num": "200", "buy_discount": "25", "by_channel": "5", "by_merchant": "3", "is_firstpay": "1"},
        {"chips_num": "200", "buy_discount": "90", "by_channel": "6", "by_merchant": "3"}]})"));
    ConfigHelpMgr::getInstance().setFirstPaySwitch(true);
    open();
    EXPECT_EQ(badgeOf("channel3"), "add10bai");
    EXPECT_EQ(badgeOf("channel0"), "") << "the coins' discount is not the chips'";

    shopping::pickChannel(*this, 3);
    // Two packs belong to this channel; the third row is the offer for the first payment, placed
    // before them.
    ASSERT_EQ(packs().itemCount(), 3);
    EXPECT_EQ(packs().item(0)->name(), "FirstPayItem");
    EXPECT_EQ(glyphsOf(*packs().item(1)->find("total")), "367");
    EXPECT_TRUE(showsText("$25K"));

    ConfigHelpMgr::getInstance().setFirstPaySwitch(false);
    // The channel is picked again because the rows are built at that moment; the switch alone
    // doesn't change a list already on show.
    shopping::pickChannel(*this, 3);
    EXPECT_TRUE(get<StoreLeftTabItemBtn>("channel3").isSelected());
    EXPECT_FALSE(get<StoreLeftTabItemBtn>("channel0").isSelected());
    EXPECT_EQ(packs().itemCount(), 2);
    // None of the packs in the answer belongs to this channel, so it shows the text for an empty
    // page.
    shopping::pickChannel(*this, 0);
    EXPECT_TRUE(showsText(tr("store.store_goods_page_default_label")));
}

TEST_F(Store, AnSmsPurchaseAsksFirstAndTellsItsResult) {
    const std::int64_t before = clientChips();
    open();
    shopping::pickChannel(*this, 3);
    shopping::buy(*this, 0);
    // The question comes before the purchase is recorded, so cancelling must leave no trace on the
    // server.
    answerDialog("Cancel");
    run(0.3f);
    EXPECT_EQ(callCount(kPreSave), 0u);

    // Result 17 has no text of its own and falls back to "other". Success, 0, comes last because
    // the balance is checked at the start of each round and must still be unchanged there. The
    // first entry is written as a pair to give the list its type.
    for (const auto& [outcome, key] : {std::pair(2, "2"), {17, "other"}, {0, "200"}}) {
        EXPECT_EQ(clientChips(), before);
        script().payment = outcome;
        shopping::buy(*this, 0);
        answerDialog("OK");
        run(0.5f);
        EXPECT_TRUE(showsText(tr(std::string("store.store_bluepay_return_tips_code_") + key))) << outcome;
        EXPECT_FALSE(find("buying"));
        tap("confirm");
        run(0.3f);
    }
    EXPECT_EQ(clientChips(), before + 80000);
}

TEST_F(Store, AVoucherNeedsBothNumbers) {
    // Without an outcome the payment stays open, which keeps the wait on the screen until the
    // player stops it.
    script().payment.reset();
    open();
    tapText("SMS");
    run(0.3f);
    // The tap on the heading folds its group down to the 45 of the heading itself.
    EXPECT_EQ(topmost<StoreLeftTabGroupItem>([](auto& group) { return !group.getIsExpand(); })->height(), 45);
    shopping::pickChannel(*this, 2);
    // The form for the two numbers takes 132 of the list's height of 452.
    EXPECT_EQ(packs().height(), 452 - 132);
    EXPECT_FALSE(find("packs/buy"));

    // One of the two numbers is still missing, so confirming must not record a purchase.
    shopping::fillIn(*this, "card", "12 34");
    tap("confirm");
    run(0.3f);
    EXPECT_EQ(callCount(kPreSave), 0u);

    // The ampersand here and the space in the card number would split or change the values if they
    // were joined unescaped. They must reach the platform as typed.
    shopping::fillIn(*this, "serial", "A&B");
    tap("confirm");
    run(0.3f);
    EXPECT_THAT(script().lastInfo, IsSupersetOf({Pair("card", "12 34"), Pair("serial_no", "A&B"),
                                                 Pair("product_id", "311"), Pair("by_channel", "5")}));
    // The wait's own button is the one way out while it lasts.
    EXPECT_FALSE(find("close"));
    tap("buying/stop");
    EXPECT_FALSE(find("buying"));
    EXPECT_TRUE(find("close"));
}

TEST_F(Store, ThePhoneBillsBannerLeadsToTheWheelThatItsPacksFeed) {
    const std::int64_t before = clientChips();
    open();
    EXPECT_FALSE(find("banner"));
    shopping::pickChannel(*this, 3);
    ASSERT_TRUE(find("banner"));
    // The banner takes its 100 from the list, whose full height is 452.
    EXPECT_EQ(packs().height(), 452 - 100);
    shopping::buy(*this, 0);
    answerDialog("OK");
    run(0.5f);
    tap("confirm");
    run(0.3f);
    ASSERT_EQ(clientChips(), before + 80000);

    tap("banner");
    run(1);
    // The banner closes the store and opens the activities at the third panel, not at the first.
    EXPECT_FALSE(StoreDlg::create()->isRunning());
    EXPECT_FALSE(find("Panel_act1"));
    EXPECT_TRUE(find("Panel_act3"));
    tap("Panel_act3/Button_1");
    waitFor("wheel_start");
    run(0.5f);
    // The expected number comes from the server's own terms: the free spins of a day plus those
    // for the one pack just bought. A change of the terms therefore doesn't break the test.
    const int spins = onServer([](server::World& world) {
        const Json terms = world.content["wheel"];
        return terms["freeSpinsPerDay"].asInt().value_or(0) + terms["spinsPerPurchase"].asInt().value_or(0);
    });
    EXPECT_EQ(get<Label>("wheel_left_times").text(), tr("freechip.wheel_award_left_times", spins));
    EXPECT_TRUE(showsText("Spins with each chip pack"));
}

TEST_F(Store, TheBannerKeepsTheActivityOfTheFirstChannelThatShowedIt) {
    // The list is itself JSON inside a string, hence the escaped quotes. The first channel has
    // ac_code2 2 and the second 0; choosing the second must not change where the banner leads.
    spoil("getOldChannelList.goods",
          Fault::answer(R"({"flag":1,"success":"[)"
                        R"({\"pay_id\":3,\"pay_type\":1,\"image_id\":3,\"goods_type\":1,\"model_type\":1,)"
                        R"(\"ac_code\":1,\"ac_code2\":2},)"
                        R"({\"pay_id\":1,\"pay_type\":1,\"image_id\":2,\"goods_type\":1,\"model_type\":1,)"
                        R"(\"ac_code\":1,\"ac_code2\":0}]"})"),
          1);
    open();
    ASSERT_TRUE(find("banner"));
    shopping::pickChannel(*this, 1);
    ASSERT_TRUE(find("banner"));
    tap("banner");
    run(1);
    EXPECT_TRUE(find("Panel_act3")) << "the first channel's activity";
    EXPECT_FALSE(find("Panel_act1"));
}

TEST_F(Store, OpensOnChipsUnlessAPageIsChosenAfterShow) {
    StoreDlg* store = StoreDlg::create();
    store->showOnScene();
    // Choosing a page right after showing the store replaces the default one. The chip page must
    // not be there as well.
    store->setTopTabSelect(2);
    run(0.5f);
    EXPECT_TRUE(topmost<StoreBuyHistoryPage>());
    EXPECT_FALSE(topmost<StoreChipPage>());

    // The store is left closing on a scene that another covers.
    store->destroy();
    director().pushScene(create<Scene>());
    // Too short for the closing to finish, so the store still belongs to the covered scene when it
    // is shown again. It must move to the running one.
    run(0.05f);
    store->showOnScene();
    run(0.5f);
    EXPECT_EQ(store->parent(), runningScene());
    EXPECT_TRUE(topmost<StoreChipPage>());
    // Both showings together ask for the channels once, so the second uses the list already there.
    EXPECT_EQ(callCount("getOldChannelList.goods"), 1u);
}

TEST_F(Store, TheTabsKeepTheirTitlesWhicheverPageShows) {
    open();
    const auto titles = [this] {
        return std::vector{get<Label>("Tab/tab0/TITLE_NODE_IS_LABEL").text(),
                           get<Label>("Tab/tab1/TITLE_NODE_IS_LABEL").text()};
    };
    const std::vector<std::string> listed = trList("store.store_top_tab_title");
    EXPECT_EQ(titles(), listed);
    // Ends with page 0 so that the last check finds the chip page; the other pages come in no
    // particular order, with jumps between them.
    for (const int page : {3, 1, 2, 0}) {
        StoreDlg::create()->setTopTabSelect(page);
        step();
        EXPECT_EQ(titles(), listed) << page;
    }
    EXPECT_TRUE(topmost<StoreChipPage>());
}

TEST_F(Store, HistoryRowsAreDeletedOneAtATime) {
    open();
    for (const int row : {0, 1, 2})
        shopping::buy(*this, row);
    run(3.5f);
    tap("tab1");
    run(0.3f);
    auto& history = get<ListView>("history");
    ASSERT_EQ(history.itemCount(), 3);
    click("trash");

    // The second tap comes while the first deletion is still under way and must be ignored. The
    // middle row goes, the top one stays, and two are left.
    tap(history.item(1)->find("delete"));
    tap(history.item(0)->find("delete"));
    close();
    open();
    tap("tab1");
    run(0.3f);
    // The reference is still good after closing and reopening, because the store keeps its pages.
    EXPECT_EQ(history.itemCount(), 2);
    EXPECT_THAT(texts(), IsSupersetOf({"600,000 chips", "100,000 chips", "by google play"}));

    tap(history.item(0)->find("delete"));
    run(1);
    EXPECT_EQ(history.itemCount(), 1);
    EXPECT_FALSE(showsText("600,000 chips"));
}

TEST_F(Store, AnOfferCountsDownUntilItIsBought) {
    onPlayer([](server::World& world, server::Player& player) {
        auto& purchases = player.areas.get<server::Purchases>();
        purchases.offers = {{.id = 901, .amount = 1000, .bonus = 100, .price = "$0.49"}};
        // The end is set by the server's clock, 300 seconds ahead. The check below allows 2
        // seconds for what passes until the store has opened.
        purchases.offersEnd = world.agenda.wallSeconds() + 300;
    });
    const std::int64_t before = clientChips();
    open();
    EXPECT_NEAR(playerAwards().getBankruptcyData().time, 300, 2);
    shopping::buy(*this, 0);
    // The bonus is a percentage: 1000 chips with 100% more are 2000.
    EXPECT_EQ(clientChips(), before + 2000);
    EXPECT_FALSE(showsText("$0.49"));
}

TEST_F(Store, OnePropUnfoldsAtATimeAndBuyingUnfoldsNone) {
    open();
    shopping::showProps(*this);
    const auto heightsAfter = [&](Node* tapped) {
        tap(tapped);
        run(0.6f);
        const auto& list = get<ListView>("props");
        // A folded row is at most 120 high, so a greater height means that it is unfolded. The run
        // before this gives the change time to finish.
        return std::vector{list.item(0)->height() > 120, list.item(1)->height() > 120};
    };
    Node* first = get<ListView>("props").item(0);
    // The button lies inside the row, but its tap must buy without unfolding the row as well.
    EXPECT_THAT(heightsAfter(first->find("buy")), ElementsAre(false, false));
    EXPECT_EQ(callCount(kPreSave), 1u);
    EXPECT_THAT(heightsAfter(first), ElementsAre(true, false));
    EXPECT_TRUE(showsText(tr("store.store_prop_desc_1")));
    // Opening the second row has to fold the first, whose description then disappears.
    EXPECT_THAT(heightsAfter(get<ListView>("props").item(1)), ElementsAre(false, true));
    EXPECT_FALSE(showsText(tr("store.store_prop_desc_1")));
}

TEST_F(Store, TextMessageAndBankResultsReachThePlayer) {
    // The row is put on the scene by itself and its callbacks are called directly, in place of the
    // payment service. The reply is a JSON array in a string, whose values are told apart by their
    // position.
    auto* row = add(create<StoreChipAndGoldItem>(Size(500, 86)));
    row->onMimopaySmsUpointCallback(0, "", {{"response", R"(["", "8812", "97080", "$5"])"}}, "");
    run(0.3f);
    tap("confirm");
    run(0.3f);
    shopping::fillIn(*this, "phone", "0812");
    tap("confirm");
    run(0.3f);
    // The third value, 97080, is where the message goes, and its text is "UP" followed by the
    // phone number the player entered.
    EXPECT_THAT(script().calls, Contains("sendSms 97080 UP 0812"));
    EXPECT_FALSE(topmost<StoreSmsUpCodeOperationDlg>());

    StoreChipData pack;
    pack.payType = kPayByBank;
    // Here the second value is the amount, the third the account and the fourth the reference,
    // which the sentence below puts in that order.
    row->onMimopayPayCallBack(0, "", {{"response", R"(["To pay", "$5", "7001", "R-1"])"}}, pack);
    run(0.3f);
    EXPECT_TRUE(showsText("To pay, please transfer $5 to account 7001, quoting the reference R-1."));
}

TEST_F(Store, ThePaymentNoticesAreSmallPopupsWithTheirOwnInks) {
    const auto inksOf = [](const Node& node) {
        std::vector<Color> inks;
        // A lambda can't refer to itself by name, so it is handed to itself as the first argument
        // in order to go down through the children.
        const auto walk = [&](const auto& self, const Node& at) -> void {
            if (dynamic_cast<const Label*>(&at))
                inks.push_back(at.color());
            for (const Node* child : at.children())
                self(self, *child);
        };
        walk(walk, node);
        return inks;
    };
    constexpr Color kBlue{129, 200, 255}, kPale{207, 244, 233}, kUp{119, 185, 237};
    const struct {
        std::function<CommonPopupDlgBase*()> make;
        std::vector<Color> inks;
    } notices[] = {
        {[] { return StoreOperationDlg::createOperationDlg("80,000 chips", true); }, {kBlue}},
        {[] { return StoreBankOperationDlg::createBankOperationDlg("To pay", "R-1", "7001", "$5"); }, {kPale}},
        {[] { return StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg("8812", "97080", "$5", {}); },
         {kPale, kUp}},
    };
    for (const auto& [make, inks] : notices) {
        CommonPopupDlgBase& notice = *make();
        notice.showOnScene();
        run(0.3f);
        EXPECT_EQ(notice.container->size(), popupSize::small);
        // Further labels may have other colours; what counts is that the listed ones are among
        // them.
        EXPECT_THAT(inksOf(*notice.contentLayer), IsSupersetOf(inks));
        notice.destroy();
        run(0.3f);
    }
}

TEST_F(Store, ANoticeShowsItsContentAtItsOwnSizeUnderATitleInItsInkOnAPlateWhereThatReads) {
    // Relative luminance, and the contrast that large text needs to be read against its ground.
    const auto luminance = [](Color color) {
        // Turns an sRGB channel into linear light, with a straight piece near black: 10 gives
        // about 0.039 / 12.92 = 0.003, while 255 gives 1.
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const auto contrast = [&](Color a, Color b) {
        const double one = luminance(a), other = luminance(b);
        // The lighter colour goes on top, so the order of the arguments doesn't matter. White on
        // black gives 1.05 / 0.05 = 21, and equal colours give 1.
        return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
    };
    constexpr double kReadable = 3;
    constexpr Color kBlue{129, 200, 255};
    const struct {
        std::function<StoreResultPopup*()> make;
        Color ink;
        /// How far below the middle of the title strip the title's middle is.
        float drop;
        /// The scale of the content area, 1 where it fits.
        float scale;
    } notices[] = {
        {[] { return StoreOperationDlg::createOperationDlg("80,000 chips", false); }, kBlue, 4, 1},
        {[] { return StoreSmsUpCodeOperationDlg::createSmsUpCodeOperationDlg("8812", "97080", "$5", {}); }, kBlue, 4,
         310.f / 400},
        {[] { return StoreBankOperationDlg::createBankOperationDlg("To pay", "R-1", "7001", "$5"); }, kBlue, 4,
         310.f / 360},
        {[] { return StoreCommOperationDlg::createCommOperationDlg("Paid."); }, colors::white, 0, 1},
    };
    for (const auto& [make, ink, drop, scale] : notices) {
        StoreResultPopup& notice = *make();
        notice.showOnScene();
        run(0.3f);
        const auto* title = dynamic_cast<const Label*>(notice.titleNode->children().at(0).get());
        ASSERT_TRUE(title);
        SCOPED_TRACE(title->text());
        EXPECT_EQ(title->color(), ink);
        EXPECT_NEAR(title->worldBox().center().x, notice.titleNode->worldBox().center().x, 0.01f);
        // World y grows upwards, so a title that sits lower than the strip's middle has the drop
        // subtracted.
        EXPECT_NEAR(title->worldBox().center().y, notice.titleNode->worldBox().center().y - drop, 0.01f);
        // The table gives 310 / 400 = 0.775 for the text message notice and about 0.861 for the
        // bank's; the parent of the button is the part that gets scaled.
        EXPECT_FLOAT_EQ(notice.contentLayer->require("confirm")->parent()->scale(), scale);

        // The plate beside the title's first letter, where no text lies.
        const Node* plateNode = notice.container->find("titlePlate");
        ASSERT_TRUE(plateNode);
        const Rect plate = plateNode->worldBox();
        const Rect text = title->worldBox();
        // Halfway between the plate's left edge and the start of the title: a plate from 100 and a
        // title from 140 give x = 120.
        const Vec2 ground{(plate.x + text.x) / 2, text.center().y};
        const Image shown = picture();
        // The picture counts its rows from the top and the world from the bottom, so y is turned
        // over: at a height of 720, y = 700 is row 19.
        const Color under = shown.at(static_cast<int>(ground.x), shown.height() - 1 - static_cast<int>(ground.y));
        EXPECT_GE(contrast(under, ink), kReadable)
            << "on " << int(under.r) << "," << int(under.g) << "," << int(under.b);
        // Taken away before the next round, so that its plate can't lie in the next picture.
        notice.destroy();
        run(0.3f);
    }
}

TEST_F(Store, APlainNoticeShowsItsMessageAgainEachTimeItComesOnTheStage) {
    // Held here because removing the notice from its parent would otherwise let go of it before it
    // is added again.
    const RefPtr<StoreCommOperationDlg> notice = StoreCommOperationDlg::createCommOperationDlg("Paid.");
    notice->showOnScene();
    run(0.3f);
    auto& label = *notice->contentLayer->require<Label>("contentLabel");
    EXPECT_EQ(label.text(), "Paid.");
    // A text the notice would not write itself, so finding "Paid." again proves that it was set
    // anew on returning.
    label.setText("Written over");
    notice->removeFromParent();
    step();
    runningScene()->add(notice.get());
    // Checked without a step in between: the message must be there as soon as the notice is added
    // to the running scene.
    EXPECT_EQ(label.text(), "Paid.");
}

} // namespace
