/*
 * Plays rounds on a local server through guests that connect as clients do, and checks by command
 * number and message content what each of them hears. The server runs on a stepped clock, so its
 * time passes only in advance(), and a time limit can be tested just before and just after it
 * falls due. Reading news() hands over what has arrived and clears it, while last<>() still finds
 * the latest message of a type afterwards. Where a test needs a certain deal or a changed player,
 * it reaches into the server's world through with().
 */
#include "server/Peers.h"
#include "support/WireNotation.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes only the first card of the text. The command defaults to the one that the request type
// itself starts with, so a caller names it only for a type that serves several commands.
template <class Request = QB_ApplyDiscardCard_Request>
Request withCard(const std::string& card, std::int32_t command = Request().cmd) {
    Request request;
    request.cmd = command;
    request.card = cardsOf(card).at(0);
    return request;
}

class Seated : public testing::Test {
protected:
    /// Ann and Bob play alone, and Ann is to move.
    void dealToBoth(Deal deal = {}, GAME_MODE mode = GAME_MODE::Classic) {
        // Overrides whatever first seat the caller's deal names. Ann sits down first, so seat 0 is
        // hers.
        deal.firstSeat = 0;
        // Must come before anyone sits down: with two players per round the table is full once Bob
        // joins, and the round then takes this deal instead of waiting for bots.
        server.with([&](World& world) {
            world.tables.playersPerRound = 2;
            world.tables.nextDeal = deal;
        });
        ann.sitDown(mode);
        bob.sitDown(mode);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(ann.tableId, bob.tableId);
        // Drops what sitting down brought, so that the exact list below holds nothing but the
        // start of the round.
        forgetNews();
        server.advance(1);
        ASSERT_THAT(ann.game->news(), ElementsAre(1013, 1014, 1015));
        forgetNews();
    }

    // The results are dropped on purpose, since reading the news is what clears it. A test can
    // still get the dealt hand with last<>() after this.
    void forgetNews() {
        ann.game->news();
        bob.game->news();
    }

    bool isPlaying() {
        // Needs Ann to have sat down, because the table found by her number is used at once.
        return server.with([&](World& world) { return world.tables.find(ann.tableId)->isPlaying(); });
    }

    void waitForTheEnd() {
        // Stepping by whole seconds means the end is noticed up to a second late. The limit of 600
        // steps keeps a round that never ends from hanging the test.
        for (int second = 0; isPlaying(); ++second) {
            ASSERT_LT(second, 600);
            server.advance(1);
        }
    }

    // In these tests the status is "3" while a running round holds the player's seat, and "1" once
    // the player is free.
    static std::string statusOf(Guest& guest) {
        return guest.call("Userinfo", "getuserstatus")["success"]["online_status"].asString().value();
    }

    // Declared before the guests, so it is running when they connect and is destroyed after them.
    LocalServer server{{.seed = 1, .steppedTime = kTestDate}};
    Guest ann{server, "ann"};
    Guest bob{server, "bob"};
};

TEST_F(Seated, BotsFillTheTableAndTheNextDealWaitsForThePerson) {
    ann.sitDown();
    server.advance(5);
    // Ann takes one of four seats, and the three 1005 in a row match the three left for bots.
    EXPECT_THAT(ann.game->news(), ElementsAre(1012, 1003, 1005, 1005, 1005, 1013, 1014, 1015));
    EXPECT_THAT(ann.game->last<QB_DealCards_Request>().seats, ElementsAre(0, 1, 2, 3));
    const auto bot = ann.game->last<QB_PlayerSitDown_Request>();
    // The bot's id goes first because the check reads entry 0 of the answer.
    const JsonText ids = JsonText::object({{"player_ids", JsonText::array({bot.userId, 5})}});
    EXPECT_EQ(ann.call("Userinfo", "getuserinfoAll", ids)["success"].at(0)["d"].asString(), bot.name);

    // Setting the number by hand makes enter() aim at Ann's table instead of one that matching
    // chose.
    bob.tableId = ann.tableId;
    EXPECT_NE(bob.enter(), 0) << "nobody sits down in mid-round";
    EXPECT_NE(bob.match().roomId, ann.tableId);

    waitForTheEnd();
    EXPECT_THAT(ann.lobby->news(), ElementsAre(2009, 2031, QB_CMD_USER_COMM_NOTIFY))
        << "the daily games count the round";
    EXPECT_THAT(bob.lobby->news(), IsEmpty());
    // A new guest starts with 10000 chips, so a loss of 100 must give 9900.
    EXPECT_EQ(ann.lobby->last<QB_PlayerChipsChange_Request>().totalChips,
              10000u + ann.lobby->last<QB_PlayerGameOver_Request>().result);
    ann.game->news();
    // Ann does not say that she is ready again, so for 33 seconds nothing reaches her.
    server.advance(33);
    EXPECT_THAT(ann.game->news(), IsEmpty());

    bob.tableId = ann.tableId;
    EXPECT_EQ(bob.enter(), 0) << "a bot makes room";
    bob.send(QB_CMD_APPLY_GAME_READY);
    // Now 35.2 seconds have passed since the end was noticed, and Ann, still not ready, loses her
    // seat. Bob is then dealt a hand without her.
    server.advance(2.2);
    EXPECT_EQ(ann.game->last<QB_PlayerQuitRoom_Request>().userId, ann.id);
    server.advance(2);
    EXPECT_THAT(bob.game->news(), Contains(1014));
}

TEST(Ready, SaidAgainPutsOffNeitherTheBotsNorTheDeal) {
    // About once a second, and more often than the shortest of the waits for a bot or for the deal.
    for (const double period : {1.0, 0.4}) {
        // A new server for each period, so that the second pass starts from the same seed and an
        // empty table.
        LocalServer server({.seed = 1, .steppedTime = kTestDate});
        Guest ann(server, "ann");
        ann.sitDown();
        // Period 1.0 makes 5 steps, 5 seconds in all, and period 0.4 makes 13 steps, 5.2 seconds.
        // The news must equal that of a player who says nothing more after sitting down.
        for (double waited = 0; waited < 5; waited += period) {
            server.advance(period);
            ann.send(QB_CMD_APPLY_GAME_READY);
        }
        EXPECT_THAT(ann.game->news(), ElementsAre(1012, 1003, 1005, 1005, 1005, 1013, 1014, 1015)) << period;
    }
}

TEST_F(Seated, QuickStartDealsWithOneBot) {
    ann.sitDown(GAME_MODE::NewWays);
    ann.send(QB_CMD_APPLY_START_EASY);
    // Far less than the five seconds that the test of a table filled by bots allows.
    server.advance(1.5);
    // Ten cards are a hand of the new ways, while the classic hands laid out in this file have
    // seven.
    EXPECT_EQ(ann.game->last<QB_DealCards_Request>().hand.size(), 10u);
}

TEST_F(Seated, OnlyTheMoverSeesChoicesAndARefusedMoveBringsASnapshot) {
    dealToBoth({.hands = {{0, cardsOf("2s 3s 4s 9h Jc Kd 7d")}}, .pool = cardsOf("5s"), .pile = cardsOf("Ah")});
    EXPECT_EQ(ann.game->last<QB_ActivePlayer_Request>().actionFlags, 3);
    EXPECT_EQ(bob.game->last<QB_ActivePlayer_Request>().actionFlags, 0);
    EXPECT_THAT(bob.game->last<QB_ActivePlayer_Request>().offeredMelds, IsEmpty());

    EXPECT_NE(bob.send(QB_CMD_APPLY_DIG_CARD), 0);
    // Bob alone caused the refusal and gets the snapshot as his only news, so nothing of the
    // failed move was announced to him.
    EXPECT_THAT(bob.game->news(), ElementsAre(1003));
    EXPECT_EQ(ann.send(QB_CMD_APPLY_DIG_CARD), 0);
    EXPECT_EQ(ann.game->last<QB_PlayerDigCard_Request>().card, cardsOf("Ah")[0]);
    // Bob hears that a card was drawn but not which one.
    EXPECT_FALSE(bob.game->last<QB_PlayerDigCard_Request>().card.isValid());

    server.advance(4.5);
    // The queen is not in Ann's hand, so the discard is refused.
    EXPECT_NE(ann.send(withCard("Qs")), 0);
    const auto room = ann.game->last<QB_FlushRoom_Request>();
    EXPECT_EQ(room.hand, cardsOf("2s 3s 4s 9h Jc Kd 7d Ah"));
    // The 4.5 seconds count as 4 whole ones. The pile holds 36 because 52 cards less two hands of
    // 7, one pool card and the drawn ace leave that many.
    EXPECT_EQ(std::tuple(room.gameState, room.actionFlags, room.secondsSpent, room.drawPileCount),
              std::tuple(5, 0xC, 4, 36));
    EXPECT_EQ(room.offeredMelds.size(), 1u);
}

TEST_F(Seated, TheServerPlaysAfterATimeOutUntilItIsToldToStop) {
    dealToBoth({.hands = {{0, cardsOf("2s 4s 6s 8h Th Qd Ad")}}, .pool = cardsOf("5c"), .pile = cardsOf("Kc")});
    server.advance(22);
    EXPECT_THAT(ann.game->news(), IsEmpty());
    // The limit falls between 22 and 23 seconds after the deal. The server then draws for Ann:
    // 1017 is also what a draw brings in the tests of the empty pile.
    server.advance(1);
    EXPECT_THAT(ann.game->news(), ElementsAre(1028, 1017));
    ann.send(QB_CMD_APPLY_TRUSTEE_OFF);
    // Ann has the rest of her turn to herself again, and only after more than 20 further seconds
    // does the server discard for her, heard as 1023.
    server.advance(20);
    EXPECT_THAT(ann.game->news(), ElementsAre(1030));
    server.advance(1);
    EXPECT_THAT(ann.game->news(), ElementsAre(1028, 1023, 1015));
}

TEST_F(Seated, AnEmptyPileEndsAClassicRoundAfterTheLastDiscard) {
    // One card is left, so Ann's draw empties the pile and her discard is the last of the round.
    dealToBoth({.pile = cardsOf("Kc"), .pileSize = 1});
    ann.send(QB_CMD_APPLY_DIG_CARD);
    ann.send(withCard("Kc"));
    EXPECT_THAT(bob.game->news(), ElementsAre(1017, 1023, 1026));
}

TEST_F(Seated, AnEmptyPileEndsANewWaysRoundWithTheLastDiscard) {
    dealToBoth({.pile = cardsOf("Kc"), .pileSize = 1}, GAME_MODE::NewWays);
    ann.send(QB_CMD_APPLY_DIG_CARD);
    ann.send(withCard("Kc"));
    EXPECT_THAT(bob.game->news(), ElementsAre(1017, 1061));
    // The command is given because this message type also arrives as 1060, when a player knocks.
    EXPECT_EQ(bob.game->last<QB_GameSilentKnockOver_Request>(1061).card, cardsOf("Kc")[0]);
}

TEST_F(Seated, ATimeOutAfterAnnouncingAKnockKnocks) {
    // With the nine from the pool Ann holds eleven cards: a run of spades, three nines, a run of
    // diamonds, and 5c and 7h left over. Knocking discards one and shows ten.
    dealToBoth({.hands = {{0, cardsOf("2s 3s 4s 9h 9c Jd Qd Kd 5c 7h")}}, .pool = cardsOf("9d")}, GAME_MODE::NewWays);
    ann.send(QB_CMD_APPLY_PICK_CARD);
    ann.send(QB_CMD_APPLY_TRY_KNOCK);
    server.advance(6);
    // The repeated announcement is accepted but adds nothing to Bob's news, and the knock still
    // comes within 11 seconds of the first one.
    EXPECT_EQ(ann.send(QB_CMD_APPLY_TRY_KNOCK), 0);
    server.advance(5);
    EXPECT_THAT(bob.game->news(), ElementsAre(1058, 1063, 1060));
    const auto end = bob.game->last<QB_GameSilentKnockOver_Request>();
    EXPECT_EQ(end.cards.size(), 10u);
    EXPECT_EQ(end.accounts.at(0).chips, 100);
}

TEST_F(Seated, ALostLineKeepsTheSeatThroughTheRound) {
    dealToBoth();
    const auto hand = ann.game->last<QB_DealCards_Request>().hand;
    EXPECT_NE(ann.send(QB_CMD_APPLY_TRY_QUIT_ROOM), 0);
    // The line breaks without a quit, which the server has just refused in mid-round.
    ann.game.reset();

    Guest again(server, "ann");
    EXPECT_EQ(again.login["baseInfo"]["playing_room_id"].asString(), std::to_string(ann.tableId));
    EXPECT_EQ(statusOf(again), "3");
    EXPECT_THAT(again.lobby->news(), ElementsAre(2032));
    EXPECT_EQ(again.match(0).roomId, ann.tableId);
    EXPECT_EQ(again.enter(), 0);
    // No time has passed on the server's clock, so the hand is still the one that was dealt.
    EXPECT_EQ(again.game->last<QB_FlushRoom_Request>().hand, hand);

    again.game.reset();
    waitForTheEnd();
    EXPECT_EQ(statusOf(again), "1");
    EXPECT_EQ(again.enter(), 0);
    EXPECT_THAT(again.game->news(), ElementsAre(1003));
    // The same request that failed during the round succeeds after it.
    EXPECT_EQ(again.send(QB_CMD_APPLY_TRY_QUIT_ROOM), 0);
    EXPECT_EQ(statusOf(again), "1");
}

TEST_F(Seated, QuittingFreesThePlayerButNotFromPaying) {
    dealToBoth();
    EXPECT_EQ(ann.send(QB_CMD_QUIT_AREA), 0);
    EXPECT_EQ(statusOf(ann), "1");
    EXPECT_THAT(bob.game->news(), ElementsAre(1028));
    EXPECT_TRUE(isPlaying());

    bob.send(QB_CMD_QUIT_AREA);
    // With the last person gone the round ends at once, without any step of the clock.
    EXPECT_FALSE(isPlaying());
    EXPECT_THAT(ann.game->news(), IsEmpty());
    const auto chipsOf = [](Guest& guest) { return guest.lobby->last<QB_PlayerChipsChange_Request>().totalChips; };
    // The deal is not fixed here, so either may win, but exactly 100 chips change hands.
    EXPECT_THAT((std::array{chipsOf(ann), chipsOf(bob)}), testing::UnorderedElementsAre(9900, 10100));
}

TEST_F(Seated, ChangingTablesKeepsTheModeAndAPoorPlayerCannotGetReady) {
    ann.sitDown(GAME_MODE::NewWays);
    QB_GetChangeMatchRoom_Request change;
    change.userId = ann.id;
    change.blind = 100;
    change.currentRoomId = ann.tableId;
    // The new number must be stored before enter(), which goes to the table that tableId names.
    ann.tableId = ann.lobby->ask(change)->as<QB_GetAutoMatchRoom_Response>()->roomId;
    EXPECT_NE(ann.tableId, change.currentRoomId);
    ASSERT_EQ(ann.enter(), 0);
    server.with([&](World& world) {
        EXPECT_EQ(world.tables.of(ann.id)->mode(), GAME_MODE::NewWays);
        // Changed only after Ann has entered, so that it is getting ready that meets the shortage.
        world.players.find(ann.id)->chips = 999;
    });
    ann.send(QB_CMD_APPLY_GAME_READY);
    server.advance(10);
    EXPECT_THAT(ann.game->news(), ElementsAre(1009));
}

TEST_F(Seated, ChatIsEchoedButRelayedMessagesAreNotAndMustNameTheirSender) {
    dealToBoth();
    ann.send(QB_ApplyChat_Request());
    QB_ApplyTransmitMessage_Request relayed;
    // The sender's id may be a number or a string, but it must be Ann's own, and broken JSON is
    // refused. Doubled braces are how fmt writes a single one.
    for (const auto& [content, accepted] :
         std::vector<std::pair<std::string, bool>>{{fmt::format(R"({{"user_id":{}}})", ann.id), true},
                                                   {fmt::format(R"({{"user_id":"{}"}})", ann.id), true},
                                                   {fmt::format(R"({{"user_id":{}}})", bob.id), false},
                                                   {"[", false}}) {
        relayed.content = content;
        EXPECT_EQ(ann.send(relayed) == 0, accepted) << content;
    }
    EXPECT_THAT(ann.game->news(), ElementsAre(1034));
    // Two of the four messages were accepted, hence two 1046 for Bob and none for Ann.
    EXPECT_THAT(bob.game->news(), ElementsAre(1034, 1046, 1046));
}

TEST_F(Seated, AGiftReachesTheTableWithNoAddressThatItsSenderWrote) {
    dealToBoth();
    constexpr std::int32_t kRose = 10004;
    const std::string elsewhere = "http://elsewhere.example/x.png";
    QB_ApplyPresentGiftNewInter_Request present;
    present.giftId = kRose;
    present.giftImageUrl = elsewhere;
    present.targetUserIds = {bob.id};
    EXPECT_EQ(ann.send(present), 0);
    const auto given = bob.game->last<QB_PlayerPresentGiftNewInter_Request>();
    EXPECT_EQ(std::tuple(given.senderUserId, given.giftId, given.giftImageUrl, given.receiverUserIds),
              std::tuple(ann.id, kRose, std::string(), std::vector{bob.id}));

    QB_ApplyTransmitMessage_Request change;
    change.kind = TransmitKind::GiftChange;
    // In each pair {0} stands for the address and {1} for Ann's id. The second case shows that the
    // content is rebuilt and not merely edited: the unknown key "more" is gone and gift_url now
    // precedes user_id.
    for (const auto& [sent, relayed] : std::vector<std::pair<std::string, std::string>>{
             {R"({{"gift_id":"10004","gift_url":"{0}","user_id":"{1}"}})",
              R"({{"gift_id":"10004","gift_url":"","user_id":"{1}"}})"},
             {R"({{"user_id":{1},"gift_url":"{0}","more":"{0}"}})", R"({{"gift_url":"","user_id":{1}}})"}}) {
        change.content = fmt::format(fmt::runtime(sent), elsewhere, ann.id);
        EXPECT_EQ(ann.send(change), 0);
        EXPECT_EQ(bob.game->last<QB_PlayerTransmitMessage_Request>().content,
                  fmt::format(fmt::runtime(relayed), elsewhere, ann.id));
    }
}

} // namespace
} // namespace server
