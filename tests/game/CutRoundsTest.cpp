#include "engine/scene/Progress.h"
#include "game/TableFixture.h"
#include "game/report/MissedReportView.h"
#include "game/table/SeatView.h"
#include "game/table/TableTimes.h"
#include "support/Footprint.h"
#include "support/Mutator.h"

#include <fmt/ranges.h>

namespace {

/// The round after which the client should have all that it keeps.
constexpr int kSettledRound = 1;
/// Growth in this many rounds is noise.
constexpr std::size_t kNodeNoise = 40, kCountNoise = 4, kByteNoise = 3 << 20;

/// What the table shows beside the cards: each seat's chips, and whose turn it is.
std::vector<std::string> shownSeats(const GameView& view) {
    std::vector<std::string> lines;
    for (int position = 0; position < kTablePositions; ++position) {
        const SeatView& box = *view.getSeats()[position];
        if (box.getStatus() == SeatStatus::Empty)
            continue;
        bool isTurn = false;
        box.getView()->forEachInTree([&](engine::Node& node) {
            isTurn |= dynamic_cast<engine::Progress*>(&node) && node.isShown() && node.opacity() == 255;
        });
        lines.push_back(
            fmt::format("position {}: {} chips{}", position, box.getUserInfo().chips, isTurn ? ", to move" : ""));
    }
    return lines;
}

std::vector<std::string> heldSeats(const server::Table& table, int mySeat) {
    std::vector<std::string> lines;
    for (const auto& [seat, hand] : table.round()->hands()) {
        const int position = (seat + kTablePositions - mySeat) % kTablePositions;
        lines.push_back(fmt::format("position {}: {} chips{}", position, table.seats().at(seat).player.chips,
                                    table.round()->turn() == seat ? ", to move" : ""));
    }
    std::ranges::sort(lines);
    return lines;
}

/// Compares what the table shows of the seats with the server.
struct Seats : TableOfEachMode {
    bool seatsAgree() {
        const auto held = game.onServer([me = myId()](server::World& world) {
            const server::Table* table = world.tables.of(me);
            return table && table->isPlaying() ? heldSeats(*table, *table->seatOf(me)) : std::vector<std::string>();
        });
        std::vector<std::string> shown = shownSeats(view());
        std::ranges::sort(shown);
        if (held.empty() || shown == held)
            return true;
        lastDifference = fmt::format("the screen shows\n  {}\nbut the server holds\n  {}", fmt::join(shown, "\n  "),
                                     fmt::join(held, "\n  "));
        return false;
    }

    void expectSeatsAsOnTheServer() {
        // The ring that has just been handed on is still fading.
        game.waitUntil([&] { return seatsAgree() || !player.standing().isPlaying; }, "the seats to agree", 1);
    }

    std::string lastDifference;
};

/// Rounds one after another, with the line to the game server, and at times to the data center, cut at moments that
/// the seed picks.
struct CutRounds : Seats {
    /// Plays on for a moment, or until the round is over; true if it still runs.
    bool playAMoment() {
        int frames = 20 + static_cast<int>(chance.below(360));
        player.playUntil([&] { return --frames <= 0 || !player.standing().isPlaying; }, "a moment to cut the line");
        return player.standing().isPlaying;
    }

    void cutAndReturn() {
        const bool isDataCenter = chance.oneIn(4);
        const std::int32_t login = isDataCenter ? QB_CMD_USER_TOKEN_LOGIN_DCENTER : QB_CMD_ENTER_AREA;
        const std::size_t logins = requests(login);
        game.onServer([&](server::World& world) {
            (isDataCenter ? static_cast<server::Service&>(world.dataCenter) : world.gameServer).cutLines();
        });
        ++cuts;
        game.waitUntil([&] { return requests(login) > logins; }, "the line to come back", 20);
        // Which compares the cards, unless the round ends first.
        player.watchUntil([&] { return player.hasCaughtUp() || !player.standing().isPlaying; },
                          "the table to catch up");
        if (player.standing().isPlaying)
            expectSeatsAsOnTheServer();
    }

    /// Plays a round to its end, cutting lines on the way, and starts the next from the report, or from the choice
    /// that takes its place when the round ended while the line was down.
    void playRoundWithCuts() {
        while (playAMoment())
            cutAndReturn();
        const std::string countDown = fmt::format("{}/seconds", FinalReportView::kName);
        game.waitUntil([&] { return game.find(countDown) || player.standing().isPlaying; },
                       "the report or the next deal", 30);
        // Enough to stay at the table however the rounds go.
        game.setChips(1'000'000);
        if (!game.find(countDown) || game.topmost<MissedReportView>())
            ++missedReports;
        if (game.find(countDown))
            player.playAgain();
    }

    Footprint measure() {
        // The server, which shares the memory, remembers every call for the tests.
        game.onServer([](server::World& world) { world.faults.forgetCalls(); });
        return Footprint::now();
    }

    FuzzRun run{0x7a70'0002, 3, 1};
    Mutator chance{run.seed(), {""}};
    int cuts = 0;
    int missedReports = 0;
};

TEST_P(CutRounds, TheScreenEqualsTheServerAfterEveryReturnAndNothingGrows) {
    player.sitDown(GetParam());
    Footprint settled, last;
    try {
        while (run.more() && !HasFailure()) {
            // Measured where each round stands alike: dealt, and shown.
            player.catchUp();
            if (run.done() == kSettledRound + 1)
                settled = measure();
            playRoundWithCuts();
            run.accepted();
        }
        player.catchUp();
        last = measure();
    } catch (const std::exception& problem) {
        FAIL() << problem.what() << "\n"
               << lastDifference << "\nTAMO_FUZZ_SEED=" << run.seed() << " in round " << run.done() << " after " << cuts
               << " cuts";
    }
    std::printf("[  ROUNDS  ] %zu rounds, %d cuts, %d reports missed in a cut; in round %d: %s; in round %zu: %s\n",
                run.done(), cuts, missedReports, kSettledRound + 1, settled.text().c_str(), run.done() + 1,
                last.text().c_str());
    ASSERT_GT(run.done(), static_cast<std::size_t>(kSettledRound));
    EXPECT_LE(last.nodes, settled.nodes + kNodeNoise);
    EXPECT_LE(last.listeners, settled.listeners + kCountNoise);
    EXPECT_LE(last.timers, settled.timers + kCountNoise);
    EXPECT_LE(last.bytes, settled.bytes + kByteNoise);
}

INSTANTIATE_TEST_SUITE_P(, CutRounds, kEachMode, modeName);

TEST_P(Seats, ShowTheChipsOfEachRoundsEnd) {
    player.arrange({.firstSeat = 0, .pileSize = 3});
    player.sitDown(GetParam());
    player.playRound();
    player.playAgain();
    player.catchUp();
    EXPECT_TRUE(seatsAgree()) << lastDifference;
}

// On purpose: without the choice the player sits unready with nothing to press until the server dismisses them.
TEST_P(Seats, ALineThatComesBackBetweenRoundsLeavesThePlayerTheChoiceToPlayOn) {
    const std::string countDown = fmt::format("{}/seconds", FinalReportView::kName);
    const auto endRoundUnheard = [&] {
        player.move({{Kind::Dig}});
        player.waitForMyTurn();
        const int rounds = player.standing().roundsPlayed;
        const std::size_t readies = requests(QB_CMD_APPLY_GAME_READY);
        // The discard after the last dig ends the round, and the player hears nothing of it.
        game.onServer([me = myId()](server::World& world) {
            world.gameServer.cutLines();
            server::Table& table = *world.tables.of(me);
            const int seat = *table.seatOf(me);
            while (table.isPlaying() && table.round()->turn() == seat)
                table.play(seat, table.round()->bestMove());
        });
        ASSERT_GT(player.standing().roundsPlayed, rounds);
        player.watchUntil([&] { return game.find(countDown) || player.standing().isPlaying; },
                          "the choice or the next deal", 30);
        EXPECT_TRUE(game.topmost<MissedReportView>());
        EXPECT_EQ(requests(QB_CMD_APPLY_GAME_READY), readies) << "the table got ready by itself";
    };

    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.sitDown(GetParam());
    endRoundUnheard();
    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.playAgain();

    // The snapshot that follows a cut under the report closes it.
    player.playRound();
    const std::size_t readies = requests(QB_CMD_APPLY_GAME_READY);
    const std::size_t entries = requests(QB_CMD_ENTER_AREA);
    game.onServer([](server::World& world) { world.gameServer.cutLines(); });
    game.waitUntil([&] { return requests(QB_CMD_ENTER_AREA) > entries && game.topmost<MissedReportView>(); },
                   "the choice after the cut", 20);
    EXPECT_EQ(requests(QB_CMD_APPLY_GAME_READY), readies);
    game.run(tableTimes::kReportSeconds);
    EXPECT_FALSE(player.standing().isPlaying);
    waitForRoomList();
}

INSTANTIATE_TEST_SUITE_P(, Seats, kEachMode, modeName);

} // namespace
