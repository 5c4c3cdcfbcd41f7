/*
 * Drives the socket proxy through its public calls while the test body plays the server on a
 * loopback line. A test usually opens a session with connect(), writes frames as the server, reads
 * what the client sends, and then checks the lists that the registered handlers fill: events for
 * session and area commands, pushes for server requests, completed for answered calls. The
 * handlers run inside frame(), so a result shows up only after runUntil(), settle() or a read has
 * run frames. Tests that measure delays use the stepped clock, where time moves only by the
 * seconds given to a frame.
 */
#include "net/socket/HeartBeater.h"
#include "net/socket/SocketFixture.h"
#include "support/ExpectedProblems.h"
#include "support/PacedLoop.h"
#include "support/WireNotation.h"

namespace {

using testing::ElementsAre;

// The proxy is reached through instance(), so it is not owned by the fixture. The callbacks write
// to members of this fixture, and handlers keeps the subscriptions that hold them in place.
class Proxy : public SocketFixture {
protected:
    Proxy() {
        for (const int cmd : {QB_CMD_SESSION_OPEN, QB_CMD_SESSION_FAIL, QB_CMD_SESSION_REOPEN, QB_CMD_ENTER_AREA})
            handlers.keep(proxy.register_cmd_handler(cmd, [this, cmd] { events.push_back(cmd); }));
        // Notes the sequence id instead of the content, so a test can tell which of several equal
        // pushes got through and in what order.
        handlers.keep(
            proxy.register_cmd_handler(QB_CMD_PLAYER_TRY_KNOCK, [this](const QB_PlayerTryKnock_Request& push) {
                pushes.push_back(push.sequenceId);
            }));
    }

    // Takes the event off the list, so a later check that events is empty means that nothing came
    // beyond what the test has already consumed.
    int nextEvent() {
        runUntil([&] { return !events.empty(); });
        const int event = events.front();
        events.pop_front();
        return event;
    }

    // The order follows the protocol: the session event comes after the handshake, so waiting for
    // it before greet() would run into the time limit of runUntil().
    void expectLine(int event) {
        acceptLine();
        greet();
        EXPECT_EQ(nextEvent(), event);
    }

    void connect() {
        // Listening has to begin before open(), as the port refuses connections until then.
        startListening();
        proxy.open(fmt::format("localhost:{}", port));
        expectLine(QB_CMD_SESSION_OPEN);
    }

    // A push as the server frames it. The same id gives the same bytes, which is how tests forge a
    // repeat.
    static std::string pushBytes(int id) {
        return QB_PlayerTryKnock_Request().toFrame(FrameType::Request, id)->bytes();
    }

    /// Notes the sequence id of each answered call, negated for a time-out.
    void call(int times = 1) {
        for (int i = 0; i < times; ++i) {
            proxy.send_rpc(QB_Game_Msg(QB_CMD_APPLY_TRY_QUIT_ROOM), [this](const SocketResponse& response) {
                // An answered call carries code 200 and one that timed out 10001. If call 1 is
                // answered and call 4 times out, completed reads 1, -4.
                EXPECT_EQ(response.code, response.answer() ? 200 : 10001);
                completed.push_back(response.answer() ? response.frame.sequenceId : -response.frame.sequenceId);
            });
        }
    }

    // Reads exactly one frame for each id, in that order. A heartbeat in between counts as a frame
    // too and has to be listed with its own number.
    std::vector<Frame> expectFrames(std::initializer_list<int> ids) {
        std::vector<Frame> frames;
        for (const int id : ids) {
            frames.push_back(readFrame());
            EXPECT_EQ(frames.back().sequenceId, id);
        }
        return frames;
    }

    QB_APP_Game_Proxy& proxy = QB_APP_Game_Proxy::instance();
    engine::Subscriptions handlers;
    std::deque<int> events;
    std::vector<int> pushes;
    std::vector<int> completed;
};

class SteppedProxy : public Proxy {
protected:
    SteppedProxy() { useSteppedTime(); }
};

/// Runs with the threads ticking by themselves, and again on the stepped clock.
class EitherClock : public Proxy, public testing::WithParamInterface<bool> {
protected:
    EitherClock() {
        if (GetParam())
            useSteppedTime();
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherClock, testing::Bool(),
                         [](const auto& info) { return info.param ? "Stepped" : "Real"; });

TEST_P(EitherClock, ReadsSplitAndMergedFramesAndAcknowledgesThem) {
    connect();
    const std::string stream = pushBytes(1) + pushBytes(2) + pushBytes(3) + pushBytes(4);
    const std::size_t size = pushBytes(1).size();
    // The cuts fall inside frames. The first write holds frame 1 and 7 bytes of frame 2, the
    // second ends at 2 * size + 18, which is 18 bytes into frame 3, and the last brings the rest
    // of 3 together with 4.
    write(stream.substr(0, size + 7));
    EXPECT_EQ(read(22), hexBytes("00000001 00000006 00008002 00008007 00000427 0000"));
    write(stream.substr(size + 7, size + 11));
    expectFrames({2});
    write(stream.substr(2 * size + 18));
    expectFrames({3, 4});
    runUntil([&] { return pushes.size() == 4; });
    EXPECT_THAT(pushes, ElementsAre(1, 2, 3, 4));
}

TEST_P(EitherClock, AcknowledgesRepeatsButDropsThemEvenAfterAShutdown) {
    connect();
    // After 50, its repeat and 40 are dropped, while 39 is handled: a number up to 10 below counts
    // as a repeat, one 11 below does not. Dropped pushes are still acknowledged, so five frames
    // come back for three handled pushes.
    write(pushBytes(50) + pushBytes(50) + pushBytes(40) + pushBytes(39) + pushBytes(51));
    expectFrames({50, 50, 40, 39, 51});
    runUntil([&] { return pushes.size() == 3; });
    proxy.shutdown();
    connect();
    // 45 lies within 10 below 51, the last push of the session before. That it is dropped shows
    // that shutdown() keeps the memory of handled numbers.
    write(pushBytes(45) + pushBytes(52));
    runUntil([&] { return pushes.size() == 4; });
    EXPECT_THAT(pushes, ElementsAre(50, 39, 51, 52));
}

TEST_P(EitherClock, OnlyAnAnswerCompletesACall) {
    connect();
    call();
    proxy.send_request(QB_EnterRoom_Request());
    const auto sent = expectFrames({1, 2});
    // The server's push carries the same number as the client's first call. Both sides count for
    // themselves, so the call must wait for a frame of the answer type.
    write(pushBytes(1));
    answer(sent[0]);
    answer(sent[1]);
    EXPECT_EQ(nextEvent(), QB_CMD_ENTER_AREA);
    runUntil([&] { return !completed.empty(); });
    EXPECT_THAT(pushes, ElementsAre(1));
    EXPECT_THAT(completed, ElementsAre(1));
}

TEST_P(EitherClock, ResendsInOrderAfterACut) {
    startListening();
    proxy.open("127.0.0.1", port);
    // The calls are made before the line stands, so they wait and go out after the handshake with
    // the numbers 1 to 4.
    call(4);
    expectLine(QB_CMD_SESSION_OPEN);
    answer(expectFrames({1, 2, 3, 4})[1]);
    runUntil([&] { return !completed.empty(); });
    // This call may or may not reach the old line before the cut. Either way it has no answer, so
    // it belongs to what is sent again: 1, 3, 4 and 5, but not 2, which was answered.
    call();
    hangUp();
    expectLine(QB_CMD_SESSION_REOPEN);
    for (const Frame& request : expectFrames({1, 3, 4, 5}))
        answer(request);
    runUntil([&] { return completed.size() == 5; });
    EXPECT_THAT(completed, ElementsAre(2, 1, 3, 4, 5));
}

TEST_P(EitherClock, ABadHeaderDropsTheLine) {
    connect();
    write(hexBytes("00000001 00000004 00004002 00004006 00000427"));
    expectLine(QB_CMD_SESSION_REOPEN);
}

TEST_P(EitherClock, ShutdownDuringConnectLeavesNothingForTheNextSession) {
    startListening();
    proxy.open("127.0.0.1", port);
    // The callback holds a second reference. When the count is back at 1, shutdown() has destroyed
    // the callback, and ADD_FAILURE would tell if it had run.
    const auto held = std::make_shared<int>();
    proxy.send_rpc(QB_Message(), [held](const SocketResponse&) { ADD_FAILURE(); });
    acceptLine();
    proxy.shutdown();
    EXPECT_EQ(held.use_count(), 1);
    runUntil([&] { return peek() == 0; });
    // After a shutdown, reconnect() has no effect; it takes a new open() to leave that state.
    proxy.client().reconnect();
    EXPECT_EQ(proxy.client().state(), SocketClient::State::ShutDown);

    connect();
    call();
    // The first frame has number 1 and the command of the new call, so neither the waiting message
    // nor its place in the count has survived.
    EXPECT_EQ(QB_Client_Parser::decode_cmd_type(expectFrames({1})[0].body), QB_CMD_APPLY_TRY_QUIT_ROOM);
    EXPECT_TRUE(events.empty());
}

TEST_P(EitherClock, FinishesWritesThatTheSocketCannotTakeAtOnce) {
    connect();
    QB_UserTokenLogin_Request large;
    large.token.assign(40000, 'x');
    // The requests come to about 6 MB and are handed over before the test reads a byte, so the
    // client has to keep the rest and go on writing while the test drains the line.
    for (int i = 0; i < 150; ++i)
        proxy.send_request_immediatly(large);
    const auto body = large.encode();
    // A slow machine may take so long that a heartbeat falls due in between: it must not overtake a request.
    std::int32_t lastId = 0;
    for (int arrived = 0; arrived < 150;) {
        const Frame frame = readFrame();
        // Ids only have to rise, not to follow without a gap, because a heartbeat takes a number
        // from the same count.
        ASSERT_GT(frame.sequenceId, lastId);
        lastId = frame.sequenceId;
        if (frame.type == FrameType::Heartbeat)
            continue;
        ASSERT_TRUE(frame.body == body) << "request " << arrived + 1;
        ++arrived;
    }
}

TEST_P(EitherClock, InTheBackgroundHandlersRunOnTheMainThreadAndMaySendAndShutDown) {
    connect();
    // From here frame() runs posted work but not the scheduler's update, so the handler can only
    // be reached by way of immediate dispatch.
    inBackground = true;
    proxy.setDispatchImmediately(true);
    // Registering again for a command replaces the handler of the constructor, which would have
    // noted ids instead of 0. The thread id is captured here, on the test's own thread, to compare
    // with the one that the handler runs on.
    const auto handler = proxy.register_cmd_handler(QB_CMD_PLAYER_TRY_KNOCK, [&, main = std::this_thread::get_id()] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        pushes.push_back(0);
        proxy.send_request_immediatly(QB_Message());
        proxy.shutdown();
    });
    // Two pushes are sent, but the first one's handler shuts the proxy down, so the second must
    // not be handled: a single 0 remains.
    write(pushBytes(1) + pushBytes(2));
    runUntil([&] { return !pushes.empty(); });
    settle();
    EXPECT_THAT(pushes, ElementsAre(0));
}

TEST_F(SteppedProxy, AHandlerEndsWithItsHolderAndSparesItsSuccessor) {
    connect();
    int calls = 0;
    auto successor = proxy.register_cmd_handler(QB_CMD_PLAYER_TRY_KNOCK, [&] { ++calls; });
    // Ends the subscription of the replaced handler. It must not take the successor with it,
    // though both belong to the same command.
    handlers.clear();
    write(pushBytes(1) + pushBytes(2));
    runUntil([&] { return calls > 0; });
    // One message is handed over in a frame and runUntil() stops after the first call, so push 2
    // is still to come. It is acknowledged but finds no handler, and calls stays at 1.
    successor.cancel();
    expectFrames({1, 2});
    settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(SteppedProxy, AnOversizedRequestIsRefusedAsTheServerWouldAndKeepsNothing) {
    connect();
    ExpectedProblems problems;
    QB_UserTokenLogin_Request large;
    // The text alone has the greatest length that a body may have, so the body is too long once
    // the other parts are added.
    large.token.assign(QB_Msg_Header::kMaxBodyLength, 'x');
    const auto held = std::make_shared<int>();
    std::vector<std::uint16_t> refusals;
    // A false result does not mean silence: the callback still gets an answer, with kNotFramed as
    // its result, and is then released. The two EnterRoom requests below are refused through their
    // command's handler instead, hence two events.
    EXPECT_FALSE(proxy.send_rpc(large, [held, &refusals](const SocketResponse& response) {
        refusals.push_back(response.answer().value_or(QB_Response()).result);
    }));
    QB_EnterRoom_Request enter;
    enter.text = large.token;
    EXPECT_FALSE(proxy.send_request_immediatly(enter));
    EXPECT_FALSE(proxy.send_request(enter));
    settle();
    EXPECT_THAT(refusals, ElementsAre(QB_APP_Game_Proxy::kNotFramed));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(events, ElementsAre(QB_CMD_ENTER_AREA, QB_CMD_ENTER_AREA));
    EXPECT_EQ(problems.reports.size(), 3u);

    // Nothing went out, and the next request takes the next number.
    call();
    // The three refused requests have used up the numbers 1 to 3.
    expectFrames({4});
}

TEST_F(SteppedProxy, NotifiesWaitInTheQueueButTakeNoPlaceInTheWindow) {
    connect();
    // Three unanswered calls would fill the window, as the time-out test below shows. None of
    // these notifies is answered, and call 4 still goes out at once.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(proxy.send_notify(QB_UserCommNotify_Request()));
    for (const Frame& notify : expectFrames({1, 2, 3}))
        EXPECT_EQ(notify.type, FrameType::Notify);
    call();
    expectFrames({4});
}

TEST_F(SteppedProxy, CallsTimeOutOnlyWhileTheWindowIsFull) {
    connect();
    call(2);
    expectFrames({1, 2});
    // The calls 1 and 2 stay without an answer for 100 s and do not time out, because nothing is
    // waiting for their place. The heartbeat has to be answered, or the line would count as
    // silent.
    frame(100);
    answer(expectFrames({3})[0]); // a heartbeat
    settle();
    EXPECT_TRUE(completed.empty());

    // Three unanswered calls fill the window. The new ones push out 1 and 2, which are far older
    // than 30 s, and then 4, 5 and 6 hold the places, so call 7 has to wait.
    call(3);
    const auto later = expectFrames({4, 5, 6});
    call();
    runUntil([&] { return completed.size() == 2; });
    frame(29.9);
    // The heartbeat is number 8 although 7 has not gone out yet: a call takes its number when it
    // is made, not when it is sent.
    answer(expectFrames({8})[0]);
    settle();
    EXPECT_THAT(completed, ElementsAre(-1, -2));
    EXPECT_LT(peek(), 0);

    // 29.9 s and 0.2 s make 30.1 s, so call 4 times out and 7 takes its place. Call 5 is just as
    // old, but nothing waits any longer, so its late answer still completes it.
    frame(0.2);
    expectFrames({7});
    answer(later[1]);
    runUntil([&] { return completed.size() == 4; });
    EXPECT_THAT(completed, ElementsAre(-1, -2, -4, 5));
}

TEST_F(SteppedProxy, ASilentPeerGetsTwoHeartbeatsAndThenANewLine) {
    connect();
    // The second round runs on the new line and expects the same pattern, which shows that the
    // count of unanswered heartbeats starts afresh.
    for (int line = 0; line < 2; ++line) {
        // A heartbeat falls due after 3 s of quiet: at 2.9 s the client waits for nothing, at 3.1
        // s one has been sent.
        frame(2.9);
        EXPECT_FALSE(socketsAwaitServer());
        frame(0.2);
        const Frame answered = readFrame();
        EXPECT_EQ(std::pair(answered.type, answered.body), std::pair(FrameType::Heartbeat, hexBytes("00000001")));
        EXPECT_TRUE(socketsAwaitServer());
        write(QB_Heartbeat_Response(), FrameType::HeartbeatAnswer, answered.sequenceId);
        runUntil([] { return !socketsAwaitServer(); });
        settle();

        for (int unanswered = 0; unanswered < 2; ++unanswered) {
            frame(3.01);
            EXPECT_EQ(readFrame().type, FrameType::Heartbeat);
        }
        // Two heartbeats are without an answer by now. Another 3 s of silence brings no third one
        // but the end of the line.
        frame(3.01);
        expectLine(QB_CMD_SESSION_REOPEN);
    }
}

TEST_F(SteppedProxy, ABusyLineCarriesNoHeartbeatAndIgnoresReconnect) {
    connect();
    // Eight rounds of 1.5 s last 12 s, four times the heartbeat interval, but no quiet spell
    // reaches 3 s. A heartbeat would turn up in readFrame() in place of the acknowledgement.
    for (int id = 1; id <= 8; ++id) {
        write(pushBytes(id));
        EXPECT_EQ(readFrame().type, FrameType::RequestAnswer);
        proxy.client().reconnect();
        frame(1.5);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(SteppedProxy, AnUnreachableAddressFailsAfterTwoAttempts) {
    // The fixture's port is bound but not listening, so it refuses. The other addresses lack a
    // port, name one beyond 16 bits, or lack a host, and they must fail in the same way and after
    // the same time.
    for (const std::string& address : {fmt::format("127.0.0.1:{}", port), std::string("127.0.0.1"),
                                       fmt::format("127.0.0.1:{}", port + 65536), std::string(":80")}) {
        proxy.open(address);
        // The first attempt fails silently and the second follows 1 s later. The failure is told
        // about 1 s after that one, so events is still empty in both rounds.
        for (int attempt = 0; attempt < 2; ++attempt) {
            runUntil([] { return !socketsAwaitServer(); });
            settle();
            EXPECT_TRUE(events.empty()) << address;
            frame(1.01);
        }
        EXPECT_EQ(nextEvent(), QB_CMD_SESSION_FAIL) << address;
    }
}

TEST_F(SteppedProxy, ARefusedOrSilentHandshakeFails) {
    startListening();
    proxy.open("127.0.0.1", port);
    acceptLine();
    greet(1);
    EXPECT_EQ(nextEvent(), QB_CMD_SESSION_FAIL);

    proxy.client().reconnect();
    // The line is accepted but not greeted. The client waits 5 s for the handshake: nothing is
    // told at 4.9 s, and the failure comes by 5.1 s.
    acceptLine();
    settle();
    frame(4.9);
    EXPECT_TRUE(events.empty());
    frame(0.2);
    EXPECT_EQ(nextEvent(), QB_CMD_SESSION_FAIL);
}

TEST_F(SteppedProxy, OnlyTheClientTellsOfItsSession) {
    connect();
    // Framed as only the client frames them: the line cannot be trusted further.
    for (const std::uint32_t type : {0x4000, 0x4001, 0x4004, 0x0000, 0xc002}) {
        write(Frame{-1, static_cast<FrameType>(type), hexBytes("0000000b")}.bytes());
        runUntil([&] { return peek() == 0; });
        // Each of these breaks makes the next reconnect wait longer, so every frame moves the
        // clock by 0.1 s here until the client tries again.
        runUntil([&] { return proxy.client().state() == SocketClient::State::Connecting; }, 0.1);
        expectLine(QB_CMD_SESSION_REOPEN);
    }
    // Framed as a server's: each is only dropped.
    std::string forged;
    for (const FrameType type :
         {FrameType::Request, FrameType::Notify, FrameType::RequestAnswer, FrameType::HeartbeatAnswer})
        for (const int cmd : {QB_CMD_SESSION_OPEN, QB_CMD_SESSION_CLOSE, QB_CMD_SESSION_FAIL, QB_CMD_SESSION_REOPEN})
            forged += QB_Message(cmd).toFrame(type, 100 + cmd)->bytes();
    // The push at the end is a marker: frames are read in order, so once 200 is handled, the
    // forged ones before it have been dealt with.
    write(forged + pushBytes(200));
    runUntil([&] { return !pushes.empty(); });
    settle();
    EXPECT_THAT(pushes, ElementsAre(200));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(proxy.client().state(), SocketClient::State::Connected);
}

TEST_F(SteppedProxy, ALineThatBreaksAtOnceIsTriedAgainMoreSlowlyUntilOneServes) {
    const std::string badHeader = hexBytes("00000001 00000004 00004002 00004006 00000427");
    connect();
    int id = 0;
    // Seconds before the reconnect after each break in a row: the wait doubles from 0.5 and stays
    // at 8.
    for (const double delay : {0.0, 0.5, 1.0, 2.0, 4.0, 8.0, 8.0}) {
        // Carrying a frame is not enough to have served.
        write(pushBytes(++id));
        EXPECT_EQ(readFrame().type, FrameType::RequestAnswer);
        write(badHeader);
        runUntil([&] { return peek() == 0; });
        // Stops 0.05 s short of the delay and then goes 0.05 s past it. For 0.5 the client is
        // still disconnected at 0.45 s and connects by 0.55 s.
        frame(std::max(delay - 0.05, 0.0));
        if (delay > 0) {
            EXPECT_EQ(proxy.client().state(), SocketClient::State::Disconnected) << delay;
        }
        frame(0.1);
        expectLine(QB_CMD_SESSION_REOPEN);
    }
    // Nor is staying up.
    frame(SocketClient::kServingLineSeconds);
    write(badHeader);
    runUntil([&] { return proxy.client().state() == SocketClient::State::Disconnected; });
    frame(SocketClient::kLongestReconnectDelay - 0.05);
    EXPECT_EQ(proxy.client().state(), SocketClient::State::Disconnected);
    frame(0.1);
    expectLine(QB_CMD_SESSION_REOPEN);

    // Both together make the next reconnect come at once.
    write(pushBytes(++id));
    frame(SocketClient::kServingLineSeconds);
    write(badHeader);
    // The frames in here take 0 s, so the clock stands still. Any delay that was left would keep
    // the new line from coming.
    expectLine(QB_CMD_SESSION_REOPEN);
}

TEST_F(SteppedProxy, AFloodOfFramesDropsTheLineOnceTheClientHoldsTooMany) {
    const std::string heartbeatAnswer = QB_Heartbeat_Response().toFrame(FrameType::HeartbeatAnswer, 1)->bytes();
    const std::string largeNotify =
        Frame{1, FrameType::Notify, std::string(QB_Msg_Header::kMaxBodyLength, '\0')}.bytes();
    struct Flood {
        std::string frame;
        std::size_t count;
    };
    // The first two floods reach the limit on the number of frames, the third the limit on bytes
    // with few but large ones.
    for (const auto& [frameBytes, count] :
         {Flood{pushBytes(1), SocketClient::kMostHeldFrames}, Flood{heartbeatAnswer, SocketClient::kMostHeldFrames},
          Flood{largeNotify, SocketClient::kMostHeldBytes / QB_Msg_Header::kMaxBodyLength}}) {
        connect();
        std::string flood;
        for (std::size_t i = 0; i < count; ++i)
            flood += frameBytes;
        // As many as the client holds stay on the line; one more does not.
        write(flood);
        // Gives the client one frame for each one it holds, so it has handed all of them on before
        // the second flood arrives.
        for (std::size_t handed = 0; handed < count; ++handed)
            frame();
        settle();
        EXPECT_EQ(proxy.client().state(), SocketClient::State::Connected);
        write(flood + frameBytes);
        // The new line's session starts at once, not behind what the flood left waiting.
        const int framesBefore = framesRun;
        expectLine(QB_CMD_SESSION_REOPEN);
        EXPECT_LT(framesRun - framesBefore, 60);
        EXPECT_TRUE(events.empty());
        proxy.shutdown();
    }
}

TEST_F(SteppedProxy, MessagesThatTheMainThreadLeavesWaitingDropTheLineOnceTooMany) {
    connect();
    inBackground = true;
    // With the scheduler standing still, nothing leaves the queue. The last push is one more than
    // fits, and it costs the client its line.
    for (std::size_t id = 1; id <= QB_APP_Game_Proxy::kMostQueuedMessages + 1; ++id) {
        write(pushBytes(static_cast<int>(id)));
        frame();
    }
    // The client's own event still finds a place.
    acceptLine();
    greet();
    runUntil([&] { return !proxy.client().hasWork(); });
    inBackground = false;
    // The event was queued behind the pushes, so by the time it arrives all the pushes that fitted
    // have been handled. The one too many is not among them.
    EXPECT_EQ(nextEvent(), QB_CMD_SESSION_REOPEN);
    EXPECT_EQ(pushes.size(), QB_APP_Game_Proxy::kMostQueuedMessages);
    EXPECT_EQ(pushes.back(), static_cast<int>(QB_APP_Game_Proxy::kMostQueuedMessages));
    EXPECT_EQ(proxy.client().state(), SocketClient::State::Connected);
}

TEST_F(SteppedProxy, APeerThatReadsNothingLosesItsLine) {
    connect();
    QB_UserTokenLogin_Request large;
    large.token.assign(40000, 'x');
    // The test neither reads nor runs a frame here, so the line has to be given up within the
    // sending calls themselves. The bound on written ends the loop if that does not happen.
    for (std::size_t written = 0;
         proxy.client().state() == SocketClient::State::Connected && written < 4 * SocketLine::kMostUnsentBytes;
         written += large.token.size())
        proxy.send_request_immediatly(large);
    EXPECT_EQ(proxy.client().state(), SocketClient::State::Disconnected);
    expectLine(QB_CMD_SESSION_REOPEN);
}

TEST(HeartBeater, TellsOfEachChangeOfLevel) {
    HeartBeater watcher;
    std::vector<int> levels;
    watcher.setNetworkStatesChangedCallback(
        [&](NetworkStateLevel level) { levels.push_back(static_cast<int>(level)); });
    watcher.startHeartBeater();
    QB_NetworkReport report;
    // Together with the empty report below these are seven reports but four calls, as a report
    // that leaves the level unchanged is not told.
    for (const int value : {4, 5, 9, 10, 14, 15}) {
        report.value = value;
        watcher.onResponse(report);
    }
    watcher.onResponse({});
    EXPECT_THAT(levels, ElementsAre(2, 1, 0, 3));
}

TEST_F(SteppedProxy, HandsOverOneMessageAFrame) {
    connect();
    // Frames stand still while the pushes arrive, so that all of them wait for the next one.
    inBackground = true;
    write(pushBytes(1) + pushBytes(2) + pushBytes(3));
    // The acknowledgements arrive while no push has been handled: the client sends them when it
    // receives a push, not when the handler has run.
    expectFrames({1, 2, 3});
    ASSERT_TRUE(proxy.hasQueuedMessages());
    inBackground = false;
    std::vector<std::size_t> handled;
    for (int i = 0; i < 4; ++i) {
        frame();
        handled.push_back(pushes.size());
    }
    // The fourth frame finds the queue empty, so the count stays at 3.
    EXPECT_THAT(handled, ElementsAre(1, 2, 3, 3));
}

TEST_F(SteppedProxy, APushThatComesWhileTheLoopWaitsIsHandledInTheNextFrame) {
    connect();
    PacedLoop loop;
    std::vector<double> handled;
    handlers.keep(proxy.register_cmd_handler(QB_CMD_PLAYER_TRY_KNOCK, [&] { handled.push_back(loop.now()); }));
    // Each push arrives as the handler thread queues it, one a tick.
    const auto arrive = [&](const std::string& bytes, int pushes) {
        write(bytes);
        for (int i = 0; i < pushes; ++i)
            stepSockets();
    };
    // 1.2504 lies shortly after a frame would have been due at 1.25, so the push meets a loop that
    // is already waiting.
    loop.threadAt(1.2504, [&] { arrive(pushBytes(1), 1); });
    loop.threadAt(2.5, [&] { arrive(pushBytes(2) + pushBytes(3), 2); });
    loop.runUntil(4);

    // Pushes 2 and 3 arrive together at 2.5, but one message is handed over in a frame, so 3 comes
    // one frame later.
    EXPECT_THAT(handled,
                ElementsAre(withinAFrameOf(1.2504), withinAFrameOf(2.5), withinAFrameOf(2.5 + PacedLoop::kFrame)));
    // With nothing queued, the proxy's frame timer leaves the loop to wait.
    EXPECT_EQ(loop.framesBetween(0.1, 1.25), 0);
    EXPECT_EQ(loop.framesBetween(2.6, 4), 0);
}

} // namespace
