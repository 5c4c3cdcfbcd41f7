#include "cards/SlientCardCombination.h"
#include "engine/core/Options.h"
#include "net/protocol/Commands.h"
#include "net/socket/SocketStepping.h"
#include "support/TablePlayer.h"

#include <fmt/core.h>

using namespace engine;

namespace {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(std::string_view what, double value, std::string_view unit, double goal) {
    fmt::print("{:<48}{:>8.3g} {:<6}(goal {})\n", what, value, unit, goal);
}

/// Builds each frame's draw list too, and times the frames.
class TimedGame : public Harness {
public:
    std::vector<double> frameTimes;

private:
    void runFrame() override {
        frameTimes.push_back(millisecondsOf([this] {
            Harness::runFrame();
            director().render(m_list);
        }));
    }

    DrawList m_list;
};

/// The socket ticks from letting go of the dig button until the server has the request.
int ticksToDig(Harness& game) {
    constexpr int kMostTicks = 60;
    const Vec2 button = game.waitFor("dig_btn")->worldBox().center();
    input().touchBegan(button);
    game.step();
    input().touchEnded(button);
    int ticks = 0;
    for (; ticks < kMostTicks; ++ticks) {
        if (game.onServer([](server::World& world) { return world.faults.count(QB_CMD_APPLY_DIG_CARD); }) > 0)
            break;
        stepSockets();
        director().step();
    }
    return ticks;
}

void measureTable() {
    constexpr int kRounds = 3;
    TimedGame game;
    TablePlayer player(game);
    game.logIn();
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.waitForMyTurn();
    report("tap to request on the wire", ticksToDig(game), "ticks", 2);

    game.frameTimes.clear();
    for (int round = 0; round < kRounds; ++round) {
        player.playRound();
        player.playAgain();
    }
    std::vector<double>& times = game.frameTimes;
    std::ranges::sort(times);
    report("frame at a table of four, median", times[times.size() / 2], "ms", 0.3);
    report("frame at a table of four, 99th percentile", times[times.size() * 99 / 100], "ms", 2);
}

/// The slowest of many hands drawn from a few neighbouring ranks, where melds overlap the most.
double worstSearch(std::size_t handSize, const std::function<void(PokerCards&)>& search) {
    constexpr int kHands = 2000;
    std::mt19937 random(1);
    double worst = 0;
    for (int i = 0; i < kHands; ++i) {
        const std::size_t ranks = (handSize + 3) / 4 + i % 4;
        PokerCards hand;
        for (std::size_t card = 0; card < 4 * ranks; ++card)
            hand.push_back({std::uint8_t(kSpade + card % 4), std::uint8_t(kTwo + card / 4)});
        std::ranges::shuffle(hand, random);
        hand.resize(handSize);
        // The quickest of three tries leaves out what else the machine was doing.
        const auto once = [&] { return millisecondsOf([&search, copy = hand]() mutable { search(copy); }); };
        worst = std::max(worst, std::min({once(), once(), once()}));
    }
    return worst;
}

void measureSearches() {
    const auto findKnocks = [](PokerCards& hand) {
        PokerCards discards;
        SlientCardCombination::get_all_combination_discard(hand, discards);
    };
    report("knock search over every discard, 11 cards", worstSearch(11, findKnocks), "ms", 1);
    report("report's meld sort, 24 cards", worstSearch(24, SlientCardCombination::get_sorted_combination_hand_pokers),
           "ms", 16);
}

} // namespace

int main(int argc, char** argv) try {
    Options options("Measures the game's speed. Only the release build's figures mean anything.");
    CLI11_PARSE(options, argc, argv);
    measureTable();
    measureSearches();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tamo-bench: {}\n", error.what());
    return 1;
}
