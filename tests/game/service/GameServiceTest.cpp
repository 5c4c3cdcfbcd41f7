/*
 * Runs the game against a test server and checks how a table session begins, survives and ends:
 * refused or lost connections, leaving, changing tables, unsound events and the way back to the
 * room list or lobby. The first two tests cover the step queue and the throttles by themselves. In
 * the others the test spoils server calls or pushes a message as the server would, and then looks
 * at the screen, the player's standing and the number of requests sent. Where earlier steps send
 * requests too, the count is taken before the event and compared after it.
 */
#include "app/AppEvents.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/armature/Armature.h"
#include "engine/core/Clock.h"
#include "engine/render/Display.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "game/TableFixture.h"
#include "game/extras/ComunicationLayer.h"
#include "game/table/GameScene.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "hall/lobby/HallView.h"
#include "login/LoginScene.h"
#include "roomlist/RoomItemView.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;
using server::Fault;

namespace {

TEST(StepQueue, RunsEachStepAfterTheTimeThatTheLastOneAskedFor) {
    Stage stage;
    StepQueue queue;
    constexpr float kStepSeconds = 0.3f;
    std::vector<double> starts;
    // The zero is taken once, when the lambda is made, so the copies put in the queue measure from
    // the same moment.
    const auto step = [&, zero = engine::clock().now()] {
        starts.push_back(engine::clock().now() - zero);
        return kStepSeconds;
    };
    for (int i = 0; i < 4; ++i)
        queue.add(step);
    // Steps start on the first frame after their wait, hence 0.31 and 0.62 rather than 0.3 and
    // 0.6. At 0.75 the fourth is still waiting and is cleared, and so is the rest of the third
    // one's wait: the new step starts at once, not at about 0.93.
    stage.run(2.5f * kStepSeconds);
    queue.clear();
    queue.add(step);
    stage.run(2 * kStepSeconds);

    using testing::DoubleNear;
    EXPECT_THAT(starts,
                testing::ElementsAre(0, DoubleNear(0.31, 0.02), DoubleNear(0.62, 0.03), DoubleNear(0.75, 0.01)));
    EXPECT_TRUE(queue.isIdle());
}

TEST(Throttles, CountWholeSecondsAndIgnoreMidnight) {
    // Gives back those of the seconds at which the throttle let something through. They count from
    // one start, two seconds before midnight, so the clock is moved on by the difference to the
    // second before.
    const auto passing = [](auto throttle, std::vector<int> seconds) {
        constexpr std::int64_t kJustBeforeMidnight = Stage::kStartTime + 12 * 3600 - 2;
        engine::clock().useSteppedTime(kJustBeforeMidnight);
        std::erase_if(seconds, [&, last = 0](int second) mutable {
            engine::clock().advance(second - std::exchange(last, second));
            return !throttle.pass();
        });
        return seconds;
    };
    // A message passes two seconds or more after the last that passed: 1 is too soon after 0, and
    // 3 too soon after 2.
    EXPECT_THAT(passing(MessageThrottle(), {0, 1, 2, 3, 5}), testing::ElementsAre(0, 2, 5));
    // Two pass in five seconds: after 0 and 1, 3 and 4 are refused, 5 and 6 pass, and 7 is refused
    // again.
    EXPECT_THAT(passing(PropThrottle(), {0, 1, 3, 4, 5, 6, 7}), testing::ElementsAre(0, 1, 5, 6));
}

struct TableSession : TableFixture {
    // Waits on after the lobby has come, so that a scene change still pending would show up as a
    // lobby that is gone.
    void expectLobby() {
        game.waitForLobby();
        game.run(kLongerThanAnyScene);
        EXPECT_TRUE(game.topmost<HallView>());
    }

    /// A line from the seat on the right, which the table keeps in its chat record if it hears it.
    static QB_PlayerChat_Request chatFromTheRight() {
        QB_PlayerChat_Request chat;
        chat.seat = 1;
        chat.text = "boo";
        return chat;
    }

    static std::size_t chatRecords(GameService& table) {
        return table.getComunicationView()->find<ScrollView>("ChatRecord")->content()->children().size();
    }
};

TEST_F(TableSession, GivesUpWhenNoRoomComes) {
    constexpr float kEitherSide = 0.5f;
    // Nothing here brings a room, so the scene's own wait runs out: the tip is not there half a
    // second before the end, and comes within the second around it.
    director().pushScene(create<GameScene>(false, GAME_MODE::Classic));
    game.run(tableTimes::kRoomWaitSeconds - kEitherSide);
    EXPECT_FALSE(game.showsText(tr("room.getroom_fail_tips")));
    game.waitForText(tr("room.getroom_fail_tips"), 2 * kEitherSide);
    expectLobby();
}

TEST_F(TableSession, DelayedPopSparesTheSceneThatFollows) {
    director().pushScene(create<GameScene>(false, GAME_MODE::Classic));
    game.waitForText(tr("room.getroom_fail_tips"), 2 * tableTimes::kRoomWaitSeconds);
    // The reference keeps the service alive after its scene is popped by hand, and with it a pop
    // still to come after the tip. expectLobby() gives that pop the time to strike the lobby
    // instead.
    const RefPtr keptAlive(&service());
    director().popScene();
    expectLobby();
}

TEST_F(TableSession, RefusalsEndAtTheRoomList) {
    // Code 105 has a tip of its own; another code or a refused login gets the general one. Each
    // pass ends in the lobby, where the next one finds its play button.
    const std::tuple<std::int32_t, int, const char*> refusals[] = {
        {QB_CMD_ENTER_AREA, 105, "room.chips_not_enough"},
        {QB_CMD_ENTER_AREA, 7, "room.getroom_fail_tips"},
        {QB_CMD_USER_TOKEN_LOGIN_GAMESVR, 1, "room.getroom_fail_tips"}};
    for (const auto& [command, code, tip] : refusals) {
        game.spoil(command, Fault::refuse(code), 1);
        game.tap("Button_playnow");
        game.waitForText(tr(tip));
        waitForRoomList();
        game.run(kLongerThanAnyScene);
        game.pressBack();
        game.waitForLobby();
    }
}

TEST_F(TableSession, ARefusedBuyInOrARoomWithoutThePlayerEndsAtTheRoomList) {
    QB_PlayerBuyin_Request buyIn;
    buyIn.result = QB_PlayerBuyin_Request::kNotEnoughChips;
    QB_FlushRoom_Request strangersRoom;
    strangersRoom.gameState = 1;
    strangersRoom.players.resize(1);
    strangersRoom.players[0].userId = myId() + 1;
    const std::pair<const QB_Message*, const char*> refusals[] = {{&buyIn, "room.chips_not_enough"},
                                                                  {&strangersRoom, "room.getroom_fail_tips"}};
    for (const auto& [message, tip] : refusals) {
        player.sitDown(GAME_MODE::Classic);
        const auto quits = requests(QB_CMD_QUIT_AREA);
        push(*message);
        game.waitForText(tr(tip));
        waitForRoomList();
        // After a refused buy-in the table is quit with a request; a room that does not list the
        // player is left without one.
        EXPECT_EQ(requests(QB_CMD_QUIT_AREA), quits + (message == &buyIn ? 1 : 0));
        game.run(kLongerThanAnyScene);
        game.pressBack();
        game.waitForLobby();
    }
}

TEST_F(TableSession, UnreachableTableOffersToReconnectOrToLogIn) {
    startRound();
    const std::string address = playerProfile().get_gamesvr_hostname();
    // Points the client at a port where nothing answers and then reports a match, so the new
    // connection fails and the question comes up.
    const auto loseServer = [&] {
        playerProfile().set_gamesvr_hostname("127.0.0.1:1");
        events().raise(kMatchRoomDataComplete);
        game.waitForText(tr("common.common_reconnect_label"));
    };
    loseServer();
    // The address is right again, but coming back from the background must not reconnect while the
    // question is open; that takes the player's answer.
    playerProfile().set_gamesvr_hostname(address);
    game.stayInBackground(1);
    game.run(kComingBackSeconds);
    EXPECT_FALSE(service().isUpToDate());
    game.answerDialog(tr("common.common_reconnect_label"));
    player.move();

    loseServer();
    game.answerDialog(tr("common.common_backtologin_label"));
    game.waitUntil([&] { return game.topmost<LoginScene>() != nullptr; }, "the login screen");
    EXPECT_EQ(director().sceneCount(), 1u);
}

// On purpose: heard before its snapshot, a new line's event would be shown on the seats of the old line.
TEST_F(TableSession, EventsOfANewLineWaitForItsSnapshot) {
    startRound();
    // Both calls hang, so the new line is open but its snapshot stays out until the server is
    // mended.
    game.spoil(QB_CMD_ENTER_AREA, Fault::stall());
    game.spoil(QB_CMD_APPLY_FLUSHROOM, Fault::stall());
    const auto snapshots = requests(QB_CMD_APPLY_FLUSHROOM);
    events().raise(kMatchRoomDataComplete);
    game.waitUntil([&] { return requests(QB_CMD_APPLY_FLUSHROOM) > snapshots; }, "the new line");
    // The seats of the old line are still known, but this one has not said who sits there.
    push(chatFromTheRight());
    EXPECT_EQ(chatRecords(service()), 0u);

    game.mendServer();
    player.catchUp();
    push(chatFromTheRight());
    // One record, not two: the line heard too early was dropped rather than put off.
    EXPECT_EQ(chatRecords(service()), 1u);
}

TEST_F(TableSession, NothingIsHeardAfterLeaving) {
    startRound();
    // The test still needs the service after the player has left, to look at its chat record.
    const RefPtr table(&service());
    QB_PlayerQuitRoom_Request departure;
    departure.userId = myId();
    // Both in one frame, as the data center's hub and the game's line may hand them over.
    table->on_game_msg(departure);
    table->on_game_msg(chatFromTheRight());
    EXPECT_EQ(chatRecords(*table), 0u);
    waitForRoomList();
}

// On purpose: a match heard behind the question would open a line while the player is still asked whether to.
TEST_F(TableSession, NothingReconnectsBehindTheQuestionWhetherTo) {
    startRound();
    const std::string address = playerProfile().get_gamesvr_hostname();
    playerProfile().set_gamesvr_hostname("127.0.0.1:1");
    events().raise(kMatchRoomDataComplete);
    game.waitForText(tr("common.common_reconnect_label"));
    playerProfile().set_gamesvr_hostname(address);
    // Counted with the good address back, so that a line opened behind the question would show up
    // here. The answer then accounts for exactly one entry.
    const auto entries = requests(QB_CMD_ENTER_AREA);
    events().raise(kMatchRoomDataComplete);
    game.run(kComingBackSeconds);
    EXPECT_EQ(requests(QB_CMD_ENTER_AREA), entries);

    game.answerDialog(tr("common.common_reconnect_label"));
    player.move();
    EXPECT_EQ(requests(QB_CMD_ENTER_AREA), entries + 1);
}

TEST_F(TableSession, BackAsksDuringARoundOnly) {
    startRound();
    game.pressBack();
    // Cancelling keeps the round going. The menu's Btn4 leads to the same question, and confirming
    // it gives up the seat.
    game.answerDialog(tr("common.common_cancel_btn_label"));
    game.run(Stage::kAnswer);
    EXPECT_TRUE(player.standing().isPlaying);
    chooseFromMenu("Btn4");
    for (const char* button : {"button1", "button2"})
        EXPECT_EQ(game.get<ButtonEx>(button).normalLook()->pictureName(), "bt_bg_1.png") << "leaving looks as staying";
    game.answerDialog(tr("common.common_confirm_btn_label"));
    expectLobby();
    EXPECT_EQ(player.standing().tableId, 0);

    // Seated but with no round on, back leaves without a question.
    player.sitDown(GAME_MODE::Classic);
    game.pressBack();
    waitForRoomList();
    EXPECT_EQ(player.standing().tableId, 0);
}

TEST_F(TableSession, ChangeOfTableIsRefusedDuringARound) {
    startRound();
    chooseFromMenu("Btn3");
    EXPECT_TRUE(game.find("Btn3"));
    // Called directly as well, past the menu, so the refusal must be in the service itself and not
    // just in the button.
    service().tryChangeRoom();
    EXPECT_EQ(requests(QB_CMD_APPLY_TRY_QUIT_ROOM), 0u);
}

TEST_F(TableSession, DeparturesCountAgainAfterAFailedChangeOfTable) {
    player.sitDown(GAME_MODE::Classic);
    game.spoil(QB_CMD_APPLY_TRY_QUIT_ROOM, Fault::stall());
    // A call times out only once three are unanswered.
    // Each unanswered call gives up after its own wait.
    constexpr float kThirdCallTimesOut = 35;
    for (int call = 0; call < 3; ++call)
        service().tryChangeRoom();
    game.waitForText(tr("common.common_network_err_tips"), kThirdCallTimesOut);

    // The change has been given up, so my own departure ends the session once more and no service
    // is left.
    QB_PlayerQuitRoom_Request departure;
    departure.userId = myId();
    push(departure);
    EXPECT_FALSE(player.service());
}

TEST_F(TableSession, RefusedMatchEndsAChangeOfTableAtTheRoomList) {
    player.sitDown(GAME_MODE::Classic);
    game.spoil(QB_CMD_GET_CHANGE_MATCH_ROOM, Fault::refuse(201));
    chooseFromMenu("Btn3");
    waitForRoomList();
}

TEST_F(TableSession, FriendIsFollowedWhenTheRoundIsOver) {
    // With one card in the pile, the dig below is the last of the round.
    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
    const int friendsTable =
        game.onServer([](server::World& world) { return world.tables.match(GAME_MODE::Classic, world.rooms[0]).id(); });
    service().followFriend(playerProfile().get_gamesvr_hostname(), friendsTable);
    game.answerDialog(tr("common.common_confirm_btn_label"));
    // The wish is confirmed in mid-round and kept: the player stays at the old table until the
    // round has ended.
    game.run(Stage::kAnswer);
    EXPECT_NE(player.standing().tableId, friendsTable);

    player.move({{Kind::Dig}});
    player.playUntil([&] { return player.standing().tableId == friendsTable; }, "the friend's table");
}

TEST_F(TableSession, HangsUpWhenUnseatedInTheBackground) {
    startRound();
    events().raise(kEnterBackground);
    QB_PlayerQuitRoom_Request departure;
    departure.userId = myId();
    push(departure);
    EXPECT_EQ(QB_APP_Game_Proxy::instance().client().state(), SocketClient::State::ShutDown);
}

TEST_F(TableSession, LineReportsWarnAndThenReconnect) {
    startRound();
    QB_NetworkReport report;
    // 12 brings a warning and leaves the line as it is, so the one snapshot asked for is still
    // that of sitting down; 15 makes the client reconnect and ask for a second.
    report.value = 12;
    push(report);
    game.waitForText(tr("room.network_worst_tips"));
    EXPECT_EQ(requests(QB_CMD_APPLY_FLUSHROOM), 1u);
    report.value = 15;
    push(report);
    player.move();
    EXPECT_EQ(requests(QB_CMD_APPLY_FLUSHROOM), 2u);
}

TEST_F(TableSession, ChatFromAnEmptySeatIsSkipped) {
    player.sitDown(GAME_MODE::Classic);
    QB_PlayerChat_Request chat;
    chat.seat = 2;
    chat.text = "boo";
    push(chat);
    EXPECT_THAT(runningScene()->find<ScrollView>("ChatRecord")->content()->children(), testing::IsEmpty());
}

TEST_F(TableSession, QuickStartIsAskedOnceAndShownAtTheSeatsUntilTheServerCallsItOff) {
    player.arrange({.firstSeat = 0}, 2);
    player.sitDown(GAME_MODE::Classic);
    const std::string button = "QuickStartBtn";
    const auto wantsQuickStart = [&] { return view().getSeats()[0]->view()->child("start_easy")->isVisible(); };
    game.tap(button);
    EXPECT_EQ(requests(QB_CMD_APPLY_START_EASY), 1u);
    EXPECT_FALSE(game.find(button));
    EXPECT_TRUE(wantsQuickStart());

    push(QB_Message(QB_CMD_RESET_START_EASY));
    // The mark fades out, and counts as visible until the fade has ended.
    game.run(tableTimes::kMarkFade + 0.1f);
    EXPECT_FALSE(wantsQuickStart());
    EXPECT_TRUE(game.find(button));
}

TEST_F(TableSession, AnEmptySeatInvitesFriends) {
    player.arrange({.firstSeat = 0}, 2);
    player.sitDown(GAME_MODE::Classic);
    game.tap("Button_invite_2");
    EXPECT_THAT(game.script().calls, testing::Contains("logEvent ClickInviteInTable"));
    game.waitForText(tr("login.fb_invited_content"));
}

TEST_F(TableSession, OthersFacesFriendRequestsAndGiftsShowAtTheirSeats) {
    startRound();
    const auto userAt = [&](int position) { return view().getSeats()[position]->getUserInfo().userId; };
    const auto faceAt = [&](int position) { return view().getSeats()[position]->view()->child("faceAni"); };
    QB_PlayerTransmitMessage_Request relayed;
    relayed.kind = TransmitKind::AdvancedEmoticon;
    // Three contents that must show no face: broken JSON, face number 0 and a user who is not at
    // the table. The doubled braces are how fmt writes a single one, so the second reads
    // {"user_id":N,"face_id":0}.
    for (const std::string& unsound : {std::string("{"), fmt::format(R"({{"user_id":{},"face_id":0}})", userAt(1)),
                                       std::string(R"({"user_id":12345,"face_id":3})")}) {
        relayed.content = unsound;
        push(relayed);
    }
    EXPECT_FALSE(faceAt(1));
    relayed.content = fmt::format(R"({{"user_id":{},"face_id":3}})", userAt(1));
    push(relayed);
    EXPECT_TRUE(faceAt(1));

    const auto flights = [&] {
        return std::ranges::count_if(view().children(), [](const auto& child) {
            const auto* letter = dynamic_cast<const Sprite*>(child.get());
            return letter && letter->pictureName() == "mail.png";
        });
    };
    relayed.kind = TransmitKind::AddFriend;
    relayed.content = fmt::format(R"({{"user_id":{},"friend_id":{}}})", userAt(1), userAt(3));
    push(relayed);
    EXPECT_EQ(flights(), 1);

    QB_PlayerPresentGiftNewInter_Request present;
    present.senderUserId = userAt(2);
    present.giftId = 10003;
    // 12345 is not at the table; the two who are still get the gift, which is kept with their
    // player info.
    present.receiverUserIds = {myId(), userAt(3), 12345};
    push(present);
    game.run(tableTimes::kGiftFlight + 0.4f);
    for (const std::int32_t receiver : {myId(), userAt(3)})
        EXPECT_EQ(PlayerInfoMgr::instance().getPlayerGiftInfo(receiver)->pictureId, 10003);
}

TEST_F(TableSession, KeptConnectFailuresAreSentOnceAndThenForgotten) {
    constexpr char kKey[] = "GAME_CONNECT_FAILURES";
    // Long enough for the API's calls to reach the server.
    constexpr float kReportsArrive = 0.5f;
    // What is stored is no list, so saving has to start a new one rather than fail on it.
    settings().set(kKey, "not a list");
    playerProfile().set_gamesvr_hostname("127.0.0.1:1");
    for (const int reason : {4, 7})
        GameMessageFacade::saveLogConnectFailLocal(reason, kKey);
    // The first sending empties the record, so the second has nothing left, and the server counts
    // one call with both reasons in it.
    for (int twice = 0; twice < 2; ++twice)
        GameMessageFacade::sendLogFailuremsgLog(kKey, "debug");
    GameMessageFacade::sendReconnectStatmsg();
    game.run(kReportsArrive);

    const auto reports = game.onServer([](server::World& world) { return world.faults.calls("Other.debug"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].dump(), R"([{"host":"127.0.0.1:1","reason":4,"nettype":1,"netReachable":true},)"
                                 R"({"host":"127.0.0.1:1","reason":7,"nettype":1,"netReachable":true}])");
    EXPECT_EQ(settings().getString(kKey), "");
    EXPECT_EQ(game.callCount("Other.debugRec"), 1u);
}

using UnsoundEvents = TableOfEachMode;

TEST_P(UnsoundEvents, LeaveTheTableAsItWas) {
    startRound(GetParam());
    // Just below, just past and far beyond the seats 0 to 3. The event is taken by value, so the
    // seat is set on a copy.
    const auto pushAtBadSeats = [&](auto event) {
        for (const int seat : {-1, 4, 100}) {
            event.seat = seat;
            push(event);
        }
    };
    pushAtBadSeats(QB_PlayerSitDown_Request());
    pushAtBadSeats(QB_ActivePlayer_Request());
    pushAtBadSeats(QB_PlayerDigCard_Request());
    pushAtBadSeats(QB_PlayerPickCard_Request());
    pushAtBadSeats(QB_PlayerEatCard_Request());
    pushAtBadSeats(QB_PlayerPostCard_Request());
    pushAtBadSeats(QB_PlayerDiscardCard_Request());
    pushAtBadSeats(QB_PlayerTrusteeOn_Request());
    pushAtBadSeats(QB_PlayerChat_Request());
    QB_PlayerFaceShow_Request face;
    face.seat = 1;
    face.faceId = 250;
    push(face);
    // A deal with its command alone and none of its contents.
    push(QB_Message(QB_CMD_DEAL_CARDS));

    // The table still works: four players are known, and the player can make a move.
    EXPECT_EQ(service().getPlayersID().size(), 4u);
    player.move();
}

INSTANTIATE_TEST_SUITE_P(, UnsoundEvents, kEachMode, modeName);

using Departures = TableOfEachMode;

TEST_P(Departures, ShowAtOnceButNotBeforeTheArrivalTheyFollow) {
    player.arrange({.firstSeat = 0, .pileSize = 1}, 2);
    player.sitDown(GetParam());
    player.move({{Kind::Dig}});
    player.finishRound();
    // The end of the round takes seconds to show, and the other player is let go meanwhile.
    const std::int32_t other = service().getUseridBySeatid(1);
    game.onServer([&](server::World& world) { world.tables.of(other)->quit(1); });
    // The arrival is put off while the end of the round plays, so the departure that follows must
    // wait too. Handled at once, it would find nobody to remove, and the visitor would then stay
    // seated.
    QB_PlayerSitDown_Request arrival;
    arrival.seat = 2;
    arrival.userId = other + 1000;
    arrival.name = "Visitor";
    push(arrival);
    QB_PlayerQuitRoom_Request departure;
    departure.userId = arrival.userId;
    push(departure);
    // Without this the rest would prove nothing: the messages must meet a table that is still
    // busy. The other player's departure, which has no arrival waiting before it, shows already.
    ASSERT_FALSE(service().isUpToDate());
    EXPECT_EQ(service().getSeatidByUserid(other), -1);
    EXPECT_EQ(view().getSeats()[1]->getStatus(), SeatStatus::Empty);

    game.waitUntil([&] { return service().isUpToDate(); }, "the end of the round");
    EXPECT_EQ(service().getSeatidByUserid(arrival.userId), -1);
    EXPECT_EQ(view().getSeats()[2]->getStatus(), SeatStatus::Empty);
}

INSTANTIATE_TEST_SUITE_P(, Departures, kEachMode, modeName);

// The report's count-down runs out, and the room list takes the table's place a moment later. A tap aimed at the
// report lands on the list, whose entries come in under the finger.
TEST_F(TableSession, TheRoomListTakesNoTapMeantForTheReportButPicksOnceItsEntriesHaveComeIn) {
    constexpr float kFingerOnItsWay = 0.1f;
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.playRound();
    bool countedOut = false;
    Subscriptions heard;
    heard.listen(TableEvent::kReportGoBack, [&] { countedOut = true; });
    game.waitUntil([&] { return countedOut; }, "the end of the count-down", tableTimes::kReportSeconds + 2);

    // Null until the room list is on top and has two entries or more. It is asked anew before each
    // tap, as the entries move while they come in.
    const auto middleEntry = [&]() -> RoomItemView* {
        std::vector<RoomItemView*> entries;
        if (game.topmost<RoomListScene>())
            runningScene()->forEachInTree(
                [&](Node& node) {
                    if (auto* entry = dynamic_cast<RoomItemView*>(&node))
                        entries.push_back(entry);
                },
                true);
        return entries.size() < 2 ? nullptr : entries[1];
    };
    // Tap after tap, on the middle entry once there is one, for as long as no player can have seen the list.
    game.run(kFingerOnItsWay);
    // The loop has no step of its own: the clock moves on with the taps.
    for (const double end = engine::clock().now() + Input::kSceneSettleSeconds; engine::clock().now() < end;) {
        const RoomItemView* entry = middleEntry();
        game.tapAtOnce(entry ? entry->worldBox().center() : visibleSize().center());
    }
    // Gives a request the time to go out, had a tap been taken, so that a count of none means
    // something.
    game.run(tableTimes::kSendSeconds);
    EXPECT_EQ(game.callCount(QB_CMD_GET_BLIND_MATCH_ROOM), 0u);
    EXPECT_EQ(player.standing().tableId, 0);
    EXPECT_TRUE(game.topmost<RoomListScene>());

    game.waitUntil(
        [&] {
            const RoomItemView* entry = middleEntry();
            return entry && !entry->hasActions();
        },
        "the entries to come in");
    const std::int64_t blind = middleEntry()->getData().blind;
    game.tap(middleEntry());
    game.waitUntil([&] { return player.standing().tableId != 0; }, "a seat");
    EXPECT_EQ(game.onServer([](server::World& world) { return world.tables.of(myId())->room().blind; }), blind);
}

struct LeavingDuringTheKnock : TableSession, testing::WithParamInterface<GAME_MODE> {};

TEST_P(LeavingDuringTheKnock, ReachesTheRoomList) {
    // The other seat goes first and holds 4h to 7h and three nines, all seven in melds, so it can
    // knock in its first turn.
    player.arrange({.firstSeat = 1,
                    .hands = {{1, cardsOf("4h 5h 6h 7h 9c 9d 9s")}},
                    .pool = cardsOf("2c"),
                    .pile = cardsOf("Ks")});
    player.sitDown(GetParam());
    const auto knocker = [&] {
        return game.onServer([](server::World& world) { return world.tables.all()[0].lastOutcome().knocker; });
    };
    const auto knockShows = [&] {
        return game.topmost<Armature>([](Armature& figure) { return figure.movement() == "knock"; }) != nullptr;
    };
    // The other player knocks at once: at a slower pace the table is still coming in as the round ends.
    game.tap(game.waitFor("MenuBtn"));
    player.watchUntil(knockShows, "the knock on the screen");
    ASSERT_EQ(knocker(), 1);
    // Halfway through the knock the round is over on the server, while the report is not there
    // yet. Leaving now must not wait for the report, and no question is answered here as it is
    // during a round.
    game.run(tableTimes::kKnock / 2);
    ASSERT_FALSE(game.find("FinalReportView"));
    game.tap("Btn4");
    waitForRoomList();
    EXPECT_EQ(player.standing().tableId, 0);
}

INSTANTIATE_TEST_SUITE_P(EachMode, LeavingDuringTheKnock, kEachMode, modeName);

} // namespace
