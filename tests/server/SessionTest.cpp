/*
 * Drives a running server through its HTTP API and its framed lines, and reads or changes its
 * state through server.with. The first tests share a fixture whose time moves in steps; others
 * start servers of their own with short time limits, few descriptors or a state file that is
 * reopened, damaged or kept from being written. Two tests run tamo-server in its own process,
 * where its exit code and its descriptor limit can be observed. Waits for something to happen on
 * the real clock have a deadline, so a failure ends a test instead of hanging it.
 */
#include "net/protocol/Handshake.h"
#include "net/protocol/QB_Client_Parser.h"
#include "server/Peers.h"
#include "support/WireNotation.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Sessions : public testing::Test {
protected:
    void setChips(const Guest& guest, std::int64_t chips) {
        // Sets the balance directly in the world, so a test can put a player at the edge of a
        // limit without having to win or lose chips first.
        server.with([&](World& world) { world.players.find(guest.id)->chips = chips; });
    }

    // The clock stands at kTestDate until a test calls server.advance, so results don't depend on
    // how fast the test runs.
    LocalServer server{{.seed = 1, .steppedTime = kTestDate}};
};

// A made-up area of a player's record. kName becomes its key in the saved state and fields names
// its members, so one entry for Monday is saved as "diary":{"days":{"monday":[1]}}.
struct Diary {
    static constexpr auto kName = "diary";

    std::map<std::string, std::vector<int>> days;

    static void fields(auto& m, auto& io) { io("days", m.days); }
};

TEST_F(Sessions, ASecondLoginEndsTheFirstAndTokensAreChecked) {
    Guest first(server, "ann");
    Guest other(server, "bob");
    EXPECT_EQ(first.call("Userinfo", "getuserinfo")["success"]["user_chips"].asString(), "10000");

    Guest second(server, "ann");
    EXPECT_EQ(second.id, first.id);
    // The first line hears of the second login by exactly one push. Its token is then refused by
    // the API and by the data center alike.
    EXPECT_THAT(first.lobby->news(), ElementsAre(2025));
    EXPECT_EQ(first.call("Userinfo", "getuserinfo")["flag"].asInt(), 0);
    EXPECT_NE(first.match().result, 0);

    // Bob's token is valid, but not for ann's id. Both ways in have to compare the token with the
    // player that the request names.
    other.id = second.id;
    EXPECT_EQ(other.call("Userinfo", "getuserinfo")["flag"].asInt(), 0);
    EXPECT_NE(other.match().result, 0);

    EXPECT_EQ(second.call("Userinfo", "onuserlogout")["flag"].asInt(), 1);
    EXPECT_EQ(second.call("Userinfo", "getuserinfo")["flag"].asInt(), 0);
    second.token = "";
    EXPECT_EQ(second.call("Userinfo", "getuserinfo")["flag"].asInt(), 0);
}

TEST_F(Sessions, ALineAnswersEverythingBeforeItsLoginAndStaysOpen) {
    Peer peer(server, server.ports().game);
    // A request and its reply begin with the same word, here 1, 2 and 3, which pairs them. In the
    // replies the second word counts the bytes after the fourth: the first has 7, namely 4 + 2 +
    // 1. The line has said its hello but has not logged in.
    peer.write(hexBytes("00000001 00000004 00004004 00004005  00000001"));
    EXPECT_EQ(peer.read(), hexBytes("00000001 00000007 00008004 00008007  00000001 0000 1e"));
    peer.write(hexBytes("00000002 0000000c 00004002 0000400e  000003f8 00002711 000003e9"));
    EXPECT_EQ(peer.read(), hexBytes("00000002 00000006 00008002 00008006  000003f8 0001"));
    peer.write(hexBytes("00000003 00000007 00004002 00004007  00000417 0001 78"));
    EXPECT_EQ(peer.read(), hexBytes("00000003 00000006 00008002 00008007  00000412 0001"));
    EXPECT_FALSE(peer.isClosed());
}

TEST_F(Sessions, MalformedInputGetsARefusalOrAClosedLine) {
    Wire stranger(server, server.ports().dataCenter);
    stranger.write(handshake::answerTo(stranger.read(), "another key"));
    // An answer made with the wrong key gets the byte 1, where Peer expects 0, and then the line
    // is closed.
    EXPECT_EQ(stranger.read(), "\x01");
    EXPECT_TRUE(stranger.isClosed());

    // The lines have passed their hello, so it is the bytes themselves that close them. The second
    // frame announces 0xa001, or 40961, bytes that don't follow, and the last announces none. Each
    // gets a fresh Peer, since the one before is closed.
    for (const char* bytes :
         {"00000001 00000004 00004002 00000000 00000001", "00000001 0000a001 00004002 0000e003",
          "00000001 00000005 00004002 00004007 000003fe 00", "00000001 00000000 00004002 00004003"}) {
        Peer peer(server, server.ports().game);
        peer.write(hexBytes(bytes));
        EXPECT_TRUE(peer.isClosed()) << bytes;
    }
    // This call expects an encrypted form, so even well-formed plain JSON is refused. The others
    // have no request, no value, a broken percent escape or text that doesn't decrypt to a form.
    for (const char* body :
         {"", "request=", "request=%", "request=AAAA", R"(request={"param":{"user_account":"plain"}})"})
        EXPECT_EQ(post(server, "Core", "indexs", body)["flag"].asInt(), 0) << body;
    EXPECT_EQ(post(server, "No", "such", "request={}")["flag"].asInt(), 0);
    EXPECT_THAT(fetch(server, "/?m&&=%"), HasSubstr(R"("flag":0)"));
}

TEST_F(Sessions, ARequestOfTwoLengthsOrForATunnelIsRefusedAndItsConnectionClosed) {
    // The body has 12 bytes. Taken with the first length it would end after the braces, and the
    // other 10 bytes would be read as the start of a next request. The two headers differ in case,
    // but HTTP header names are the same in either case.
    const std::pair<std::string, std::string> refusals[] = {
        {"POST /?m=Client&a=login HTTP/1.1\r\nContent-Length: 2\r\ncontent-length: 12\r\n\r\n{}request={}",
         "HTTP/1.1 400 "},
        {"CONNECT 127.0.0.1:443 HTTP/1.1\r\nHost: 127.0.0.1:443\r\n\r\n", "HTTP/1.1 405 "},
    };
    for (const auto& [request, status] : refusals) {
        Wire wire(server, server.ports().api);
        wire.write(request);
        EXPECT_THAT(wire.readUntilClosed(), testing::StartsWith(status)) << request;
        EXPECT_TRUE(wire.isClosed()) << request;
    }
}

TEST_F(Sessions, RandomRequestsAtATableDoNoHarm) {
    Guest guest(server, "ann");
    // The fixed seed makes the same requests come in the same order on each run, so a failure can
    // be repeated.
    Random random(7);
    for (int i = 0; i < 1500; ++i) {
        // A round can end or the guest can be put out of the table, so the guest is seated again
        // when needed. The chips are reset first, because too few or too many would make the match
        // refuse.
        if (!guest.game || !server.with([&](World& world) { return world.tables.of(guest.id) != nullptr; })) {
            setChips(guest, 10000);
            guest.sitDown(static_cast<GAME_MODE>(random() % 2));
        }
        // The commands run from 1002 to 1065. A proper header names the guest and the table, so
        // that a request gets past those checks and reaches the code behind them.
        QB_Game_Msg header(1002 + random() % 64);
        header.userId = guest.id;
        header.roomId = guest.tableId;
        std::string body = *header.encode();
        // Of the 1100 bytes after the header, the first four are now and then 1 and the rest are
        // 0. The length gives requests with long fields enough to read.
        for (int byte = 0; byte < 1100; ++byte)
            body += static_cast<char>(random() % 3 == 0 && byte < 4 ? random() % 2 : 0);
        // A login with such a body would be refused, and a refused login takes the line's login
        // away.
        if (header.cmd == QB_CMD_USER_TOKEN_LOGIN_GAMESVR)
            continue;
        // The number 9999 is higher than ask reaches in 1500 steps, so this answer isn't mistaken
        // for the one to the heartbeat below.
        guest.game->write(Frame{9999, FrameType::Request, body}.bytes());
        if (guest.game->isClosed())
            guest.enter();
        // The answered heartbeat shows that the server still runs and still serves this line.
        // Moving time by 0 to 2 seconds then lets timers come due between requests.
        ASSERT_EQ(guest.game->resultOf(QB_Message(QB_CMD_HEARTBEAT)), 0);
        server.advance(random() % 3);
    }
    // Without a lost round the requests would have tested no more than an idle table.
    EXPECT_GT(server.with([](World& world) { return world.players.all().back().losses; }), 0);
}

TEST_F(Sessions, MatchingKeepsToTheRoomsLimits) {
    Guest guest(server, "ann");
    // Both ends of the range are allowed at a blind of 100: 1000 and 200000 chips pass, 999 and
    // 200001 do not. The last row asks for a blind that no room offers.
    for (const auto& [chips, blind, result] : std::vector<std::tuple<int, int, int>>{
             {999, 100, 202}, {1000, 100, 0}, {200000, 100, 0}, {200001, 100, 208}, {5000, 123, 207}}) {
        setChips(guest, chips);
        EXPECT_EQ(guest.match(blind).result, result) << chips << " at " << blind;
    }
    setChips(guest, 999);
    // The table is the one granted to 200000 chips, since refused matches don't replace it.
    // Entering looks at the chips again and does not rely on the earlier match.
    EXPECT_EQ(guest.enter(), 105);
}

TEST_F(Sessions, APropIsPaidOnlyAtItsPriceAndWithItsSignature) {
    Guest guest(server, "ann");
    const std::string word = server.with([](World& world) { return world.keys.signatureWord; });
    const auto pay = [&](int chips, const std::string& signedWith) {
        // The signature covers room type, blind, price, type and the word, run together with no
        // separators. For 20 chips the text is 1001100201 followed by the word. It travels as the
        // token inside the parameters, apart from the login token that call adds.
        const std::string signature = BaseTool::MD5_32(fmt::format("1001100{}1{}", chips, signedWith));
        return guest.call(
            "Props", "usepropbychips",
            JsonText::object({{"token", signature}, {"roomType", 1001}, {"blind", 100}, {"chip", chips}, {"type", 1}}));
    };
    EXPECT_EQ(pay(20, "guess")["flag"].asInt(), 0);
    // Correctly signed, so it is the negative price itself that has to be refused; taken as it
    // stands, it would add chips.
    EXPECT_EQ(pay(-20, word)["flag"].asInt(), 0);
    EXPECT_EQ(pay(20, word)["success"].asString(), "9980");
    // The new balance comes twice, as the answer to the API call and as a push on the lobby line:
    // 10000 - 20 = 9980.
    EXPECT_EQ(guest.lobby->last<QB_PlayerChipsChange_Request>().totalChips, 9980u);
    setChips(guest, 19);
    EXPECT_EQ(pay(20, word)["flag"].asInt(), 0);
}

TEST_F(Sessions, CallsCanBeMadeToFailStallOrAnswerRubbish) {
    Guest guest(server, "ann");
    const auto spoil = [&](const auto& call, Fault fault) {
        // The 1 is how many calls the fault spoils. The call after that is answered as usual, as
        // the second match below shows.
        server.with([&](World& world) { world.faults.set(call, fault, 1); });
    };
    const std::string target = "/?m=Client&a=login";
    spoil("Client.login", Fault::httpError(503));
    EXPECT_THAT(fetch(server, target, "request={}"), HasSubstr(" 503 "));
    spoil("Client.login", Fault::rubbish());
    EXPECT_FALSE(post(server, "Client", "login", "request={}"));
    spoil(QB_CMD_GET_BLIND_MATCH_ROOM, Fault::refuse(206));
    EXPECT_EQ(guest.match().result, 206);
    EXPECT_EQ(guest.match().result, 0);

    // With no count the stall holds until the faults are cleared. The first caller closes its
    // connection while its call is still held, and the server has to get over that; the patient
    // one keeps its connection and gets its answer after the clearing.
    server.with([](World& world) { world.faults.set("Client.login", Fault::stall()); });
    EXPECT_EQ(fetch(server, target), "") << "this caller gives up";
    Wire patient(server, server.ports().api);
    patient.write("POST " + target + " HTTP/1.1\r\nContent-Length: 10\r\n\r\nrequest={}");
    EXPECT_EQ(patient.read(), "");
    server.with([](World& world) { world.faults.clear(); });
    EXPECT_THAT(patient.read(), HasSubstr(R"("flag":1)"));

    // This stall is left in place on purpose, so that the server is stopped with a call still
    // held.
    spoil("Client.login", Fault::stall());
    EXPECT_EQ(fetch(server, target), "") << "still stalled when the server stops";
    server.with([](World& world) { world.dataCenter.cutLines(); });
    EXPECT_TRUE(guest.lobby->isClosed());
}

TEST_F(Sessions, CallsCanGetTheWrongTypesOrLoseTheirLine) {
    Guest guest(server, "ann");
    const auto spoil = [&](const auto& call, Fault fault) {
        server.with([&](World& world) { world.faults.set(call, fault, 1); });
    };
    spoil("Userinfo.getuserinfo", Fault::wrongTypes());
    const Json retyped = guest.call("Userinfo", "getuserinfo");
    EXPECT_EQ(retyped["flag"].asInt(), 1);
    // A number that the API sends as text comes as a bare number, and other text comes wrapped in
    // an array. The next call shows the usual form again, with the quotes around 10000.
    EXPECT_EQ(retyped["success"]["user_chips"].dump(), "10000");
    EXPECT_EQ(retyped["success"]["user_name"].dump(), R"(["ann"])");
    EXPECT_EQ(guest.call("Userinfo", "getuserinfo")["success"]["user_chips"].dump(), R"("10000")");

    spoil("Userinfo.getuserinfo", Fault::cut());
    // A cut call closes the connection without a byte. The fault goes by the call's name, so it
    // also strikes this request, which carries no user.
    EXPECT_EQ(fetch(server, "/?m=Userinfo&a=getuserinfo", "request={}"), "");
    EXPECT_EQ(guest.call("Userinfo", "getuserinfo")["flag"].asInt(), 1);

    QB_GetBlindMatchRoom_Request request;
    request.userId = guest.id;
    request.blind = 100;
    spoil(QB_CMD_GET_BLIND_MATCH_ROOM, Fault::wrongTypes());
    // On a line the wrong type is a well-formed answer of another command. It carries the
    // request's sequence number, or ask would not have found it.
    EXPECT_EQ(guest.lobby->ask(request)->cmd, QB_CMD_HEARTBEAT);
    spoil(QB_CMD_GET_BLIND_MATCH_ROOM, Fault::cut());
    // The line closes before an answer comes, so ask finds nothing under its number and throws.
    EXPECT_THROW(guest.lobby->ask(request), std::exception);
    EXPECT_TRUE(guest.lobby->isClosed());
}

TEST(RealClock, WakesAnIdleServerForItsTasks) {
    LocalServer server;
    std::optional<Agenda::Timer> timer;
    std::promise<void> ran;
    // Nothing is sent to the server after this, so it has to wake by its own clock to run the
    // task. The timer belongs to the world's agenda, so it is made and later dropped inside with.
    server.with([&](World& world) { timer.emplace(world.agenda).start(0.02, [&] { ran.set_value(); }); });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    server.with([&](World&) { timer.reset(); });
}

TEST(Patience, EndsConnectionsThatSayTooLittleButKeepsLinesThatBeat) {
    // The hello limit of 0.3 s and the silence limit of 1 s both lie well within the 2 s of the
    // loop below, so each has passed by the time the lines are checked.
    LocalServer server({.helloSeconds = 0.3, .silentLineSeconds = 1});
    Wire mute(server, server.ports().dataCenter); // takes the challenge and never answers
    Wire slow(server, server.ports().api);
    // The header announces 10 bytes and 3 are sent, so the request stays unfinished.
    slow.write("POST /?m=Client&a=login HTTP/1.1\r\nContent-Length: 10\r\n\r\nreq");
    Peer silent(server, server.ports().game);
    Guest player(server, "ann");
    player.openGameLine();
    // Past the hello, a line has as long to log in, whatever it sends.
    Peer strangerInTheLobby(server, server.ports().dataCenter);
    Peer strangerAtTheTable(server, server.ports().game);
    // A byte at a time, each well within the time that a connection may be silent.
    Wire drippingHello(server, server.ports().game);
    // Takes the challenge, so that the bytes dripped later stand where the answer to it belongs.
    drippingHello.read();
    Wire drippingRequest(server, server.ports().api);
    Peer drippingFrame(server, server.ports().dataCenter);
    Wire keptAlive(server, server.ports().api);
    // This request is 54 bytes long. A byte each 100 ms for 2 s makes about 20, so the dripped
    // copies are not complete before their time is up.
    const std::string request = "GET /pictures/none.png HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
    keptAlive.write(request);
    const std::string beat = QB_Message(QB_CMD_HEARTBEAT).toFrame(FrameType::Heartbeat, 1)->bytes();
    const std::string drips = std::string(64, 'x');
    std::size_t dripped = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < end; ++dripped) {
        // The four lines send the same heartbeats. Two of them have logged in and have to stay;
        // the strangers have not and have to go, so a heartbeat alone keeps no place.
        for (Wire* line : {&*player.lobby, &*player.game, &strangerInTheLobby, &strangerAtTheTable})
            line->write(beat);
        drippingHello.write(drips.substr(dripped % drips.size(), 1));
        drippingRequest.write(request.substr(dripped % request.size(), 1));
        drippingFrame.write(beat.substr(dripped % beat.size(), 1));
        keptAlive.write(request.substr(dripped % request.size(), 1)); // its next request
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(mute.isClosed());
    EXPECT_TRUE(slow.isClosed());
    EXPECT_TRUE(silent.isClosed());
    EXPECT_FALSE(player.lobby->isClosed());
    EXPECT_FALSE(player.game->isClosed());
    EXPECT_TRUE(strangerInTheLobby.isClosed());
    EXPECT_TRUE(strangerAtTheTable.isClosed());
    EXPECT_TRUE(drippingHello.isClosed());
    EXPECT_TRUE(drippingRequest.isClosed());
    EXPECT_TRUE(drippingFrame.isClosed());
    // The first request came whole and was answered. The limit is applied anew to the next request
    // on the same connection, and that one came too slowly.
    EXPECT_THAT(keptAlive.readUntilClosed(0), HasSubstr(" 404 "));
    EXPECT_TRUE(keptAlive.isClosed());
}

TEST(Patience, ALineWhoseLoginEndsHasAsLongAgainToLogInAsANewOne) {
    LocalServer server({.helloSeconds = 0.3, .silentLineSeconds = 1});
    Guest ann(server, "ann");
    Guest bob(server, "bob");
    const std::string cal = logInAsGuest(server, "cal")["success"]["qb_token"].asString().value();
    const auto logIn = [](Peer& line, std::int32_t command, const std::string& token) {
        QB_UserTokenLogin_Request login(command);
        login.token = token;
        return line.resultOf(login);
    };
    Peer refused(server, server.ports().dataCenter);
    EXPECT_EQ(logIn(refused, QB_CMD_USER_TOKEN_LOGIN_DCENTER, cal), 0);
    // The line was logged in until this try, and the wrong token ends that login. From here on it
    // has as long as a new line to log in again.
    EXPECT_NE(logIn(refused, QB_CMD_USER_TOKEN_LOGIN_DCENTER, "wrong"), 0);
    // Whoever mistypes may log in again within the time, as often as it likes.
    Peer again(server, server.ports().game);
    std::vector<int> results;
    for (const std::string& token : {ann.token, std::string("wrong"), ann.token})
        results.push_back(logIn(again, QB_CMD_USER_TOKEN_LOGIN_GAMESVR, token));
    EXPECT_THAT(results, ElementsAre(0, Not(0), 0));
    Peer& loggedOutElsewhere = *bob.lobby;
    // A login through the API ends bob's earlier login, and his lobby line loses its standing
    // without having sent anything wrong.
    ASSERT_EQ(logInAsGuest(server, "bob")["flag"].asInt(), 1);
    const std::string beat = QB_Message(QB_CMD_HEARTBEAT).toFrame(FrameType::Heartbeat, 1)->bytes();
    // The 800 ms are more than twice the hello limit. Since the lines beat throughout, silence
    // can't be why two of them are closed.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
         std::chrono::steady_clock::now() < end;) {
        for (Wire* line : {&refused, &again, &loggedOutElsewhere, &*ann.lobby})
            line->write(beat);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(refused.isClosed());
    EXPECT_TRUE(loggedOutElsewhere.isClosed());
    EXPECT_FALSE(again.isClosed());
    EXPECT_FALSE(ann.lobby->isClosed());
    EXPECT_EQ(again.resultOf(QB_Message(QB_CMD_HEARTBEAT)), 0);
}

TEST(Backlogs, PastTheirLimitTheLinesThatHoldMostAreDropped) {
    constexpr std::size_t kMebibyte = 1 << 20;
    // The limit of 64 MiB for a line is out of reach, since 40 rounds push 40 MiB to the busiest
    // guest. So it is the total of 2.5 MiB that decides here.
    LocalServer server({.mostUnsentBytesOfALine = 64 * kMebibyte, .mostUnsentBytes = 5 * kMebibyte / 2});
    Guest most(server, "most");
    Guest more(server, "more");
    Guest least(server, "least");
    QB_UserCommNotify_Request notice;
    constexpr int kPerMebibyte = 32;
    // A notice holds 32 KiB, so 32 of them make a mebibyte. In a round, most is sent 1 MiB, more
    // half of that and least one empty notice.
    notice.content.assign(kMebibyte / kPerMebibyte, 'x');
    const auto isOnline = [&](const Guest& guest) {
        return server.with([&](World& world) { return world.dataCenter.isOnline(guest.id); });
    };
    // None of them reads. The system takes some bytes of each line before the server has to hold them.
    for (int round = 0; round < 40 && isOnline(most); ++round)
        server.with([&](World& world) {
            for (int part = 0; part < kPerMebibyte; ++part)
                world.dataCenter.push(most.id, notice);
            for (int part = 0; part < kPerMebibyte / 2; ++part)
                world.dataCenter.push(more.id, notice);
            world.dataCenter.push(least.id, QB_UserCommNotify_Request());
        });
    // Dropping the line that holds the most brings the total down again, so the one with half as
    // much keeps its place.
    EXPECT_FALSE(isOnline(most));
    EXPECT_TRUE(isOnline(more));
    EXPECT_TRUE(isOnline(least));
}

/// Room for some connections, each a descriptor on either side, above those open now and the server's reserve.
class Descriptors : public testing::Test {
protected:
    Descriptors() {
        getrlimit(RLIMIT_NOFILE, &m_before);
        // dup returns the lowest free number, and the limit bounds numbers, not a count. If 20 is
        // the lowest free, the limit becomes 66 and 46 descriptors from 20 up can be opened. The
        // server is a member and has been built by now, so its own descriptors lie outside this
        // room.
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit tight = m_before;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree + 16 + 30);
        setrlimit(RLIMIT_NOFILE, &tight);
        testing::internal::CaptureStderr();
    }
    // The body runs before the members are destroyed, so the server stops with the old limit back
    // in force.
    ~Descriptors() override { setrlimit(RLIMIT_NOFILE, &m_before); }

    static bool isWelcomed(Wire& wire) { return wire.read().size() == handshake::kChallengeSize; }

    /// Says the hello and logs in to the game server. False when the server does not take the line in.
    static bool logsIn(Wire& wire, const std::string& key, const std::string& token) {
        // An empty read means that the connection still waits to be accepted, which a caller takes
        // as a sign of a shortage. Once the challenge is there, failures are reported by the
        // expectations and the result is true.
        const std::string challenge = wire.read();
        if (challenge.size() != handshake::kChallengeSize)
            return false;
        // Hello and login go out together, without waiting for the verdict. The verdict byte and
        // the login's answer can therefore arrive in one read, and what follows the first byte is
        // passed on to nextResult.
        wire.write(handshake::answerTo(challenge, key) + loginFrame(token));
        std::string verdict;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             verdict.empty() && std::chrono::steady_clock::now() < end;)
            verdict = wire.readUntilClosed(0.01);
        EXPECT_TRUE(verdict.starts_with('\0')) << "the line was let in, and its hello refused";
        EXPECT_EQ(nextResult(wire, std::string_view(verdict).substr(std::min<std::size_t>(verdict.size(), 1))), 0)
            << "the line was let in, and its login not answered";
        return true;
    }

    static std::string loginFrame(const std::string& token, std::int32_t sequence = 1) {
        QB_UserTokenLogin_Request login(QB_CMD_USER_TOKEN_LOGIN_GAMESVR);
        login.token = token;
        return login.toFrame(FrameType::Request, sequence)->bytes();
    }

    /// The result in the next answer that comes, after what has come already; -1 when none comes within 5 s.
    static int nextResult(Wire& wire, std::string_view already = {}) {
        // The reader lives for this one call, so bytes that follow the first complete frame are
        // dropped. Callers send one request and then wait for its answer.
        FrameReader frames;
        frames.append(already);
        std::optional<Frame> answer = frames.next();
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             !answer && std::chrono::steady_clock::now() < end; answer = frames.next())
            frames.append(wire.readUntilClosed(0.01));
        return answer ? QB_Client_Parser::decode_repsonse(*answer)->as<QB_Response>()->result : -1;
    }

    /// The challenge, when it comes within the seconds.
    static std::string challengeOf(Wire& wire, double seconds) {
        std::string challenge;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             challenge.empty() && std::chrono::steady_clock::now() < end;)
            challenge = wire.readUntilClosed(0.05);
        return challenge;
    }

    // The long hello limit keeps silent lines from being closed for their silence, so in these
    // tests it is the shortage that closes them.
    LocalServer server{{.helloSeconds = 60}};
    rlimit m_before{};
};

TEST_F(Descriptors, RunningShortClosesTheConnectionsThatHaveWaitedLongestForTheirHello) {
    std::vector<std::unique_ptr<Wire>> silent;
    // Both ends of a connection are in this process and take a descriptor each. Twenty lines and
    // the player need 42, and the room above the 16 is 30, so the oldest have to go before the
    // player gets in.
    for (int count = 0; count < 20; ++count)
        silent.push_back(std::make_unique<Wire>(server, server.ports().dataCenter));
    Wire player(server, server.ports().dataCenter);
    const std::string challenge = challengeOf(player, 1);
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(challenge.size(), handshake::kChallengeSize);
    EXPECT_TRUE(silent.front()->isClosed());
    EXPECT_FALSE(silent.back()->isClosed());
    // One message stands for the whole shortage, although more than one connection was closed.
    EXPECT_EQ(told, "tamo-server: few file descriptors are left; closing the connections that have waited longest "
                    "for their hello, their login or their request\n");
}

TEST_F(Descriptors, AShortageClosesOnlyAsManyAsTheReserveNeeds) {
    std::vector<std::unique_ptr<Wire>> silent;
    // Asking whether a line is closed reads from it, and that lets the server settle first. So a
    // line is taken in before the loop opens the next.
    const auto closedCount = [&] { return std::ranges::count_if(silent, [](auto& wire) { return wire->isClosed(); }); };
    // One at a time, each taken in before the next comes.
    while (silent.size() < 30 && closedCount() == 0)
        silent.push_back(std::make_unique<Wire>(server, server.ports().dataCenter));

    EXPECT_TRUE(silent.front()->isClosed());
    // A closed line frees the server's descriptor alone, because the Wire keeps its own end open
    // until it is destroyed. Even so, the server has to stop closing as soon as its reserve is
    // back.
    EXPECT_LE(closedCount(), 2) << "of " << silent.size();
}

TEST_F(Descriptors, InAShortageAPortThatIsCrowdedLeavesTheOthersTheirTurn) {
    std::vector<std::unique_ptr<Wire>> silent;
    do
        silent.push_back(std::make_unique<Wire>(server, server.ports().dataCenter));
    while (silent.size() < 30 && !silent.front()->isClosed());
    // More than the server takes in at a few looks, all waiting with the player before it looks again.
    std::optional<Wire> player;
    // The server is held inside with while these connections queue up in the system. They are
    // merely opened here; reading waits until the server is free again.
    server.with([&](World&) {
        for (int count = 0; count < 12; ++count)
            silent.push_back(std::make_unique<Wire>(server, server.ports().dataCenter));
        player.emplace(server, server.ports().game);
    });

    EXPECT_EQ(player->read().size(), handshake::kChallengeSize);
}

TEST_F(Descriptors, LinesThatHaveNotLoggedInAreClosedToMakeRoomButTheLoggedInAreNot) {
    Guest player(server, "ann");
    player.openGameLine();
    std::vector<std::unique_ptr<Peer>> strangers; // each says its hello, and no more
    // Odd numbers go to the game server and even ones to the data center, so the shortage has to
    // be judged over both ports together.
    for (int count = 0; count < 20; ++count)
        strangers.push_back(
            std::make_unique<Peer>(server, count % 2 ? server.ports().game : server.ports().dataCenter));

    EXPECT_TRUE(strangers.front()->isClosed());
    EXPECT_FALSE(strangers.back()->isClosed());
    EXPECT_FALSE(player.lobby->isClosed());
    EXPECT_FALSE(player.game->isClosed());
}

TEST_F(Descriptors, LinesThatLoseTheirLoginAreClosedToMakeRoomAsThoseThatNeverHadOne) {
    Guest player(server, "ann");
    // The two players are registered and given tokens directly, which opens no connections and so
    // leaves the count of descriptors as it is.
    const auto [key, guest, newcomer] = server.with([](World& world) {
        return std::tuple(world.keys.handshakeKey, Players::issueToken(*world.players.add({.account = "guest"})),
                          Players::issueToken(*world.players.add({.account = "newcomer"})));
    });
    // Far more than there is room for, each logged in as the one guest and then refused a wrong token, and each
    // closed one opened again.
    std::vector<std::unique_ptr<Wire>> lines;
    int opened = 0;
    int closed = 0;
    for (; opened < 60; ++opened) {
        // Destroying a closed Wire frees the test's own end. If those were kept, the test itself
        // would use up the descriptors that it checks the server for.
        closed += static_cast<int>(std::erase_if(lines, [](auto& line) { return line->isClosed(); }));
        lines.push_back(std::make_unique<Wire>(server, server.ports().game));
        if (!logsIn(*lines.back(), key, guest))
            break;
        // The wrong token ends the login that has just succeeded, and the line becomes one that
        // may be closed to make room.
        lines.back()->write(loginFrame("wrong", 2));
        EXPECT_NE(nextResult(*lines.back()), 0);
    }
    Wire next(server, server.ports().game);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(logsIn(next, key, newcomer)) << "the newcomer's line is kept waiting";
    // Room has to be made at once. A newcomer that waited for some later look at the descriptors
    // would show up as a delay.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    EXPECT_EQ(opened, 60) << "a line was kept waiting";
    // Of the 60 lines about 15 fit at a time, so many have to be closed along the way, while ann's
    // logged-in line stays open.
    EXPECT_GT(closed, 30);
    EXPECT_FALSE(next.isClosed());
    EXPECT_FALSE(player.lobby->isClosed());
    EXPECT_EQ(player.call("Userinfo", "getuserinfo")["flag"].asInt(), 1);
}

TEST_F(Descriptors, WithOnlyLinesThatHaveLoggedInNoPortAcceptsUntilSomeClose) {
    const auto [key, tokens] = server.with([](World& world) {
        std::vector<std::string> tokens;
        for (int count = 0; count < 40; ++count)
            tokens.push_back(Players::issueToken(*world.players.add({.account = fmt::format("guest {}", count)})));
        return std::pair(world.keys.handshakeKey, tokens);
    });
    std::vector<std::unique_ptr<Wire>> lines;
    for (const std::string& token : tokens) {
        // A line that has logged in may not be closed for room, so after about 15 the next one
        // gets no challenge and the loop ends with that line last in the list.
        lines.push_back(std::make_unique<Wire>(server, server.ports().game));
        if (!logsIn(*lines.back(), key, token))
            break;
    }
    const std::size_t opened = lines.size();
    std::unique_ptr<Wire> waiting = std::move(lines.back());
    lines.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(600)); // past a few looks at the descriptors
    // The system has completed the connection, but the server has not accepted it. So it is open
    // and has nothing to read.
    EXPECT_TRUE(waiting->read().empty());
    EXPECT_FALSE(waiting->isClosed());
    // Closing ten lines frees both ends of each, 20 descriptors in all. The waiting line should
    // then be accepted without connecting again.
    lines.erase(lines.begin(), lines.begin() + 10);
    const std::string challenge = challengeOf(*waiting, 5);
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_LT(opened, 40u) << "the server ran short";
    EXPECT_EQ(challenge.size(), handshake::kChallengeSize);
    EXPECT_THAT(told, HasSubstr("tamo-server: few file descriptors are left;"));
}

TEST(Pictures, ComeOnlyFromTheirFolder) {
    const engine::TemporaryFolder folder;
    engine::writeFileAtomically(folder.path() / "pictures/a.png", "picture bytes");
    engine::writeFileAtomically(folder.path() / "pictures/a@2x.png", "sharp bytes");
    engine::writeFileAtomically(folder.path() / "secret", "secret bytes");
    LocalServer server({.pictureFolder = folder.path() / "pictures"});
    EXPECT_THAT(fetch(server, "/pictures/a.png"), testing::EndsWith("picture bytes"));
    EXPECT_THAT(fetch(server, "/pictures/a@2x.png"), testing::EndsWith("sharp bytes"));
    // The names step out of the folder, give a full path and give nothing. A full path needs its
    // own check, because joining it to a folder with std::filesystem drops the folder.
    for (const std::string& name : {std::string("../secret"), (folder.path() / "secret").string(), std::string()})
        EXPECT_THAT(fetch(server, "/pictures/" + name), HasSubstr(" 404 ")) << name;
}

/// The player's chips in the file, once they are those given or 5 s have passed; -1 for a player that it lacks.
std::int64_t awaitSavedChips(const std::filesystem::path& file, PlayerId id, std::int64_t chips) {
    // Gives -1 as well when the file can't be read or the balance is no number, so waiting simply
    // goes on in those cases.
    const auto saved = [&] {
        const Json state = Json::parse(engine::readFile(file).value_or(""));
        for (const Json& player : state["players"].items())
            if (player["id"].asInt() == id)
                return player["chips"].asInt64().value_or(-1);
        return std::int64_t{-1};
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (saved() != chips && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return saved();
}

TEST(StateFile, NoIdIsGivenTwiceThoughAKillLosesTheLastSecondsPlayers) {
    const engine::TemporaryFolder folder;
    const auto file = folder.path() / "state.json";
    std::set<PlayerId> given;
    // Each run ends as a kill does: what it changed since its last write is lost.
    for (const int players : {1, 999, 1, 1000, 3}) {
        Players run(file);
        // The insert fails on an id given before, in this run or an earlier one. Accounts are
        // numbered by the ids given so far, which keeps their names distinct as well.
        for (int count = 0; count < players; ++count)
            EXPECT_TRUE(given.insert(run.add({.account = fmt::format("guest {}", given.size())})->id).second);
    }
    Players last(file);
    EXPECT_GT(last.add({.account = "next"})->id, *given.rbegin());
}

TEST(StateFile, KeepsPlayersAndPushNumbersRiseAcrossARestart) {
    const engine::TemporaryFolder folder;
    const Options options{.stateFile = folder.path() / "state.json"};
    const auto award = [](Guest& guest) {
        guest.server.with([&](World& world) {
            Player& player = *world.players.find(guest.id);
            world.addChips(player, 500, ChipsReason::Award);
            player.areas.get<Diary>().days["monday"].push_back(1);
        });
        return guest.lobby->last<QB_PlayerChipsChange_Request>();
    };
    std::optional<LocalServer> server(options);
    std::optional<Guest> guest(std::in_place, *server, "ann");
    const auto before = award(*guest);
    // The login outlives the restart below, yet the token itself must not be readable in the file.
    EXPECT_THAT(*engine::readFile(options.stateFile), Not(HasSubstr(guest->token)));

    // emplace destroys the old server first, so the new one reads what the old one wrote when it
    // stopped.
    server.emplace(options);
    server.emplace(options); // one run that never opens the diary
    // The old Guest still works for this, because call opens a new connection to the ports of the
    // server now in place. Its lobby line ended with the first server, so the next award needs a
    // new Guest.
    EXPECT_EQ(guest->call("Userinfo", "getuserinfo")["flag"].asInt(), 1);
    guest.emplace(*server, "ann");
    const auto after = award(*guest);
    // Two awards of 500 on top of the 10000 that a new player has.
    EXPECT_EQ(after.totalChips, 11000u);
    EXPECT_GT(after.sequenceId, before.sequenceId);
    guest.reset();
    server.reset(); // a stop writes what the last second changed
    EXPECT_THAT(*engine::readFile(options.stateFile), HasSubstr(R"("diary":{"days":{"monday":[1,1]}})"));
}

TEST(StateFile, TakesEachChangeWithinAboutASecondWhileTheServerRuns) {
    const engine::TemporaryFolder folder;
    const Options options{.stateFile = folder.path() / "state.json"};
    LocalServer server(options);
    Guest guest(server, "ann");
    // The second change comes within the second after the first has been written, and nothing follows it.
    for (const std::int64_t chips : {4321, 8765}) {
        server.with([&](World& world) { world.players.find(guest.id)->chips = chips; });
        // The server is still running when the file is read, so the value can't come from the
        // write at a stop.
        EXPECT_EQ(awaitSavedChips(options.stateFile, guest.id, chips), chips);
    }
}

TEST(StateFile, ARegistrationWhoseIdCantBeKeptIsRefusedAndOtherChangesWaitForTheDisk) {
    const engine::TemporaryFolder folder;
    const auto kept = folder.path() / "kept";
    const auto aside = folder.path() / "aside";
    const Options options{.stateFile = kept / "state.json"};
    LocalServer server(options);
    testing::internal::CaptureStderr();
    Guest ann(server, "ann");
    ASSERT_EQ(logInAsGuest(server, "cal")["flag"].asInt(), 1);
    // A new player is added at the end of the list, so the last entry holds the highest id given.
    const auto lastId = [&] { return server.with([](World& world) { return world.players.all().back().id; }); };
    server.with([](World& world) {
        // Up to the last id that the file has reserved.
        while (world.players.add({.account = fmt::format("guest {}", world.players.all().size())})->id % 1000 != 0) {
        }
    });
    const PlayerId lastReserved = lastId();
    // Nothing can be written where the folder was.
    std::filesystem::rename(kept, aside);
    ASSERT_TRUE(engine::writeFileAtomically(kept, ""));

    // A new id would need a new block, and the block can't be recorded. The players already
    // registered need no id, so their logins and matches go on.
    EXPECT_EQ(logInAsGuest(server, "bob")["flag"].asInt(), 0);
    EXPECT_EQ(lastId(), lastReserved);
    EXPECT_EQ(logInAsGuest(server, "cal")["flag"].asInt(), 1);
    EXPECT_EQ(ann.call("Userinfo", "getuserinfo")["flag"].asInt(), 1);
    EXPECT_EQ(ann.match().result, 0);
    server.with([&](World& world) { world.players.find(ann.id)->chips = 4321; });

    std::filesystem::remove(kept);
    std::filesystem::rename(aside, kept);
    const Json bob = logInAsGuest(server, "bob");
    EXPECT_EQ(bob["flag"].asInt(), 1);
    // The refused try must not have used up an id, so bob gets the very next one.
    EXPECT_EQ(bob["success"]["baseInfo"]["user_id"].asString(), std::to_string(lastReserved + 1));
    EXPECT_EQ(awaitSavedChips(options.stateFile, ann.id, 4321), 4321);
    // As after a kill.
    EXPECT_GT(Players(options.stateFile).add({.account = "dan"})->id, lastReserved + 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("can't write the state file"));
}

TEST(StateFile, AStopSaysWhetherTheFileKeptWhatChangedLast) {
    for (const bool broken : {false, true}) {
        const engine::TemporaryFolder folder;
        const auto kept = folder.path() / "kept";
        LocalServer server({.stateFile = kept / "state.json"});
        const PlayerId ann = server.with([](World& world) { return world.players.add({.account = "ann"})->id; });
        // Lets the first write happen while the folder is still whole, so that in the broken case
        // it is the later change that is at stake.
        server.settle();
        if (broken) {
            std::filesystem::rename(kept, folder.path() / "aside");
            ASSERT_TRUE(engine::writeFileAtomically(kept, ""));
        }
        // Changed within the second after the last write, so that only the stop can write it.
        server.with([&](World& world) { world.players.find(ann)->chips = 4321; });
        testing::internal::CaptureStderr();
        // The result of stop and the message on stderr have to agree: false and "is lost" when the
        // folder is broken, true and no such message otherwise.
        EXPECT_EQ(server.stop(), !broken) << "broken: " << broken;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("is lost") != std::string::npos, broken) << said;
        if (!broken) {
            EXPECT_EQ(awaitSavedChips(kept / "state.json", ann, 4321), 4321);
        }
    }
}

/// Puts a file where the folder was, so that nothing can be written in it, until it dies.
class BrokenFolder {
public:
    explicit BrokenFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
        // The folder has to be moved before a file can take its name. The destructor goes the
        // other way round, since a folder can't be renamed onto a file.
        std::filesystem::rename(m_folder, aside());
        EXPECT_TRUE(engine::writeFileAtomically(m_folder, ""));
    }
    BrokenFolder(const BrokenFolder&) = delete;
    BrokenFolder& operator=(const BrokenFolder&) = delete;
    ~BrokenFolder() {
        std::filesystem::remove(m_folder);
        std::filesystem::rename(aside(), m_folder);
    }

    // A neighbour of the folder, so that moving it stays a plain rename within one file system.
    std::filesystem::path aside() const { return m_folder.string() + ".aside"; }

private:
    std::filesystem::path m_folder;
};

TEST(StateFile, AChangeThatCantBeWrittenIsTriedEachSecondWithoutWaitingForTraffic) {
    const engine::TemporaryFolder folder;
    const auto kept = folder.path() / "kept";
    LocalServer server({.stateFile = kept / "state.json"});
    const PlayerId ann = server.with([](World& world) { return world.players.add({.account = "ann"})->id; });
    server.settle();
    testing::internal::CaptureStderr();
    {
        const BrokenFolder broken(kept);
        server.with([&](World& world) { world.players.find(ann)->chips = 4321; });
        // Asking this reaches the server and could itself wake it. So the loop ends at the first
        // failure, and the pause after it leaves the server alone.
        const auto failed = [&] { return server.with([](World& world) { return world.players.lastWriteFailed(); }); };
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
             !failed() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(failed());
        // Past a retry or two, with nothing reaching the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }
    EXPECT_EQ(awaitSavedChips(kept / "state.json", ann, 4321), 4321);
    EXPECT_TRUE(server.stop());
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string broken = "can't write the state file " + (kept / "state.json").string() + "\n";
    const std::string mended = "the state file " + (kept / "state.json").string() + " is written again\n";
    // The whole text is compared. Several tries fail during the pause, but the trouble is told
    // once when it begins and once when it ends.
    EXPECT_EQ(said, "tamo-server: " + broken + "tamo-server: " + mended);
}

/// tamo-server in a process of its own, on any free ports; killed if it has not been stopped.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& state, const std::filesystem::path& errors) {
        std::array<int, 2> out{};
        // O_CLOEXEC closes both ends of the pipe in the new program, while the copy made on its
        // standard output stays open. With the parent's writing end closed below, reading ends if
        // the program dies before it is ready.
        EXPECT_EQ(pipe2(out.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string program = (engine::programFolder() / "tamo-server").string();
        std::vector<std::string> arguments = {program, "--port", "0", "--state", state.string()};
        // The pointers lead into the strings of arguments, which therefore have to stay unchanged
        // until the program has been started. posix_spawn finds the end of the list by its null
        // pointer.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_process, program.c_str(), &actions, nullptr, argv.data(), environ), 0) << program;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // "tamo-server: ready at http://127.0.0.1:PORT"
        std::string said;
        pollfd ready{.fd = out[0], .events = POLLIN};
        char byte = 0;
        // Reads a byte at a time up to the line's end. It gives up when 30 s pass without output
        // or the program closes its side, and then the port below may come out as 0.
        while (!said.ends_with('\n') && poll(&ready, 1, 30'000) == 1 && ::read(out[0], &byte, 1) == 1)
            said += byte;
        close(out[0]);
        // The port follows the last colon, after those of the prefix and the scheme. atoi stops at
        // the line break.
        const std::size_t colon = said.rfind(':');
        m_api = colon == std::string::npos ? 0 : static_cast<std::uint16_t>(std::atoi(said.c_str() + colon + 1));
        EXPECT_NE(m_api, 0) << said;
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    ~ServerProgram() {
        if (m_process > 0) {
            kill(m_process, SIGKILL);
            waitpid(m_process, nullptr, 0);
        }
    }

    std::uint16_t api() const { return m_api; }
    pid_t process() const { return m_process; }
    bool isRunning() {
        // With WNOHANG the result is 0 while the program runs. Once it has been collected, its
        // number may go to another process, so it is cleared and neither stop nor the destructor
        // signals it.
        if (m_process > 0 && waitpid(m_process, nullptr, WNOHANG) != 0)
            m_process = 0;
        return m_process > 0;
    }

    /// Its exit code after SIGTERM; -1 when it had ended already or did not exit of itself.
    int stop() {
        if (!isRunning())
            return -1;
        kill(m_process, SIGTERM);
        int status = 0;
        // The number is cleared as the wait begins, so the destructor doesn't signal a process
        // already collected. An end by a signal is no exit, hence the -1.
        waitpid(std::exchange(m_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_process = 0;
    std::uint16_t m_api = 0;
};

TEST(TheProgram, ExitsWithOneOnlyWhenItsStopLosesAChangeThatItAnswered) {
    struct Case {
        const char* what;
        /// Whether a registration has already written the next block of ids.
        bool idsReserved;
        bool broken;
        int registered;
        int exitCode;
    };
    // A guest's login is encrypted with the server's key. This server runs in another process, so
    // the key is read from the file and not from its world.
    Keys keys;
    ASSERT_TRUE(fromJson(Json::parse(engine::readFile(Options().keysFile).value_or("")), keys));
    // In "refused" ann needs a block of ids that can't be written, so she is turned away, nothing
    // is lost and the exit code is 0. In "lost" bob's registration has written the block
    // beforehand, so ann is accepted from memory, can't be saved, and the code is 1.
    for (const Case& test :
         {Case{"sound", false, false, 1, 0}, Case{"refused", false, true, 0, 0}, Case{"lost", true, true, 1, 1}}) {
        const engine::TemporaryFolder folder;
        const auto kept = folder.path() / "kept";
        const auto file = kept / "state.json";
        // A restart takes its ids from a block of its own, which its first registration writes.
        ASSERT_TRUE(LocalServer({.stateFile = file}).stop());
        ServerProgram program(file, folder.path() / "errors");
        if (test.idsReserved) {
            ASSERT_EQ(logInAsGuest(program.api(), keys, "bob")["flag"].asInt(), 1);
        }
        std::optional<BrokenFolder> broken;
        if (test.broken)
            broken.emplace(kept);
        // Where it is, nothing more can be written to it.
        const auto written = engine::readFile(broken ? broken->aside() / "state.json" : file);
        EXPECT_EQ(logInAsGuest(program.api(), keys, "ann")["flag"].asInt(), test.registered) << test.what;
        EXPECT_EQ(program.stop(), test.exitCode) << test.what;
        // Brings the folder back to its own name, so that the file below is the one the program
        // last managed to write.
        broken.reset();
        const std::string said = engine::readFile(folder.path() / "errors").value_or("");
        EXPECT_EQ(said.find("is lost") != std::string::npos, test.exitCode != 0) << test.what << ": " << said;
        EXPECT_EQ(said.find("can't write") != std::string::npos, test.broken) << test.what << ": " << said;
        // With the folder broken the file keeps its earlier content. In the sound case ann's
        // registration has to have changed it.
        EXPECT_EQ(engine::readFile(file) == written, test.broken) << test.what;
    }
}

TEST(TheProgram, WhenAcceptingFailsForWantOfADescriptorItWaitsUntilOneIsFree) {
    const engine::TemporaryFolder folder;
    ServerProgram program(folder.path() / "state.json", folder.path() / "errors");
    // The limit bounds descriptor numbers. With 0 to 9 and 11 open, a limit of 10 keeps the
    // program from opening 10 or 12, while 11 stays usable.
    const auto lowestFree = [&] {
        std::set<int> open;
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", program.process())))
            open.insert(std::stoi(entry.path().filename().string()));
        int lowest = 0;
        while (open.contains(lowest))
            ++lowest;
        return lowest;
    };
    rlimit before{};
    ASSERT_EQ(prlimit(program.process(), RLIMIT_NOFILE, nullptr, &before), 0);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree());
    ASSERT_EQ(prlimit(program.process(), RLIMIT_NOFILE, &none, nullptr), 0);
    // The system completes the connection although the program can't accept it, so the request is
    // sent and waits there.
    Wire player(program.api());
    player.write("GET /pictures/none.png HTTP/1.1\r\n\r\n");
    // Past a few looks at the descriptors.
    EXPECT_EQ(player.readUntilClosed(0.6), "");
    EXPECT_TRUE(program.isRunning());
    // The old limit makes descriptors available again without a new connection or request, so the
    // program has to look again of its own accord.
    prlimit(program.process(), RLIMIT_NOFILE, &before, nullptr);
    std::string reply;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         reply.empty() && std::chrono::steady_clock::now() < end;)
        reply = player.readUntilClosed(0.05);
    EXPECT_THAT(reply, HasSubstr(" 404 "));
    EXPECT_EQ(program.stop(), 0);
    EXPECT_THAT(engine::readFile(folder.path() / "errors").value_or(""),
                HasSubstr("few file descriptors are left; accepting no connections until some close"));
}

TEST(StateFile, KeepsTheBotsButGivesThemTheirHeadsFromTheContent) {
    const engine::TemporaryFolder folder;
    const Options options{.stateFile = folder.path() / "state.json"};
    const auto bots = [](LocalServer& server) {
        return server.with([](World& world) {
            std::map<std::string, std::pair<int, std::int64_t>> bots;
            for (const Player& player : world.players.all())
                if (player.isBot())
                    bots[player.name] = {player.imageId, player.chips};
            return bots;
        });
    };
    std::optional<LocalServer> server(std::in_place, options);
    const auto fresh = bots(*server);
    server->with([](World& world) {
        // Both values are changed, but they come from different places after a restart: the chips
        // from the state file, the head from the content. So the head expected below is still the
        // first one.
        for (Player& player : world.players.allToChange())
            if (player.isBot()) {
                player.imageId = 1;
                player.chips += 1;
            }
    });
    server.emplace(options);
    auto expected = fresh;
    for (auto& [name, bot] : expected)
        bot.second += 1;
    EXPECT_EQ(bots(*server), expected);
}

TEST(StateFile, KeepsTheBankPasswordCheckShutAfterFiveWrongTries) {
    const engine::TemporaryFolder folder;
    const Options options{.stateFile = folder.path() / "state.json", .steppedTime = kTestDate};
    std::optional<LocalServer> server(std::in_place, options);
    std::optional<Guest> ann(std::in_place, *server, "ann");
    const auto bank = [&](const std::string& act, const std::string& password = "") {
        const Json reply = ann->call("Bank", "main", texts({{"act", act}, {"pwd", password}, {"chips", "2500"}}));
        // Success may hold a text or an object. An object has no text of its own and is compared
        // by its dump.
        return std::pair(*reply["flag"].asInt(), reply["success"].asString().value_or(reply["success"].dump()));
    };
    const auto shutFor = [](const std::string& minutes) {
        return std::pair(0, "Too many wrong passwords. You can try again in " + minutes + ".");
    };
    ASSERT_EQ(bank("addPwd", "secret").first, 1);
    ASSERT_EQ(bank("saveChips").first, 1);
    // The tries differ from the password in the case of the last letter. Four get the plain
    // refusal, and the fifth shuts the check for 15 minutes.
    for (int wrong = 1; wrong < 5; ++wrong)
        EXPECT_EQ(bank("verification", "secreT"), std::pair(0, std::string("The password is wrong."))) << wrong;
    EXPECT_EQ(bank("verification", "secreT"), shutFor("15 minutes"));
    EXPECT_EQ(bank("verification", "secret"), shutFor("15 minutes")) << "even the right one is turned away";

    server.emplace(options);
    ann.emplace(*server, "ann");
    // The new server starts at the same date, so the full 900 s are left. After 841 of them 59 s
    // remain, which is told as 1 minute; the 60 s further down go past the end.
    server->advance(14 * 60 + 1);
    EXPECT_EQ(bank("initInfo"), std::pair(3, shutFor("1 minute").second));
    EXPECT_EQ(bank("verification", "secret"), shutFor("1 minute"));
    server->advance(60);
    // A wrong try now gets the plain refusal and does not shut the check at once, so the count has
    // started again.
    EXPECT_EQ(bank("verification", "secreT"), std::pair(0, std::string("The password is wrong.")));
    EXPECT_EQ(bank("verification", "secret"), std::pair(1, std::string(R"({"chips":"7500","deposit":"2500"})")));
}

TEST(StateFile, AStartRemovesTheDraftsThatAKillLeftOfItAndNothingElse) {
    const engine::TemporaryFolder folder;
    const auto file = folder.path() / "state.json";
    // A draft is the state file's own name, ".draft-" and exactly six letters or digits, in the
    // same folder. The others each miss one part: a character short, an ending added, a hyphen
    // among the six, another file's name or another folder.
    const std::map<std::string, bool> isDraft = {
        {"state.json.draft-q3ZrT0", true},      {"state.json.draft-9aAbBz", true},
        {"state.json.backup", false},           {"state.json.draft-q3ZrT", false},
        {"state.json.draft-q3ZrT0.x", false},   {"state.json.draft-q3-rT0", false},
        {"other.json.draft-q3ZrT0", false},     {"state.json.damaged-1", false},
        {"sub/state.json.draft-q3ZrT0", false}, {"state.json.notes", false}};
    for (const auto& name : isDraft | std::views::keys)
        engine::writeFileAtomically(folder.path() / name, "bytes");
    // The server is a temporary, so it starts and stops within this line.
    LocalServer{{.stateFile = file}};

    for (const auto& [name, draft] : isDraft)
        EXPECT_NE(std::filesystem::exists(folder.path() / name), draft) << name;
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(StateFile, RemovesOnlyItsOwnDraftsWhateverFormItsPathTakes) {
    const engine::TemporaryFolder folder;
    const auto working = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back at the end, before the
    // temporary folder is removed.
    std::filesystem::current_path(folder.path());
    std::filesystem::create_directory("sub");
    engine::writeFileAtomically("target", "somebody's own");
    for (const std::string& path : {std::string("state.json"), std::string("./state.json"),
                                    std::string("sub/../state.json"), (folder.path() / "state.json").string()}) {
        engine::writeFileAtomically("state.json.draft-q3ZrT0", "bytes");
        // The folder and the links have names that fit a draft, so it is their kind that has to
        // spare them. The link to a file must not be followed either, or somebody's own file would
        // be lost.
        std::filesystem::create_directory("state.json.draft-f0lder");
        std::filesystem::create_directory_symlink("sub", "state.json.draft-d1rLnk");
        std::filesystem::create_symlink("target", "state.json.draft-L1nk00");
        LocalServer{{.stateFile = path}};

        EXPECT_FALSE(std::filesystem::exists("state.json.draft-q3ZrT0")) << path;
        EXPECT_TRUE(std::filesystem::is_directory("state.json.draft-f0lder")) << path;
        EXPECT_TRUE(std::filesystem::is_symlink("state.json.draft-d1rLnk")) << path;
        EXPECT_TRUE(std::filesystem::is_symlink("state.json.draft-L1nk00")) << path;
        EXPECT_EQ(engine::readFile("target"), "somebody's own") << path;
        // Making a link fails when the name is taken, so both go before the next path. The folder
        // may stay, since create_directory accepts one that exists.
        std::filesystem::remove("state.json.draft-d1rLnk");
        std::filesystem::remove("state.json.draft-L1nk00");
    }
    std::filesystem::current_path(working);
}

TEST(StateFile, IsRefusedAndLeftAloneWhenDamaged) {
    const engine::TemporaryFolder folder;
    const Options options{.stateFile = folder.path() / "state.json"};
    // In turn: an empty file, one cut short, one without players, a balance given as text, and an
    // id used twice.
    for (const char* text : {"", R"({"players":[{"id":1,)", "{}", R"({"players":[{"id":1,"account":"a","chips":"9"}]})",
                             R"({"players":[{"id":1,"account":"a"},{"id":1,"account":"b"}]})"}) {
        engine::writeFileAtomically(options.stateFile, text);
        EXPECT_THAT([&] { LocalServer{options}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")));
        // The file must keep its bytes for someone to repair, so a refused start may not write an
        // empty state over it.
        EXPECT_EQ(engine::readFile(options.stateFile), text);
    }
}

} // namespace
} // namespace server
