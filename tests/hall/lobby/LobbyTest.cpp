/*
 * Drives the lobby as a player would: its badges and shines, the ways out to other screens and
 * back, and the ways to a table. The fixture logs in first, spoil sets up a server that refuses,
 * and callCount tells how often a request was really sent. Being at a table has two sides, the
 * scene on the client and the seat on the server, and they are checked separately because the
 * scene opens before the seat is given. Several tests restart the client or replace the login
 * token to reach states that a normal visit does not.
 */
#include "app/ConfigHelpMgr.h"
#include "app/ResourceLoader.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "engine/armature/Armature.h"
#include "engine/render/Display.h"
#include "engine/text/Label.h"
#include "game/table/GameScene.h"
#include "hall/friends/FriendDlg.h"
#include "hall/lobby/HallEvents.h"
#include "hall/lobby/HallView.h"
#include "hall/rank/FameDlg.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "support/ExpectedProblems.h"
#include "support/Harness.h"
#include "ui/dialogs/DlgBase.h"
#include "ui/dialogs/QuitDlg.h"

using namespace engine;
using server::Fault;

namespace {

class Lobby : public testing::Test, public Harness {
protected:
    Lobby() { logIn(); }

    // True as soon as the table's scene exists, which can be before the server has given a seat.
    bool isAtTable() const { return topmost<GameScene>() != nullptr; }
    void waitForSeat() {
        waitUntil([this] { return onPlayer([](auto& world, auto& me) { return world.tables.of(me.id) != nullptr; }); },
                  "a seat");
    }
    // The seat comes first because the second condition uses the player's table without a check
    // for null.
    void waitForRound() {
        waitForSeat();
        waitUntil(
            [this] { return onPlayer([](auto& world, auto& me) { return world.tables.of(me.id)->isPlaying(); }); },
            "a round", 40);
    }
};

TEST_F(Lobby, FollowsPushedChipsAndMessages) {
    setChips(1'234'567);
    EXPECT_EQ(get<Label>("Text_money").text(), "1.23M");
    // The background follows the text, with 42 added to its width, so it must be resized whenever
    // the amount changes.
    EXPECT_EQ(get("money_back").width(), get("Text_money").width() + 42);

    playerHub().notify_has_new_msg(true);
    EXPECT_TRUE(find("Button_msg/sp_tip"));
    playerHub().on_user_msg_has_read();
    EXPECT_FALSE(find("Button_msg/sp_tip"));
}

TEST_F(Lobby, ShinesEachTimeAnAwardIsWaiting) {
    // The second true matters: a shine that was removed must come back, and the button's animation
    // must start again.
    for (const bool waiting : {true, false, true}) {
        FreeChipDatas awards;
        awards.loginAward = waiting;
        playerHub().notify_event(awards);
        EXPECT_EQ(find("Button_login/Arm_shine") != nullptr, waiting);
        EXPECT_EQ(get<Armature>("Button_login/Armature").isPlaying(), waiting);
        EXPECT_FALSE(find("Button_sign/Arm_shine"));
    }
}

// An award waiting in the activity center lights the free-chips menu, not the lobby.
TEST_F(Lobby, TheActivitiesShineOnlyWhileAnActivityIsNew) {
    const struct {
        Activity_Flag flag;
        std::int32_t awardsWaiting;
    } cases[] = {{Activity_Flag::None, 1}, {Activity_Flag::New, 0}, {Activity_Flag::Seen, 2}, {Activity_Flag::New, 1}};
    // New appears with and without awards, and awards appear with flags that do not shine, so the
    // number of awards cannot be what decides.
    for (const auto& [flag, awardsWaiting] : cases) {
        playerNotices().set_activity_flag(flag);
        playerHub().notify_free_chip_flag(&FreeChipDatas::activityCenter, awardsWaiting);
        EXPECT_EQ(find("Sprite_activity_shine") != nullptr, flag == Activity_Flag::New)
            << static_cast<int>(flag) << " with " << awardsWaiting;
    }
}

TEST_F(Lobby, IsInPlaceAgainAfterEveryVisitToARoomList) {
    const auto places = [this] {
        return std::array{get("Button_sign").worldBox(), get("hall_logo").worldBox(), get("Button_playnow").worldBox(),
                          get("Button_msg").worldBox()};
    };
    run(0.1f);
    const auto before = places();
    for (const char* button : {"Button_tamo_roomlist", "Button_new_roomlist"}) {
        tap(button);
        // The tap switches the lobby's buttons off at once, so no second screen can be opened
        // while the first is on its way.
        EXPECT_FALSE(HallView::getInstance().areButtonsEnabled());
        waitFor("Button_menu");
        pressBack();
        waitForLobby();
        run(0.1f);
    }
    const auto after = places();
    // Both room lists have been visited by now. A shift left over from the moves out and in would
    // add up over the two visits.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_LT((after[i].center() - before[i].center()).length(), 0.01f) << i;
    EXPECT_EQ(get("Panel_center").opacity(), 255);
}

// A screen that the player's own tap or key brought takes the next tap as soon as it shows; the second touch of a
// double tap, meant for the screen before, reaches nothing. (The lobby's buttons wait for its entrance, as they always
// do.)
TEST_F(Lobby, AScreenThatATapBringsTakesTheNextTapButNotTheSecondOfADoubleTap) {
    constexpr double kSecondOfADoubleTap = 0.15;
    constexpr double kNextTap = 0.35;
    // Leaves the present screen by a tap or the Back key, then touches the next screen at fixed
    // times after that. The first touch has to be ignored and the second has to arrive.
    const auto expectTheNextTapOnly = [this](Vec2 spot, bool byKey) {
        const Scene* before = director().shownScene();
        byKey ? pressBack() : tapAtOnce(spot);
        // Times are counted from one frame before this point, not from when the new screen
        // appears, since a double tap does not wait for a screen.
        const double released = engine::clock().now() - kFrame;
        waitUntil([&] { return director().shownScene() != before; }, "the next screen");
        // Over everything on the new screen, it takes every touch that counts and keeps it from the screen.
        int heard = 0;
        // The layer lies on top and claims each touch by returning true, so nothing below reacts
        // and leaves the screen during the count.
        runningScene()
            ->add(create<Layer>(), {.z = std::numeric_limits<int>::max(), .name = "spy"})
            ->setTouchListener({.began = [&](const Touch&) { return ++heard, true; }});
        const auto touchAt = [&](double after) {
            // The small tolerance keeps rounding in the summed frame times from costing an extra
            // frame. If the moment has already passed, the touch follows at once.
            while (engine::clock().now() < released + after - 1e-6)
                step();
            tapAtOnce(spot);
        };
        // A screen that took longer than this to appear cannot meet the second touch, so that part
        // is skipped.
        if (engine::clock().now() < released + kSecondOfADoubleTap) {
            touchAt(kSecondOfADoubleTap);
            EXPECT_EQ(heard, 0) << "the second touch of a double tap";
        }
        touchAt(kNextTap);
        // The count still includes the first touch, so 1 means that this tap alone was heard.
        EXPECT_EQ(heard, 1) << "the next tap";
        get("spy").removeFromParent();
    };

    run(0.6f);
    {
        SCOPED_TRACE("Classic");
        expectTheNextTapOnly(get("Button_tamo_roomlist").worldBox().center(), false);
    }
    run(1);
    {
        SCOPED_TRACE("the room list's Back key");
        expectTheNextTapOnly(visibleSize().center(), true);
    }
    waitForLobby();
    pressBack();
    waitForText("Log Out");
    // While the question is busy with its entrance it is not ready for a tap, so the test waits
    // before it looks up the button's place.
    waitUntil([this] { return !topmost<DlgBase>([](DlgBase& dialog) { return dialog.isBusy(); }); }, "the question");
    {
        SCOPED_TRACE("the question's Log Out");
        expectTheNextTapOnly(
            topmost<Label>([](Label& label) { return label.text() == "Log Out"; })->worldBox().center(), false);
    }
    // The last step logged the player out, and "Play" needs the lobby again.
    logIn();
    run(0.6f);
    {
        SCOPED_TRACE("Play");
        expectTheNextTapOnly(get("Button_playnow").worldBox().center(), false);
    }
}

// The mouse is the only finger, so one button at a time can be pressed; it must also be the one let go of.
TEST_F(Lobby, APressOpensNothingWhenLetGoOverAnotherButton) {
    run(0.6f);
    // The press begins on the ranking and ends on the friends, so neither dialog may open.
    drag(get("Button_rank").worldBox().center(), get("Button_friend").worldBox().center());
    run(0.5f);
    EXPECT_FALSE(topmost<FameDlg>());
    EXPECT_FALSE(topmost<FriendDlg>());

    // An ordinary tap shows that the drag has not left the buttons stuck.
    tap("Button_friend");
    waitUntil([this] { return topmost<FriendDlg>() != nullptr; }, "the friends");
}

TEST_F(Lobby, TheBackKeyAsksOnceBeforeLoggingOut) {
    // Counts the dialogs in the whole scene, because a second one could lie hidden behind the
    // first.
    const auto questions = [] {
        int count = 0;
        runningScene()->forEachInTree([&](Node& node) { count += dynamic_cast<QuitDlg*>(&node) != nullptr; });
        return count;
    };
    pressBack();
    pressBack();
    EXPECT_EQ(questions(), 1);
    answerDialog("Stay");
    EXPECT_EQ(questions(), 0);
    // The two answers are told apart by the request: staying sends none, and logging out sends
    // exactly one.
    EXPECT_EQ(callCount("Userinfo.onuserlogout"), 0u);

    pressBack();
    answerDialog("Log Out");
    EXPECT_TRUE(waitFor("Button_visitor"));
    EXPECT_EQ(callCount("Userinfo.onuserlogout"), 1u);
}

TEST_F(Lobby, QuickMatchSeatsThePlayerAfterOneRefusal) {
    // The fault lasts for one request, so the repeat that follows succeeds and the count below is
    // 2.
    spoil(QB_CMD_GET_AUTO_MATCH_ROOM, Fault::refuse(207), 1);
    tap("Button_playnow");
    waitForSeat();
    EXPECT_TRUE(isAtTable());
    EXPECT_EQ(callCount(QB_CMD_GET_AUTO_MATCH_ROOM), 2u);
}

TEST_F(Lobby, QuickMatchSaysWhyItFailedTwiceAndReturns) {
    const std::pair<int, const char*> cases[] = {
        {203, "room.room_level_low"}, {205, "room.table_security_failure"}, {209, "room.room_no_available"}};
    for (const auto& [result, tip] : cases) {
        // Without a limit the fault also hits the second attempt. Each of the three results
        // therefore costs two requests, 6 in all.
        spoil(QB_CMD_GET_AUTO_MATCH_ROOM, Fault::refuse(result));
        tap("Button_playnow");
        waitForText(tr(tip));
        waitForLobby(2);
    }
    EXPECT_EQ(callCount(QB_CMD_GET_AUTO_MATCH_ROOM), 2 * std::size(cases));
}

TEST_F(Lobby, ALoginTooLongToSendSaysSoInsteadOfAFullHouse) {
    ExpectedProblems problems;
    // The token alone fills the largest body a message may have, which leaves no room for the
    // other fields.
    playerProfile().set_user_token(std::string(QB_Msg_Header::kMaxBodyLength, 't'));
    QB_APP_DCenter_Proxy& dataCenter = QB_APP_DCenter_Proxy::instance();
    // The open connection has already logged in with the old token. Closing and opening it makes
    // the client log in again with the long one.
    dataCenter.shutdown();
    dataCenter.open(ConfigHelpMgr::getInstance().get_dcentersvr_hostname());
    waitForText(tr("login.token_unsent"));
    run(4);

    tap("Button_playnow");
    waitForText(tr("login.token_unsent"));
    // Without a login no table can be asked for, but the player must be told the true reason and
    // not that the rooms are full.
    EXPECT_FALSE(showsText(tr("room.room_no_available")));
    waitForLobby(2);
}

TEST_F(Lobby, ATableLoginTooLongToSendSaysSoAndReturns) {
    ExpectedProblems problems;
    tap("Button_playnow");
    // Replaced after the tap, so the data center has accepted its login already and the table's
    // login is the one that does not fit.
    playerProfile().set_user_token(std::string(QB_Msg_Header::kMaxBodyLength, 't'));
    waitForText(tr("login.token_unsent"));
    waitUntil([this] { return !isAtTable(); }, "the way out of the table", 4);
}

TEST_F(Lobby, QuickMatchNeedsANetworkAndTheChipsOfTheCheapestRoom) {
    script().networkReachable = false;
    tap("Button_playnow");
    EXPECT_TRUE(showsText(tr("common.no_network_tips")));
    script().networkReachable = true;

    // 999 is one chip short of the cheapest room, and 1000 is just enough.
    setChips(999);
    tap("Button_playnow");
    EXPECT_TRUE(showsText(tr("room.table_not_enough_chips_to_game")));
    EXPECT_FALSE(isAtTable());
    // Both refusals are decided on the client, so no request has reached the server.
    EXPECT_EQ(callCount(QB_CMD_GET_AUTO_MATCH_ROOM), 0u);

    setChips(1000);
    tap("Button_playnow");
    waitForSeat();
}

TEST_F(Lobby, AFailedMatchLeavesTheLobbyAloneOnceItsTableHasGone) {
    spoil(QB_CMD_GET_AUTO_MATCH_ROOM, Fault::refuse(207));
    tap("Button_playnow");
    waitForText(tr("room.room_no_available"));
    // The table is left before it goes back by itself. If it still did, it would take the lobby
    // off as well, and the director would end without a scene.
    director().popScene();
    run(2);
    EXPECT_FALSE(director().hasEnded());

    events().raise(kPlayNowEvent);
    director().popScene();
    run(2);
    EXPECT_FALSE(director().hasEnded());
    // The first match asked twice before it gave up. The second was left after its first request
    // and must not repeat it: 2 + 1 = 3.
    EXPECT_EQ(callCount(QB_CMD_GET_AUTO_MATCH_ROOM), 3u);
}

TEST_F(Lobby, ASpecifiedBlindIsAskedForOnlyOnce) {
    events().raise(kGotoSpecifyBlindEvent, 500'000);
    waitForText(tr("room.room_level_higher"));
    waitForLobby(4);
    // A blind that the player chose is not tried again after a refusal, unlike a quick match.
    EXPECT_EQ(callCount(QB_CMD_GET_BLIND_MATCH_ROOM), 1u);

    events().raise(kGotoSpecifyBlindEvent, 500);
    waitForSeat();
    EXPECT_EQ(onPlayer([](auto& world, auto& me) { return world.tables.of(me.id)->room().blind; }), 500);
}

TEST_F(Lobby, OffersEachTableThatStillHasASeatOnce) {
    events().raise(kShowBackTableDlgEvent, 7);
    answerDialog("Cancel");
    // Table 7 was declined, so the same event must not ask about it again. Table 8 below has not
    // been offered yet.
    events().raise(kShowBackTableDlgEvent, 7);
    EXPECT_FALSE(showsText(tr("room.back_room_content")));

    events().raise(kShowBackTableDlgEvent, 8);
    answerDialog("Go Back");
    EXPECT_TRUE(isAtTable());
}

TEST_F(Lobby, FollowsARankedPlayerToTheirTable) {
    const auto [address, id] = onServer([](server::World& world) {
        // The table is made on the server first, so the client can be sent to an address and id
        // that exist.
        return std::pair(world.gameAddress(), world.tables.match(GAME_MODE::Classic, world.rooms[0], 0).id());
    });
    tap("Button_rank");
    waitUntil([this] { return topmost<FameDlg>() != nullptr; }, "the ranking");
    // Calls what the ranking calls to follow a player, without needing a ranked player who sits at
    // a table.
    topmost<FameDlg>()->traceCallback(address, id);
    waitForSeat();
    EXPECT_EQ(onPlayer([](auto& world, auto& me) { return world.tables.of(me.id)->id(); }), id);
}

TEST_F(Lobby, ALoginInTheMiddleOfARoundLeadsStraightBackToIt) {
    tap("Button_playnow");
    waitForRound();
    restartClient();
    tap(waitFor("Button_visitor"));
    // The second entry is the one after the restart, since the first was counted when the round
    // was joined.
    waitUntil([this] { return onServer([](auto& world) { return world.faults.count(QB_CMD_ENTER_AREA); }) == 2; });
    EXPECT_TRUE(isAtTable());
    // The lobby has to lie under the table, or leaving the table would have nowhere to go.
    EXPECT_EQ(director().sceneCount(), 2u);
}

TEST_F(Lobby, ALoginBackToARoundWaitsForTheTablesPictures) {
    tap("Button_playnow");
    waitForRound();
    restartClient();
    ResourceLoader& loader = ResourceLoader::getInstance();
    // The loader has to finish before the flag is cleared below, or it could set the flag again
    // during the test.
    waitUntil([&] { return loader.m_isRoomResLoaded; }, "the pictures");
    tap(waitFor("Button_visitor"));
    // As though they were slower than the login.
    loader.m_isRoomResLoaded = false;
    run(2);
    // The login is done by now, but the table cannot be shown without its pictures. The loading
    // screen must stay, and the lobby must not flash up in between.
    EXPECT_TRUE(find("loading"));
    EXPECT_FALSE(topmost<HallView>());

    loader.m_isRoomResLoaded = true;
    waitUntil([this] { return isAtTable(); }, "the table");
    EXPECT_EQ(director().sceneCount(), 2u);
}

} // namespace
