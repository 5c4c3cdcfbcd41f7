/*
 * Drives the player dialog, thrown props, muting, friends and the rules view with a real server
 * and a second client at the table. The tests act through the local client's screen, then check
 * the other side through what the second client received or through the player's record on the
 * server. Both need time, so taps are followed by runs of the clock. Chips, wins and losses are
 * set before the players sit down.
 */
#include "engine/scene/Sprite.h"
#include "game/TableFixture.h"
#include "game/extras/players/PlayerInfoDialog.h"
#include "game/extras/rules/RulesView.h"
#include "server/Peers.h"
#include "server/api/Props.h"

using namespace engine;

namespace {

/// At a table, with a second client in the seat to the left.
struct PlayerDialogs : TableFixture {
    // Base class and members are complete before this body runs, so the second client already has
    // an id. Three wins and one loss are what the dialog later shows as 75.0%, and 23456 chips as
    // 23,456.
    PlayerDialogs() {
        onPlayer(other.id, [](server::Player& them) {
            them.wins = 3;
            them.losses = 1;
            them.chips = 23456;
        });
        game.setChips(1500); // for the cheapest room, where the other client sits
        player.arrange({.firstSeat = 0}, 2);
        player.sitDown(GAME_MODE::Classic);
        other.sitDown();
        player.waitForMyTurn();
    }

    template <class Task>
    auto onPlayer(std::int32_t id, Task task) -> std::invoke_result_t<Task, server::Player&> {
        // Runs the task on the server's world and hands back its result. The player must exist
        // there, as the result of find is dereferenced unchecked.
        return game.onServer([&](server::World& world) { return task(*world.players.find(id)); });
    }

    /// A thrown prop plays out on its own: it has landed on the head by the first, is on its way at the second, and
    /// has gone with all it left by the third.
    static constexpr float kPropLands = 1.6f;
    static constexpr float kPropInFlight = 0.25f;
    static constexpr float kPropGoes = 3.5f;
    static constexpr float kAnswer = Stage::kAnswer;

    void openDialog(int position = 1) {
        game.tap(fmt::format("SeatView{}/HeadBtn", position));
        game.run(kAnswer);
    }

    void theyThrow(const std::string& prop) {
        QB_ApplyUseProps_Request request;
        request.targetUserId = myId();
        request.propName = prop;
        ASSERT_EQ(other.send(request), 0);
    }

    float distanceToHead(const std::string& picture, int position) const {
        const Sprite* sprite = game.showing(picture);
        // A picture that is not on screen gives 999, so a comparison with a small distance fails
        // instead of following a null pointer.
        return sprite ? (sprite->position() - view().getSeats()[position]->getHeadButtonWorldPosition()).length() : 999;
    }

    server::Guest other{game.server(), "second client"};
};

} // namespace

TEST_F(PlayerDialogs, APropPaidInChipsReachesTheOtherClientAndTheirsComesBack) {
    const std::int64_t chips = onPlayer(myId(), [](auto& me) { return me.chips; });
    // Counted before the dialog opens. The same count at the end shows that the dialog and both
    // props have left the scene.
    const std::size_t nodes = runningScene()->children().size();
    openDialog();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"23,456", "Wins: 75.0%", "Each throw costs 20 chips"}));
    game.tap("daoju-2");
    game.run(kPropLands);
    EXPECT_LT(distanceToHead("fanqie-penjian.png", 1), 1);
    EXPECT_EQ(other.game->last<QB_PlayerUseProps_Request>().propName, "daoju-2");
    EXPECT_EQ(onPlayer(myId(), [](auto& me) { return me.chips; }), chips - 20);

    theyThrow("daoju-5");
    game.run(kPropLands);
    EXPECT_LT(distanceToHead("kouzhong.png", 0), 1);
    game.run(kPropGoes);
    EXPECT_EQ(runningScene()->children().size(), nodes);
}

TEST_F(PlayerDialogs, ACardPaysInsteadAndAFlightEndsWithItsTable) {
    // Chips and cards are read together, so one comparison shows which of them paid. Of the two
    // cards one is left, and the chips stay as they were.
    const auto holdings = [&] {
        return onPlayer(myId(), [](auto& me) { return std::pair(me.chips, propCount(me, server::kInteractCard)); });
    };
    onPlayer(myId(), [](auto& me) { addProps(me, server::kInteractCard, 2); });
    const std::int64_t chips = holdings().first;
    openDialog(0);
    EXPECT_TRUE(game.showing("user_prop_8000.png"));
    game.tap("GPOPROOM/close");
    game.run(kAnswer);

    openDialog();
    EXPECT_FALSE(game.showsText("Each throw costs"));
    game.tap("daoju-1");
    game.run(kPropInFlight);
    EXPECT_EQ(other.game->last<QB_PlayerUseProps_Request>().propName, "daoju-1");
    EXPECT_EQ(holdings(), std::pair(chips, std::int64_t{1}));

    // A weak pointer watches the bomb without keeping it alive. The scene is popped while the bomb
    // is in the air, and one step later it must be gone.
    const WeakPtr<Sprite> bomb = game.showing("boom-boom.png");
    ASSERT_TRUE(bomb);
    director().popScene();
    game.step();
    EXPECT_FALSE(bomb);
    // Runs past the time the flight would have taken, so that anything it had still scheduled
    // would come due here, without its table.
    game.run(kPropGoes);
}

TEST_F(PlayerDialogs, AMutedPlayerGivesNoBubbleUntilUnmuted) {
    QB_PlayerChat_Request chat;
    chat.seat = 1;
    chat.text = "psst";
    // The switch toggles: the first pass mutes and the second unmutes. The silent pass has to come
    // first, or a bubble left from the heard one could show the same text.
    for (const bool heard : {false, true}) {
        openDialog();
        game.tap("chatSwitch");
        game.tap("GPOPROOM/close");
        game.run(kAnswer);
        push(chat);
        EXPECT_EQ(game.showsText("psst"), heard);
    }
}

TEST_F(PlayerDialogs, OnlyAStrangerCanBeBefriended) {
    openDialog();
    game.click("Button_addfriend");
    EXPECT_THAT(onPlayer(myId(), [](auto& me) { return me.friends; }), testing::Contains(other.id));
    openDialog();
    // The dialog must be open for the missing button to mean anything.
    EXPECT_TRUE(game.topmost<PlayerInfoDialog>());
    EXPECT_FALSE(game.find("Button_addfriend"));
}

TEST_F(PlayerDialogs, TheMenuOpensTheRulesWhoseItemsUnfold) {
    chooseFromMenu("Btn2");
    game.run(kAnswer);
    EXPECT_TRUE(game.showsText(tr("RulesOfScoring.cards")));
    game.click("tab1");
    // The scoring text has to go when the other tab opens. There a rule's text appears once its
    // item is tapped, and a tap at this far spot closes the view.
    EXPECT_FALSE(game.showsText(tr("RulesOfScoring.cards")));
    game.tap("rule2");
    game.waitForText(tr("RulesOfPlay.rules_play_2"));
    game.tapAt({1000, 600});
    game.run(kAnswer);
    EXPECT_FALSE(game.topmost<RulesView>());
}
