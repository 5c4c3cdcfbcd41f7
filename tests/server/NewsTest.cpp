/*
 * Checks what the server pushes to players without being asked: notices about big pots, daily
 * games and new activities on the lobby line, and reports about slow game lines. Rounds are booked
 * straight into the server's world and time moves only by advance, so the tests can stop one
 * second or one chip short of a limit. Looking at a line takes the news off it, so each check sees
 * what arrived since the last one.
 */
#include "server/Peers.h"
#include "server/api/Activities.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Notice = QB_UserCommNotify_Request;

// The values of notifyType that the tests tell apart.
constexpr std::int16_t kActivityUpdate = 10;
constexpr std::int16_t kActivityAward = 11;
constexpr std::int16_t kBroadcast = 12;
constexpr std::int16_t kNewActivity = 13;

std::vector<std::int16_t> typesOf(const std::vector<Notice>& notices) {
    std::vector<std::int16_t> types;
    for (const Notice& notice : notices)
        types.push_back(notice.notifyType);
    return types;
}

/// What the guest has been told since the last look.
std::vector<std::string> broadcastsTo(Guest& guest) {
    // Notices of other types are taken off the line too and dropped, so a test that needs both has
    // to look once and sort them itself.
    std::vector<std::string> contents;
    for (const Notice& notice : guest.lobby->all<Notice>())
        if (notice.notifyType == kBroadcast)
            contents.push_back(notice.content);
    return contents;
}

class News : public testing::Test {
protected:
    // Books a finished round without playing it. Positive chips are a win and negative ones a
    // loss. The guest and a room with this blind must exist, as both lookups are dereferenced.
    void book(Guest& guest, int rank, std::int64_t chips, std::int64_t blind = 10'000) {
        server.with([&](World& world) {
            world.bookRound(*world.players.find(guest.id),
                            {.tableId = 1001, .room = *world.findRoom(blind), .rank = rank, .chips = chips});
        });
    }

    LocalServer server{{.seed = 1, .steppedTime = kTestDate}};
    Guest ann{server, "ann"};
    Guest bob{server, "bob"};
};

TEST_F(News, ABigPotIsBroadcastToEverybodyOnline) {
    Guest cid(server, "cid");
    // Without a lobby line cid is known to the server but offline, and the broadcast has to pass
    // him over.
    cid.lobby.reset();
    book(ann, 1, 60'000);
    const std::string told = R"({"msg":"ann won 60,000 chips in a single round at a 10,000 table!"})";
    EXPECT_THAT(broadcastsTo(ann), ElementsAre(told));
    EXPECT_THAT(broadcastsTo(bob), ElementsAre(told));

    // One chip under the limit is too little, and a loss of 60,000 is no pot however large it is.
    for (const auto& [rank, chips] : {std::pair<int, std::int64_t>(1, DataCenter::kBigPot - 1), {2, -60'000}})
        book(bob, rank, chips);
    EXPECT_THAT(broadcastsTo(ann), IsEmpty()) << "a small pot and a loss are nobody's news";
    // Exactly the limit is enough: the text shows it as 50,000.
    book(bob, 1, DataCenter::kBigPot, 200'000);
    EXPECT_THAT(broadcastsTo(ann),
                ElementsAre(R"({"msg":"bob won 50,000 chips in a single round at a 200,000 table!"})"));
}

TEST_F(News, TheFifthDailyGameTellsOfTheAwardThatWaits) {
    // Starting from 3 games, the first round makes 4 and brings an update alone, the second makes
    // 5 and adds the award, and the third brings nothing more.
    server.with([&](World& world) { gamesOf(world, *world.players.find(ann.id)).games = 3; });
    book(ann, 2, -100);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), ElementsAre(kActivityUpdate));
    book(ann, 3, -200);
    const std::vector<Notice> notices = ann.lobby->all<Notice>();
    ASSERT_THAT(typesOf(notices), ElementsAre(kActivityUpdate, kActivityAward));
    EXPECT_EQ(notices.back().content, "1");
    book(ann, 1, 300);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), IsEmpty()) << "the award is told once";
}

TEST_F(News, EachNewDayBringsTheDailyGamesBackAsNewToEverybodyOnline) {
    const auto isDailyGamesNew = [&] {
        return ann.call("Activitycenter", "getactivitylist")["success"].at(0)["k"].asInt();
    };
    ASSERT_EQ(isDailyGamesNew(), 1);
    // Marking both activities as seen lets the test tell which of them midnight makes new again.
    ann.call("Activitycenter", "setisnew", texts({{"aid", "1"}}));
    ann.call("Activitycenter", "setisnew", texts({{"aid", "2"}}));
    ASSERT_EQ(isDailyGamesNew(), 0);

    // The remainder is the time already gone today. At 18:00 it would be 64,800 seconds, leaving
    // 21,600 of 86,400.
    constexpr std::int64_t kSecondsToMidnight = Agenda::kSecondsPerDay - kTestDate % Agenda::kSecondsPerDay;
    server.advance(kSecondsToMidnight - 1);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), IsEmpty());
    EXPECT_EQ(isDailyGamesNew(), 0);
    server.advance(1);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), ElementsAre(kNewActivity));
    EXPECT_THAT(typesOf(bob.lobby->all<Notice>()), ElementsAre(kNewActivity));
    EXPECT_EQ(isDailyGamesNew(), 1);
    EXPECT_EQ(ann.call("Activitycenter", "getactivitylist")["success"].at(1)["k"].asInt(), 0)
        << "the others are new only once";

    // Counted from the first midnight, this stops one second before the second one, so the notice
    // is shown to repeat daily.
    server.advance(Agenda::kSecondsPerDay - 1);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), IsEmpty());
    server.advance(1);
    EXPECT_THAT(typesOf(ann.lobby->all<Notice>()), ElementsAre(kNewActivity));
}

/// Ann on the game server without a table, so that nothing but what the test sends is pushed.
struct SlowLine {
    explicit SlowLine(double delay) : line(ann.openGameLine()) {
        line.acknowledgePushes();
        // The delay is set before the push, so the pushed command is already held up by it.
        server.with([&](World& world) {
            world.gameServer.slowDown(delay);
            world.gameServer.push(ann.id, QB_Request(QB_CMD_RESET_START_EASY));
        });
    }

    /// The commands that arrived, by the seconds since the start, every quarter of a second for so long.
    std::map<double, std::vector<int>> arrivals(double seconds) {
        std::map<double, std::vector<int>> arrived;
        // Each look comes before the step, so a key is the time that had passed when the news was
        // found, counted from this call. Quarters are exact in binary, which lets the tests
        // compare the keys for equality. The last look is followed by one more step.
        for (double passed = 0; passed <= seconds; passed += kStep) {
            if (std::vector<int> news = line.news(); !news.empty())
                arrived[passed] = news;
            server.advance(kStep);
        }
        return arrived;
    }

    static constexpr double kStep = 0.25;

    LocalServer server{{.seed = 1, .steppedTime = kTestDate}};
    Guest ann{server, "ann"};
    // The line is opened from ann in the constructor's initializer, so it has to be declared after
    // her, and she after the server.
    Peer& line;
};

TEST(SlowLines, AreReportedByTheLongestWaitForAnAcknowledgement) {
    constexpr double kReport = GameServer::kReportSeconds;
    // The expected values fit five per second of delay, rounded down and held at 15: 1.5 seconds
    // give 7.5 and so 7, while 3.5 would give 17.5.
    const struct {
        double delay;
        std::uint16_t value;
    } cases[] = {{0.5, 2}, {1.5, 7}, {2.5, 12}, {3.5, 15}};
    for (const auto& [delay, value] : cases) {
        SlowLine slow(delay);
        // The report leaves at kReport but is slowed like any other push, so the watch has to last
        // the delay longer.
        EXPECT_THAT(slow.arrivals(kReport + delay),
                    ElementsAre(Pair(delay, ElementsAre(QB_CMD_RESET_START_EASY)),
                                Pair(kReport + delay, ElementsAre(QB_CMD_NETWORK_REPORT))))
            << delay;
        EXPECT_EQ(slow.line.last<QB_NetworkReport>().value, value) << delay;
    }
}

TEST(SlowLines, AreReportedUntilMendedAndASoundLineNever) {
    SlowLine slow(1);
    slow.arrivals(2 * GameServer::kReportSeconds);
    slow.server.with([](World& world) { world.gameServer.slowDown(0); });
    // The first watch ended a quarter of a second after the second report was sent. With a delay
    // of 1 second, 0.75 were left, and mending the line doesn't hurry what is under way. Nothing
    // follows in four more periods.
    EXPECT_THAT(slow.arrivals(4 * GameServer::kReportSeconds), ElementsAre(Pair(0.75, ElementsAre(7))))
        << "what was on its way still comes";
    EXPECT_EQ(slow.line.last<QB_NetworkReport>().value, 5) << "the answer to the first report";

    // A line that was never slowed gets no report, even over four periods.
    LocalServer sound({.seed = 1, .steppedTime = kTestDate});
    Guest ann(sound, "ann");
    ann.openGameLine().acknowledgePushes();
    sound.advance(4 * GameServer::kReportSeconds);
    EXPECT_THAT(ann.game->news(), IsEmpty());
}

} // namespace
} // namespace server
