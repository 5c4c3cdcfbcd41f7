/*
 * Covers gifts and props from purchase to sale: the store in the lobby and at a table, the
 * player's own goods page and the texts and pictures of single items. Most tests act through the
 * dialogs and then compare the client's chips and lists with the server's world, since the two are
 * updated separately. Gifts given directly on the server reach the client when it next asks for
 * them. Tests at a table add a server::Guest, whose received messages show what other players are
 * told.
 */
#include "server/api/Gifts.h"

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerBelongings.h"
#include "game/table/GameView.h"
#include "game/table/TableEvents.h"
#include "hall/gifts/GiftItem.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/gifts/GoodsPicture.h"
#include "hall/gifts/GoodsTexts.h"
#include "hall/gifts/PropDlg.h"
#include "hall/gifts/PropDlgGoodsItem.h"
#include "hall/gifts/PropItemDetailDlg.h"
#include "hall/lobby/HallEvents.h"
#include "net/http/HttpServerMsgHandler.h"
#include "server/Peers.h"
#include "server/World.h"
#include "server/api/Props.h"
#include "support/Harness.h"
#include "support/Records.h"

using namespace engine;

namespace {

// The chips in the tests follow from two prices: a guitar costs 3000 and brings 1500 when sold,
// and a rose costs 300.
constexpr int kRose = 10004, kGuitar = 10011;
constexpr int kBot = 10001, kOtherBot = 10002;

class Gifts : public testing::Test, public Harness {
protected:
    Gifts() { logIn(); }

    void open(GiftStoreDlg* store) {
        store->showOnScene();
        run(0.4f);
    }

    // Returns null when the store shows no such gift, so the tests use it both to find a card and
    // to check that one is missing.
    GiftItem* card(int giftId) const {
        return topmost<GiftItem>([&](GiftItem& item) { return item.gift().giftId == giftId; });
    }

    // Opens the detail of a gift and presses one of its buttons. What "left" and "right" do
    // depends on the page: "left" buys in the store and sells among the player's own gifts, where
    // "right" shows a gift or takes it down. A missing card ends this method but not the test that
    // called it.
    void choose(int giftId, const std::string& button) {
        ASSERT_TRUE(card(giftId));
        tap(card(giftId));
        run(0.4f);
        click(button);
        run(1);
    }

    // Changes the server's world without a message from the client, so no chips are paid.
    void give(int playerId, int giftId) {
        onServer([&](server::World& world) { giveGift(world, *world.players.find(playerId), giftId); });
    }

    int shownPicture(int playerId) const {
        return onServer([&](server::World& world) { return world.players.find(playerId)->shownGiftPicture; });
    }

    static int me() { return currentUserId(); }
};

// Follows one guitar through its life: 10000 - 3000 = 7000 chips after buying, then 7000 + 1500 =
// 8500 after the sale. Buying puts the gift on show, which is why the first press of "right" takes
// it down and the second shows it again.
TEST_F(Gifts, AreBoughtTakenDownShownAndSold) {
    open(GiftStoreDlg::createOfSelfInHall());
    choose(kGuitar, "left");
    EXPECT_EQ(clientChips(), 7000);
    EXPECT_EQ(shownPicture(me()), kGuitar);

    click("tab1");
    choose(kGuitar, "right");
    EXPECT_FALSE(card(kGuitar)->gift().shown);
    EXPECT_EQ(shownPicture(me()), GiftData::kNoPicture);
    choose(kGuitar, "right");
    EXPECT_TRUE(card(kGuitar)->gift().shown);
    choose(kGuitar, "left");
    EXPECT_FALSE(card(kGuitar));
    EXPECT_EQ(clientChips(), 8500);
    // The gift was on show when it was sold, so the server must forget its picture as well.
    EXPECT_EQ(shownPicture(me()), GiftData::kNoPicture);
}

TEST_F(Gifts, OneBoughtForTheTableReachesASecondClient) {
    server::Guest other(server(), "other");
    other.sitDown();
    events().raise(kGotoSpecifyBlindEvent, 100);
    waitUntil([&] { return topmost<GameView>() != nullptr; });
    run(2);
    // The rest of the test needs both players at one table, so it stops here if the match put them
    // elsewhere.
    ASSERT_EQ(onServer([id = me()](server::World& world) { return world.tables.of(id)->id(); }), other.tableId);

    events().raise(TableEvent::kPlayerGiftStore, UserInfo{other.id});
    run(0.4f);
    choose(kRose, "left");
    EXPECT_FALSE(topmost<GiftStoreDlg>());
    // Read from the second client's connection, so it proves that the present was passed on and
    // not just accepted.
    const auto present = other.game->last<QB_PlayerPresentGiftNewInter_Request>();
    EXPECT_EQ(present.giftId, kRose);
    // Other players may sit at the table and receive a rose too, so the list may be longer than
    // these two.
    EXPECT_THAT(present.receiverUserIds, testing::IsSupersetOf({me(), other.id}));
    // Each receiver costs 300: two receivers leave 10000 - 600 = 9400.
    EXPECT_EQ(clientChips(), 10000 - 300 * std::ssize(present.receiverUserIds));
    EXPECT_EQ(shownPicture(other.id), kRose);
}

TEST_F(Gifts, AtTheTableTheOwnShownGiftReachesTheOthersAndGoesWithItsSale) {
    // Given before the player enters, so the gift is on show on arrival.
    give(me(), kGuitar);
    server::Guest other(server(), "other");
    other.sitDown();
    events().raise(kGotoSpecifyBlindEvent, 100);
    waitUntil([&] { return topmost<GameView>() != nullptr; });
    run(2);

    const auto ownStore = [&] {
        events().raise(TableEvent::kPlayerGiftStore, UserInfo{me()});
        run(0.4f);
        click("tab1");
    };
    // A given gift is on show: it is taken down first, and then shown again.
    for (int time = 0; time < 2; ++time) {
        ownStore();
        choose(kGuitar, "right");
        EXPECT_FALSE(topmost<GiftStoreDlg>());
    }
    const auto present = other.game->last<QB_PlayerPresentGiftNewInter_Request>();
    EXPECT_EQ(present.giftId, kGuitar);
    // Showing an own gift is sent as a present whose one receiver is the player.
    EXPECT_THAT(present.receiverUserIds, testing::ElementsAre(me()));
    EXPECT_EQ(PlayerInfoMgr::instance().getPlayerGiftInfo(me()).value_or(GiftData()).pictureId, kGuitar);

    ownStore();
    choose(kGuitar, "left");
    EXPECT_TRUE(topmost<GiftStoreDlg>()) << "a sale keeps the store open";
    // Both sides have to drop the picture: the server's record and the client's cached gift info,
    // which is checked next.
    EXPECT_EQ(shownPicture(me()), GiftData::kNoPicture);
    EXPECT_EQ(PlayerInfoMgr::instance().getPlayerGiftInfo(me()).value_or(GiftData()).pictureId, GiftData::kNoPicture);
}

// The number of seated players decides the reason. With nobody there is no one to give to; four
// guitars cost 12000, more than the player has; three cost 9000 and can be paid, but would leave
// 999.
TEST_F(Gifts, ARefusalSaysWhyAndCostsNothing) {
    const std::pair<GiftStoreDlg::UserIds, const char*> cases[] = {
        {{}, "gift_store_dlg.gift_buy_faile"},
        {{me(), kBot, kOtherBot, 10003}, "user_info_detail_page.store_buy_no_room_out_chips"},
        {{me(), kBot, kOtherBot}, "gift_store_dlg.gift_buy_faile_of_bust_protect"}};
    // One chip is taken so that three guitars leave 999 and not a round 1000, which puts the last
    // case just below that amount.
    onServer(
        [id = me()](server::World& world) { world.addChips(*world.players.find(id), -1, server::ChipsReason::Spent); });
    for (const auto& [seated, tip] : cases) {
        open(GiftStoreDlg::createOfSelfInRoom(seated, nullptr));
        tap(card(kGuitar));
        run(0.4f);
        tap("left");
        waitForText(tr(tip));
        run(2);
    }
    // Three refusals in a row have cost nothing: the chips are still 10000 - 1.
    EXPECT_EQ(clientChips(), 9999);
}

TEST_F(Gifts, ASecondTapWhileTheDetailClosesBuysNothing) {
    open(GiftStoreDlg::createOfOtherInHall(kBot));
    tap(card(kRose));
    run(0.4f);
    // The first press buys and starts closing the detail. The second reaches for the same button
    // on its way out, and a second purchase would leave 9400 chips.
    tap("left");
    click("left");
    EXPECT_EQ(clientChips(), 9700);
    EXPECT_EQ(shownPicture(kBot), kRose);
}

TEST_F(Gifts, ALateListOfAnotherPlayerIsDropped) {
    give(kBot, kGuitar);
    open(GiftStoreDlg::createOfOtherInHall(kBot));
    click("tab1");
    ASSERT_TRUE(card(kGuitar));
    tap(card(kGuitar));
    run(0.4f);
    EXPECT_FALSE(find("right")) << "another player's gift can only be looked at";
    // For another player's gift this button just closes the detail, and the gift stays in the
    // list.
    click("left");
    EXPECT_FALSE(topmost<PropItemDetailDlg>());
    EXPECT_TRUE(card(kGuitar));

    GiftStoreDlg::createOfOtherInHall(kBot)->showOnScene();
    // Both stores ask for a list, and the first player's may arrive while the second player's
    // store is on top. The guitar must not appear there in any of the next 20 frames.
    GiftStoreDlg::createOfOtherInHall(kOtherBot)->showOnScene();
    for (int frame = 0; frame < 20; ++frame, step())
        EXPECT_FALSE(card(kGuitar));
    // The other player's list is held back while the player's own store opens over it. When the
    // faults are cleared, neither that list nor an unreadable one may bring the guitar into view.
    onServer([](server::World& world) { world.faults.set("Gift.getusergifts", server::Fault::stall()); });
    GiftStoreDlg::createOfOtherInHall(kBot)->showOnScene();
    open(GiftStoreDlg::createOfSelfInHall());
    onServer([](server::World& world) {
        world.faults.clear();
        world.faults.set("Gift.getusergifts", server::Fault::rubbish());
    });
    run(0.4f);
    EXPECT_FALSE(card(kGuitar));
}

TEST_F(Gifts, ASaleConfirmedAfterThePageClosedStillCounts) {
    give(me(), kGuitar);
    // A second guitar is needed because the page must have a "cell1" and the list must shrink from
    // two to one.
    give(me(), kGuitar);
    auto* dialog = create<PropDlg>();
    dialog->showOnScene();
    run(0.4f);
    click("cell1");
    onServer([](server::World& world) { world.faults.set("Gift.salemygift", server::Fault::stall()); });
    click("left");
    // The detail closes without waiting for the server, whose answer is still held back.
    EXPECT_FALSE(topmost<PropItemDetailDlg>());
    // The page goes before the answer comes, so the handler of the sale must not depend on it.
    dialog->removeFromParent();
    onServer([](server::World& world) { world.faults.clear(); });
    waitUntil([] { return playerBelongings().get_user_gifts().size() == 1; });
}

TEST_F(Gifts, TheOwnGiftsPageTakesDownAndShowsAGift) {
    give(me(), kGuitar);
    create<PropDlg>()->showOnScene();
    run(0.4f);
    // The mark is found by its picture and can be on any cell, so this tells whether some gift is
    // marked as shown.
    const auto marked = [&] {
        return topmost<Sprite>([](Sprite& mark) { return mark.pictureName() == "gift_using_icon.png"; }) != nullptr;
    };
    EXPECT_TRUE(marked());
    // The gift starts on show, so the first round expects no picture and the second expects the
    // guitar again.
    for (const int shown : {GiftData::kNoPicture, kGuitar}) {
        click("cell0");
        click("right");
        run(1);
        EXPECT_EQ(shownPicture(me()), shown);
        EXPECT_EQ(marked(), shown == kGuitar);
    }
}

TEST_F(Gifts, TheOwnGridShowsABarOnlyWhileItHasMoreThanItShows) {
    // With the add button, five gifts take a second row.
    for (const int gifts : {1, 5}) {
        // The condition reads the client's copy of the list, which grows when queryUserGifts is
        // answered and not when the server gives a gift.
        while (std::ssize(playerBelongings().get_user_gifts()) < gifts) {
            give(me(), kRose);
            HttpServerMsgHandler::queryUserGifts(me());
            run(0.3f);
        }
        create<PropDlg>()->showOnScene();
        run(0.4f);
        EXPECT_EQ(find("scrollBar") != nullptr, gifts == 5) << gifts;
        click("close");
    }
}

TEST_F(Gifts, ALuckyBoxIsOpenedForChips) {
    onServer([id = me()](server::World& world) { addProps(*world.players.find(id), server::kRandomChipCard, 1); });
    create<PropDlg>()->showOnScene();
    run(0.4f);
    click("tab1");
    const auto useTheBox = [&] {
        tap(topmost<PropDlgGoodsItem>([](PropDlgGoodsItem& cell) { return cell.name() == "cell0"; }));
        run(0.4f);
        click("operation");
    };
    // The refusal is used up by the first attempt, so the same box can be opened afterwards.
    spoil("Props.useprop", server::Fault::refuse(), 1);
    useTheBox();
    EXPECT_TRUE(showsText(tr("user_info_detail_page.random_chip_card_use_faile_tip")));
    EXPECT_EQ(clientChips(), 10000);
    run(2);
    useTheBox();
    // The gain is random. It is taken from the change in chips, and the message has to name the
    // same amount.
    EXPECT_TRUE(showsText(tr("user_info_detail_page.random_chip_card_use_success_tip", clientChips() - 10000)));
    // There was a single box, so using it empties its cell.
    EXPECT_FALSE(showsText("Lucky Box"));
}

TEST(GoodsTexts, TimesTakeTheLargestUnitsAndReusedCardsKeepNothing) {
    Harness game;
    game.showFelt();
    const std::pair<int, const char*> times[] = {
        {1, "1 minute"},  {60, "60 minutes"},     {61, "1 hour"},           {1439, "23 hours"},
        {1440, "1 day "}, {1500, "1 day 1 hour"}, {3000, "2 days 2 hours"}, {10079, "6 days 23 hours"}};
    // Values are in minutes and rounded down: 1439 is 23 hours and 59 minutes and shows 23 hours,
    // while 3000 is 2 * 1440 + 120. Exactly 60 still counts as minutes.
    for (const auto& [minutes, text] : times)
        EXPECT_EQ(remainingTimeText(minutes), text);
    // The detail says how long a gift lasts in a sentence of its own until it lasts a day.
    const std::pair<const char*, const char*> validities[] = {
        {"1", "Lasts 1 minute"}, {"45", "Lasts 45 minutes"}, {"61", "Lasts 1 hour"}, {"1439", "Lasts 23 hours"}};
    // The doubled braces are fmt's way of writing a plain one, so "45" becomes {"i":"45"}, the
    // gift's validity in minutes.
    for (const auto& [minutes, text] : validities) {
        auto* detail = create<PropItemDetailDlg>(decoded<GiftData>(fmt::format(R"({{"i":"{}"}})", minutes)),
                                                 PropItemDetailDlg::Choice{"OK", [](const GiftData&) {}});
        detail->showOnScene();
        EXPECT_TRUE(game.showsText(text)) << minutes;
        detail->removeFromParent();
    }

    auto* cell = game.add(create<PropDlgGoodsItem>([] {}));
    PropData prop;
    prop.cardType = PropData::kTimeCard;
    // A time card counts in seconds, not minutes: 86399 is one second short of a day and shows 23
    // hours.
    prop.count = 86399;
    cell->SetData(prop);
    EXPECT_TRUE(game.showsText("23 hours"));
    prop.cardType = 7;
    cell->SetData(prop);
    // The same cell now holds a prop that is no time card, so the old time must be cleared
    // although count is unchanged.
    EXPECT_FALSE(game.showsText("23 hours"));

    auto gift = decoded<GiftData>(R"({"k":"10004","i":"120"})");
    cell->SetData(gift);
    EXPECT_TRUE(game.showsText("2 hours"));
    const std::string png = game.picture().encodePng();
    game.onServer([&](server::World& world) {
        world.api.addPicture("late.png", png);
        gift.pictureUrl = world.pictureUrl("late.png");
    });
    cell->SetData(gift);
    // The cell gets its next gift before the picture of the first can arrive. The late download
    // must not replace the new picture, and a gift without "i" lasts for ever.
    cell->SetData(decoded<GiftData>(R"({"k":"77"})"));
    game.run(0.2f);
    EXPECT_TRUE(game.showsText("For ever"));
    // Gift 77 has no picture of its own and gets that of 10000.
    EXPECT_EQ(game.topmost<GoodsPicture>()->pictureName(), "gift_10000.png");
}

TEST(GiftCards, ADownloadedPictureIsSeventyFivePointsOnItsLongerSide) {
    Harness game;
    game.showFelt();
    const std::string wide = game.picture().encodePng();
    auto gift = decoded<GiftData>(R"({"k":"10004"})");
    game.onServer([&](server::World& world) {
        world.api.addPicture("wide.png", wide);
        gift.pictureUrl = world.pictureUrl("wide.png");
    });
    auto* card = game.add(create<GiftItem>(gift));
    game.run(0.3f);
    // The reference is used again after SetGiftData, so the card has to keep this sprite and
    // change its picture.
    const auto& picture = *game.topmost<GoodsPicture>();
    EXPECT_NE(picture.pictureName(), "gift_10004.png");
    EXPECT_NEAR(picture.boundingBox().width, 75, 0.5f);
    // The source is wider than high, so its width is scaled to 75 and its height comes out
    // smaller.
    EXPECT_LT(picture.boundingBox().height, 75);

    // Nothing is served under this address, so the download fails.
    gift.pictureUrl += "-gone";
    card->SetGiftData(gift, {});
    game.run(0.3f);
    EXPECT_EQ(picture.pictureName(), "gift_10004.png") << "a failed download leaves the catalogue's picture";
    // The catalogue's picture has a fixed scale. The one worked out for the download must not
    // remain.
    EXPECT_FLOAT_EQ(picture.scale(), 0.5f);
}

} // namespace
