/*
 * Counts four deeds a player does away from the cards (a thrown prop, an added friend, a shared
 * picture and a bought gift) and checks that one which fails leaves its count alone. countDeeds
 * registers a fresh record for each in the shared GameCountManager, the test performs the deed
 * through the table service, a dialog or the share helper, and counted reads the result back. The
 * records have to be registered after login, because countDeeds first empties the pool of whatever
 * was there.
 */
#include "activity/center/GameCountManager.h"
#include "app/Tr.h"
#include "data/player/PlayerBelongings.h"
#include "game/TableFixture.h"
#include "hall/gifts/GiftItem.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/share/ShareHelper.h"
#include "platform/Platform.h"

using namespace engine;

namespace {

/// A record for each deed that the player does away from the cards, to see which of them count.
void countDeeds() {
    GameCountManager& counter = GameCountManager::getInstance();
    counter.cleanCountPool();
    // A second record with the same activityId would take the first one's place, so the type
    // doubles as the id. The target of 100 is far above what a test reaches, so no record gets
    // near completion.
    for (const STATISTICS_TYPE type :
         {STATISTICS_INTERACT_PROP, STATISTICS_ADD_FRIEND, STATISTICS_SHARE, STATISTICS_BUY_GIFT})
        counter.startStatisticsCount({.activityId = type, .type = type, .target = 100});
}

std::int32_t counted(STATISTICS_TYPE type) {
    for (const StatisticsCountData& record : GameCountManager::getInstance().records())
        if (record.type == type)
            return record.count;
    // Throws instead of returning 0, so that a lost record can't pass for a deed that did not
    // count.
    throw std::runtime_error("no record of that type");
}

struct DeedsAtTheTable : TableFixture {
    DeedsAtTheTable() {
        startRound();
        countDeeds();
    }
};

TEST_F(DeedsAtTheTable, EveryPropThrownCountsWhetherACardOrChipsPaidForIt) {
    const std::int32_t other = service().getUseridBySeatid(1);
    playerBelongings().set_user_interact_count(1);
    service().applyInteractPropCallback("daoju-2", other);
    EXPECT_EQ(counted(STATISTICS_INTERACT_PROP), 1);

    // With no card left the throw is paid in chips, which needs the server's answer, so the count
    // is still 1 right after the call.
    playerBelongings().set_user_interact_count(0);
    service().applyInteractPropCallback("daoju-2", other);
    EXPECT_EQ(counted(STATISTICS_INTERACT_PROP), 1) << "not before it is paid for";
    game.waitUntil([&] { return requests(QB_CMD_APPLY_USE_PROPS) == 2; }, "the second prop");
    EXPECT_EQ(counted(STATISTICS_INTERACT_PROP), 2);

    game.run(5);
    game.spoil("Props.usepropbychips", server::Fault::refuse());
    service().applyInteractPropCallback("daoju-2", other);
    game.waitForText(tr("room.tips_chips_not_enough"));
    EXPECT_EQ(counted(STATISTICS_INTERACT_PROP), 2);
}

TEST_F(DeedsAtTheTable, AFriendCountsOnceTheServerHasAddedThem) {
    const UserInfo first = view().getSeats()[1]->getUserInfo();
    // The last argument limits the refusal to one call, so the same request goes through below.
    game.spoil("Friend.addfriend", server::Fault::refuse(), 1);
    service().addFriend(first.userId);
    game.waitForText(tr("message.addFriend_fail_tips", first.name));
    EXPECT_EQ(counted(STATISTICS_ADD_FRIEND), 0);

    service().addFriend(first.userId);
    game.waitForText(tr("message.addFriend_succuss_tips", first.name));
    EXPECT_EQ(counted(STATISTICS_ADD_FRIEND), 1);
}

struct DeedsInTheLobby : testing::Test {
    DeedsInTheLobby() {
        game.logIn();
        countDeeds();
    }

    Harness game;
};

TEST_F(DeedsInTheLobby, ABoughtGiftCounts) {
    constexpr int kGuitar = 10011;
    GiftStoreDlg::createOfSelfInHall()->showOnScene();
    game.run(0.4f);
    game.tap(game.topmost<GiftItem>([](GiftItem& item) { return item.gift().giftId == kGuitar; }));
    game.run(0.4f);
    game.spoil("Gift.buygift", server::Fault::refuse(), 1);
    game.tap("left");
    game.run(1);
    EXPECT_EQ(counted(STATISTICS_BUY_GIFT), 0);

    game.tap(game.topmost<GiftItem>([](GiftItem& item) { return item.gift().giftId == kGuitar; }));
    game.run(0.4f);
    game.tap("left");
    game.run(1);
    EXPECT_EQ(counted(STATISTICS_BUY_GIFT), 1);
}

TEST_F(DeedsInTheLobby, ASharedPictureCountsWhenItWentOut) {
    platform::social().login();
    game.run(0.2f);
    // The scripted outcome has to be set before each share, since it decides what the platform
    // reports back.
    game.script().share = {platform::kFailed, ""};
    ShareHelper::imageShare("round.png");
    game.run(0.5f);
    EXPECT_EQ(counted(STATISTICS_SHARE), 0);

    game.script().share = {platform::kSucceeded, ""};
    ShareHelper::imageShare("round.png");
    game.run(0.5f);
    EXPECT_EQ(counted(STATISTICS_SHARE), 1);
}

} // namespace
