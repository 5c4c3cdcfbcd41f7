#include "data/player/PlayerProfile.h"
#include "game/TableFixture.h"
#include "game/extras/players/MyselfInfoDlg.h"
#include "game/table/TableZoneManager.h"
#include "game/widgets/PoolCard.h"
#include "hall/gifts/GiftItem.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/offers/BankruptcyDlg.h"
#include "login/LoginScene.h"
#include "net/protocol/LobbyMessages.h"

namespace {

using Absence = TableFixture;

// A minute away finds the table as it was; a second more, and the server is asked whether the seat is still ours. Half
// an hour away starts the whole game again, and the table does nothing more.
TEST_F(Absence, UpToAMinuteReconnectsLongerAsksForTheSeatFirstAndHalfAnHourRestarts) {
    player.arrange({.firstSeat = 1});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    for (const auto& [seconds, asked] : {std::pair{60, 0u}, {61, 1u}}) {
        const auto entered = requests(QB_CMD_ENTER_AREA);
        game.stayInBackground(seconds);
        game.waitUntil([&] { return requests(QB_CMD_ENTER_AREA) > entered; }, "the return to the table", 20);
        EXPECT_EQ(game.callCount("Userinfo.getuserstatus"), asked) << seconds << " s away";
        player.catchUp();
    }
    player.move();

    const auto entered = requests(QB_CMD_ENTER_AREA);
    game.stayInBackground(1800);
    game.run(1);
    EXPECT_THAT(game.script().calls, testing::Contains("restart"));
    EXPECT_EQ(requests(QB_CMD_ENTER_AREA), entered);
    EXPECT_EQ(game.callCount("Userinfo.getuserstatus"), 1u);
}

using TableSeams = TableFixture;

constexpr int kRose = 10004;

// The own seat's dialog opens the gift store knowing who sits at the table, and what is bought there reaches them.
TEST_F(TableSeams, TheOwnSeatOpensTheGiftStoreForTheTable) {
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    game.tap("SeatView0/HeadBtn");
    game.run(0.3f);
    ASSERT_TRUE(game.topmost<MyselfInfoDlg>());
    game.tap("Button_1");
    game.run(0.4f);
    ASSERT_TRUE(game.topmost<GiftStoreDlg>());
    game.tap(game.topmost<GiftItem>([](GiftItem& item) { return item.gift().giftId == kRose; }));
    game.run(0.4f);
    game.tap("left");
    game.waitUntil([&] { return requests(QB_CMD_APPLY_PRESENT_GIFT_NEWINTER) == 1; }, "the present");
    const auto seated = std::ssize(service().getPlayersID());
    EXPECT_GT(seated, 1);
    game.waitUntil([&] { return playerProfile().get_user_total_chips() == 10000 - 300 * seated; }, "the price");
}

// The game server's own bankruptcy notice is not heard at the table; the data center's, heard there, waits in the lobby
// as the relief offer.
TEST_F(TableSeams, BankruptcyAtTheTableIsOfferedReliefInTheLobby) {
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    QB_UserBankrupt_Request bankrupt;
    bankrupt.reliefCount = 1;
    bankrupt.reliefLimit = 3;
    bankrupt.reliefAmount = 2000;
    push(bankrupt);
    game.onPlayer([&](server::World& world, server::Player& me) { world.dataCenter.push(me.id, bankrupt); });
    game.run(1);
    EXPECT_FALSE(game.topmost<BankruptcyDlg>());
    game.pressBack();
    game.answerDialog(tr("common.common_confirm_btn_label"));
    game.waitUntil([&] { return game.topmost<BankruptcyDlg>() != nullptr; }, "the relief offer");
    game.run(1);
    int offers = 0;
    engine::runningScene()->forEachInTree(
        [&](engine::Node& node) { offers += dynamic_cast<BankruptcyDlg*>(&node) != nullptr; });
    EXPECT_EQ(offers, 1);
}

// A table that will not take the player's buy-in gives way to the room list, and the seat is given up.
TEST_F(TableSeams, ARefusedBuyInEndsAtTheRoomList) {
    player.arrange({.firstSeat = 0}, 2);
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    QB_PlayerBuyin_Request refusal;
    refusal.result = QB_PlayerBuyin_Request::kNotEnoughChips;
    push(refusal);
    game.waitForText(tr("room.chips_not_enough"));
    waitForRoomList();
    game.waitUntil([&] { return player.standing().tableId == 0; }, "the seat given up");
}

// A login on another device in the middle of a round ends both sessions and leaves only the login screen, with no word
// from the table that was left.
TEST_F(TableSeams, ALoginElsewhereDuringARoundLeavesOnlyTheLoginScreen) {
    startRound();
    game.onPlayer([](server::World& world, server::Player& me) {
        world.dataCenter.push(me.id, QB_PlayerLoginElsewhere_Request());
    });
    game.waitForText(tr("common.common_account_login_repeat_tips"));
    game.run(20);
    EXPECT_EQ(engine::director().sceneCount(), 1u);
    EXPECT_TRUE(game.topmost<LoginScene>());
    EXPECT_TRUE(game.showsText(tr("common.common_account_login_repeat_tips")));
    EXPECT_FALSE(game.showsText(tr("common.common_reconnect_label")));
    EXPECT_FALSE(game.showsText(tr("room.reconnect_tips")));
    EXPECT_FALSE(player.service());
}

// One discard's road: the tap hides the buttons and waits; the card leaves the hand for the pool only once the server
// has taken it.
TEST_F(TableSeams, ADiscardChangesTheTableOnlyWhenTheServerHasTakenIt) {
    const PokerCard discard = cardsOf("2s")[0];
    player.arrange({.firstSeat = 0, .hands = {{0, {discard}}}});
    player.sitDown(GAME_MODE::Classic);
    player.waitForMyTurn();
    player.move({{Kind::Dig}});
    player.waitForMyTurn();
    const auto holds = [&](const auto& cards) {
        return std::ranges::any_of(cards, [&](const Card* card) { return card->getPoker() == discard; });
    };
    game.spoil(QB_CMD_APPLY_DISCARD_CARD, server::Fault::stall());
    player.tapCard(discard);
    game.tap(game.waitFor("discard_btn", 1));
    game.run(1);
    EXPECT_EQ(requests(QB_CMD_APPLY_DISCARD_CARD), 1u);
    EXPECT_FALSE(game.find("discard_btn"));
    EXPECT_TRUE(game.find("groupE"));
    EXPECT_TRUE(holds(view().handCards()));
    EXPECT_FALSE(holds(view().zones().poolCards()));

    game.mendServer();
    game.waitUntil([&] { return holds(view().zones().poolCards()); }, "the card on the pool");
    EXPECT_FALSE(holds(view().handCards()));
    player.catchUp();
}

} // namespace
