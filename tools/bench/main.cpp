#include "ChatLines.h"
#include "Launch.h"
#include "Window.h"
#include "activity/wheel/WheelOfLove2016Dlg.h"
#include "app/CommonCustomEventType.h"
#include "cards/SlientCardCombination.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/records/StoreRecords.h"
#include "engine/armature/Armature.h"
#include "engine/core/Options.h"
#include "engine/render/DrawList.h"
#include "engine/render/Glx.h"
#include "engine/text/Label.h"
#include "hall/lobby/HallView.h"
#include "net/protocol/Commands.h"
#include "net/socket/SocketStepping.h"
#include "support/TablePlayer.h"
#include "support/VirtualScreen.h"
#include "ui/dialogs/DlgBase.h"

#include <fmt/ranges.h>
#include <malloc.h>

#include <ctime>

using namespace engine;

namespace {

double g_emptyWindowMiB = 0;
constexpr int kWarmUpChatLines = 20;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// With no goal, the figure is one that another is made of.
void report(std::string_view what, double value, std::string_view unit, std::optional<double> goal = {}) {
    fmt::print("{:<56}{:>8.3g} {:<7}{}\n", what, value, unit, goal ? fmt::format("(goal {})", *goal) : "");
}

/// Frame times in microsecond bins, so that keeping them takes the same memory in round 200 as in round 20.
class FrameTimes {
public:
    void add(double milliseconds) {
        const auto bin = static_cast<std::size_t>(std::max(milliseconds, 0.) * 1e3);
        ++m_counts[std::min(bin, m_counts.size() - 1)];
        ++m_total;
    }
    void clear() {
        std::ranges::fill(m_counts, 0);
        m_total = 0;
    }
    /// The time that the share of frames took at most.
    double percentile(double share) const {
        const auto rank = static_cast<std::uint64_t>(share * static_cast<double>(m_total));
        std::uint64_t seen = 0;
        for (std::size_t bin = 0; bin < m_counts.size(); ++bin)
            if ((seen += m_counts[bin]) > rank)
                return (static_cast<double>(bin) + 0.5) / 1e3;
        return static_cast<double>(m_counts.size()) / 1e3;
    }

private:
    static constexpr std::size_t kBins = 100'000;
    std::vector<std::uint32_t> m_counts = std::vector<std::uint32_t>(kBins);
    std::uint64_t m_total = 0;
};

/// Builds each frame's draw list too, and times the frames. Counts the frames that a window would draw, which are
/// those whose list differs from the one before.
class TimedGame : public Harness {
public:
    using Harness::Harness;

    FrameTimes frameTimes;
    /// Each step's real time: the frame and the wait for other threads before it.
    std::vector<double> stepTimes;
    int framesDrawn = 0;
    double frameCpuMilliseconds = 0;

    /// As a screen at 60 Hz would show these steps: none is quicker than a frame.
    double shownMilliseconds(std::size_t firstStep) const {
        double shown = 0;
        for (std::size_t step = firstStep; step < stepTimes.size(); ++step)
            shown += std::max<double>(stepTimes[step], kFrame * 1e3);
        return shown;
    }

private:
    void settle() override {
        m_settleTime = millisecondsOf([this] { Harness::settle(); });
    }

    void runFrame() override {
        const double cpuBefore = bench::threadCpuMilliseconds();
        const double frameTime = millisecondsOf([this] {
            Harness::runFrame();
            director().render(m_list);
        });
        frameTimes.add(frameTime);
        frameCpuMilliseconds += bench::threadCpuMilliseconds() - cpuBefore;
        stepTimes.push_back(m_settleTime + frameTime);
        if (!m_list.looksLike(m_shown))
            ++framesDrawn;
        std::swap(m_list, m_shown);
    }

    DrawList m_list;
    DrawList m_shown;
    double m_settleTime = 0;
};

/// The socket ticks from letting go of the dig button until the server has the request.
int ticksToDig(Harness& game) {
    constexpr int kMostTicks = 60;
    const Vec2 button = game.waitFor("dig_btn")->worldBox().center();
    game.waitUntilTouchable();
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

/// Draws the table into the hidden GL window, so that its pictures are uploaded as a window's would be.
double residentAtTable(Harness& game) {
    game.picture();
    return bench::residentMiB();
}

void measureLaunch(Size pixels) {
    constexpr int kLaunches = 5;
    bench::Launch empty{1e9}, login{1e9};
    for (int i = 0; i < kLaunches; ++i) {
        const bench::Launch e = bench::timeLaunch(true, pixels), l = bench::timeLaunch(false, pixels);
        empty = e.milliseconds < empty.milliseconds ? e : empty;
        login = l.milliseconds < login.milliseconds ? l : login;
    }
    report("launch to painted login screen, best of 5", login.milliseconds, "ms", 350);
    report("  an empty GL window's launch", empty.milliseconds, "ms");
    report("  the login screen's extra over it", login.milliseconds - empty.milliseconds, "ms", 150);
    g_emptyWindowMiB = empty.residentMiB;
}

void measureTable(int lastRound, Size pixels) {
    constexpr int kFirstRound = 20;
    constexpr std::int64_t kChips = 1'000'000;
    TimedGame game(pixels);
    TablePlayer player(game);
    game.logIn();
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.waitForMyTurn();
    report("tap to request on the wire", ticksToDig(game), "ticks", 2);
    const double atTable = residentAtTable(game);
    report("resident memory at the table, 1x, local server within", atTable, "MiB");
    report("  above an empty GL window", atTable - g_emptyWindowMiB, "MiB", 100);

    // From here on, what the bench and the server's test aid keep would grow with the rounds.
    game.onServer([](server::World& world) { world.faults.stopRecording(); });
    game.frameTimes.clear();
    double atFirstRound = 0;
    for (int round = 1; round <= lastRound; ++round) {
        player.playRound();
        // Enough to stay at the table however the rounds go.
        game.setChips(kChips);
        if (round == kFirstRound)
            atFirstRound = residentAtTable(game);
        player.playAgain();
        game.stepTimes.clear();
    }
    report("frame at a table of four, median", game.frameTimes.percentile(0.5), "ms", 0.3);
    report("frame at a table of four, 99th percentile", game.frameTimes.percentile(0.99), "ms", 2);
    if (lastRound > kFirstRound)
        report(fmt::format("memory's growth from round {} to round {}", kFirstRound, lastRound),
               residentAtTable(game) - atFirstRound, "MiB");
}

/// Frames, and the ms that they took with the waits for the server, from the tap that opens the dialog to its first
/// frame on the screen.
struct Opening {
    int frames = 0;
    double milliseconds = 0;
};

Opening timeOpening(TimedGame& game, const std::string& name, const std::function<void()>& open) {
    const std::size_t firstStep = game.stepTimes.size();
    const auto isShown = [&, before = game.topmost<DlgBase>()] {
        const DlgBase* top = game.topmost<DlgBase>();
        return top && top != before;
    };
    Opening opening{.milliseconds = millisecondsOf(open)};
    do {
        game.step();
        ++opening.frames;
    } while (!isShown() && opening.frames < 600);
    for (std::size_t step = firstStep; step < game.stepTimes.size(); ++step)
        opening.milliseconds += game.stepTimes[step];
    if (!isShown())
        throw std::runtime_error(fmt::format("{} never opened; the screen says {}", name, game.texts()));
    // Closed as its own close button does, so that the lobby takes taps again.
    for (DlgBase* dialog = nullptr; (dialog = game.topmost<DlgBase>());) {
        game.waitUntil([dialog] { return !dialog->isBusy(); }, "an open dialog");
        dialog->destroy();
        game.waitUntil([&] { return game.topmost<DlgBase>() != dialog; }, "a dialog to close");
    }
    return opening;
}

/// The shown nodes that run actions or play a movement, by name.
std::string movingNodes() {
    std::set<std::string> names;
    runningScene()->forEachInTree(
        [&](Node& node) {
            const auto* armature = dynamic_cast<Armature*>(&node);
            if (node.hasActions() || (armature && armature->isPlaying()))
                names.insert(node.name().empty() ? "(unnamed)" : node.name());
        },
        true);
    return fmt::format("{}", fmt::join(names, ", "));
}

Opening tapToOpen(TimedGame& game, const std::string& button) {
    const Vec2 at = game.waitFor(button)->worldBox().center();
    game.waitUntilTouchable();
    input().touchBegan(at);
    game.step();
    return timeOpening(game, button, [at] { input().touchEnded(at); });
}

/// Frames drawn and their share of a core over a few seconds in which nobody taps.
void measureStill(TimedGame& game, const std::string& what, bool isStill) {
    constexpr float kStillSeconds = 3;
    game.run(1);
    game.framesDrawn = 0;
    game.frameCpuMilliseconds = 0;
    game.run(kStillSeconds);
    report(fmt::format("{}, frames drawn in {} s", what, kStillSeconds), game.framesDrawn, "frames",
           isStill ? std::optional(0.) : std::nullopt);
    report("  the frames' CPU time, share of a core", game.frameCpuMilliseconds / (kStillSeconds * 10), "%",
           isStill ? std::optional(1.) : std::nullopt);
    if (game.framesDrawn > 0)
        fmt::print("  what moves: {}\n", movingNodes());
}

void measureLobby(Size pixels) {
    TimedGame game(pixels);
    // The lobby moves what it offers: the store's discount tag, and the chest and the board of a login award or a
    // sign-in that waits. Without them, it is still.
    game.spoil("GetBuyDiscount.goods", server::Fault::refuse());
    const Vec2 guest = game.waitFor("Button_visitor")->worldBox().center();
    game.waitUntilTouchable();
    input().touchBegan(guest);
    game.step();
    input().touchEnded(guest);
    const std::size_t firstStep = game.stepTimes.size();
    std::size_t lobbyDrawn = 0;
    const double realTime = millisecondsOf([&] {
        game.waitUntil([&] { return game.topmost<HallView>() != nullptr; }, "the lobby's first frame");
        lobbyDrawn = game.stepTimes.size();
        game.waitForLobby();
    });
    report("guest button to lobby, local server, real time", realTime, "ms", 500);
    report(fmt::format("  as a 60 Hz screen shows its {} frames", game.stepTimes.size() - firstStep),
           game.shownMilliseconds(firstStep), "ms", 500);
    report(fmt::format("  of which the lobby's enter animation, {} frames", game.stepTimes.size() - lobbyDrawn),
           game.shownMilliseconds(lobbyDrawn), "ms");

    // As after every award was taken.
    playerHub().notify_event(FreeChipDatas{});
    measureStill(game, "still lobby, nothing on offer", true);
    game.mendServer();
    HallDicountData discount;
    discount.discount = 10;
    events().raise(CommonCustomEventType::MAX_STORE_DISCOUNT_DATA_CHANGE_EVENT, discount);
    measureStill(game, "the lobby as its discount tag bobs", false);

    std::vector<std::pair<std::string, Opening>> openings;
    openings.emplace_back("store", tapToOpen(game, "Button_store"));
    openings.emplace_back("settings", tapToOpen(game, "Button_setting"));
    openings.emplace_back(
        "wheel", timeOpening(game, "the wheel", [] { create<WheelOfLove2016Dlg>()->showAndFirstRequestData(); }));
    openings.emplace_back("activity center", tapToOpen(game, "Button_actcenter"));
    const auto slowest = std::ranges::max_element(
        openings, [](const auto& a, const auto& b) { return a.second.milliseconds < b.second.milliseconds; });
    for (const auto& [name, opening] : openings)
        fmt::print("  opening the {}: {} frames, {:.3g} ms\n", name, opening.frames, opening.milliseconds);
    report(fmt::format("opening a dialog, the slowest ({}), frames", slowest->first), slowest->second.frames, "frames",
           1);
    report("  and its ms", slowest->second.milliseconds, "ms", 16);
}

/// Lines of chat at the table in a real window, as the other seats say them: the game's thread's share of a core for
/// each writing, against Latin's; the frames under more lines; the text layer's caches under a flood.
void measureChat(Size pixels) {
    fmt::print("chat in every script, lines of 220 characters at the table in a real window\n");
    fmt::print("  2 lines a second, the game's thread's share of a core\n");
    double latin = 0;
    for (const auto& [name, writing] : bench::writings()) {
        const bench::WindowShare share = bench::timeInWindow(fmt::format("chat-{}", name), pixels);
        report(fmt::format("    {}", name), share.mainThreadPercent, "%");
        if (writing == bench::Writing::Latin)
            latin = share.mainThreadPercent;
        else
            report("      times Latin's", share.mainThreadPercent / latin, "x", 1.5);
    }
    const bench::WindowShare busy = bench::timeInWindow("chat-mixed-busy", pixels);
    report("  4 lines a second, mixed: frames the loop ran a second", busy.wakeUpsPerSecond, "a s", 60);
    report("    the game's thread's share of a core", busy.mainThreadPercent, "%");
    report("    frames that showed something new, a second", busy.framesShownPerSecond, "a s");
    const bench::WindowShare flood = bench::timeInWindow("chat-flood", pixels);
    report("  30 s of 10 lines a second, mixed: the text caches then", flood.textCacheMiB, "MiB", 32);
    report("    resident memory", flood.residentMiB, "MiB");
    report("    frames the loop ran a second", flood.wakeUpsPerSecond, "a s");
}

/// Lays out and draws lines of chat as the table's bubble does.
[[gnu::noinline]] void drawChatLines(Label& label, bench::Writing writing, int first, int lines) {
    DrawList list;
    for (int number = first; number < first + lines; ++number) {
        label.setText(bench::chatLine(writing, number));
        director().render(list);
    }
}

/// After a few lines that open the faces, what a line costs the game's thread with no window, measured by time here
/// and by instructions under callgrind (`--toggle-collect='*layOutAndDrawChatLines*'`).
[[gnu::noinline]] void layOutAndDrawChatLines(Label& label, bench::Writing writing, int lines) {
    drawChatLines(label, writing, kWarmUpChatLines, lines);
}

int measureChatLines(const std::string& name, int lines) {
    const auto writing =
        std::ranges::find(bench::writings(), name, &std::pair<std::string_view, bench::Writing>::first);
    if (writing == bench::writings().end())
        throw std::runtime_error("no such writing: " + name);
    Stage stage;
    stage.showEmptyScene();
    auto* label = stage.add(
        create<Label>("", TextStyle{.font = Fonts::kDefault, .size = 20, .box = {180, 0}, .align = Align::Center}),
        {.at = {300, 300}});
    drawChatLines(*label, writing->second, 0, kWarmUpChatLines);
    const double milliseconds = millisecondsOf([&] { layOutAndDrawChatLines(*label, writing->second, lines); });
    report(fmt::format("a line of chat in {}, laid out and drawn, mean", name), milliseconds / lines, "ms");
    report("  the text caches then", static_cast<double>(fonts().heldBytes()) / (1024 * 1024), "MiB");
    report("  the system's font files mapped", static_cast<double>(fonts().mappedFileBytes()) / (1024 * 1024), "MiB");
    return 0;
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

/// Each screen in a process of its own, as a player's window shows it, on the screen given.
void measureWindows(Size pixels, const VirtualScreen& screen) {
    struct Figure {
        std::string screen;
        std::string what;
        double goal;
    };
    const Figure figures[] = {
        {"login", "still login", 1},
        {"gifts", "welcome gifts of a first login, today's shining", 25},
        {"lobby", "a newcomer's lobby after the tips, offers moving", 10},
        {"still-lobby", "still lobby, nothing on offer", 1},
        {"still-dialog", "the settings over the still lobby", 1},
        {"activity", "activity center, its picture shining", 25},
        {"table", "a table of four during a round", 30},
    };
    fmt::print("in a real window, the whole process's share of a core\n");
    bench::WindowShare share;
    for (const Figure& figure : figures) {
        share = bench::timeInWindow(figure.screen, pixels);
        report("  " + figure.what, share.percent, "%", figure.goal);
        report("    the main loop's wake-ups", share.wakeUpsPerSecond, "a s");
        report("    drawn whole, one frame, median", share.wholeFrameMilliseconds, "ms");
        if (figure.screen == "table")
            report("    resident memory", share.residentMiB, "MiB");
        fmt::print("    moving frames drawn by {}\n", share.movingDrawnBy);
    }
    fmt::print("  on {} at {}x{}, drawn by {}, {}={}\n", screen.name(), pixels.width, pixels.height, share.renderer,
               kRasterizerThreadsVariable, share.threads);
}

} // namespace

int main(int argc, char** argv) try {
    Options options("Measures the game's speed. Only the release build's figures mean anything.");
    int lastRound = 60;
    Size pixels{1136, 640};
    std::string paint;
    std::string window;
    std::string chatLines;
    int lineCount = 200;
    options.add_option("--rounds", lastRound, "How many rounds to play at the table")->capture_default_str();
    options.addSize(pixels);
    options.add_option("--paint", paint, "Paint the login screen or an empty window, and print when")
        ->check(CLI::IsMember({"login", "empty"}))
        ->group("");
    options.add_option("--window", window, "Show a screen in a real window, and print its share of a core")
        ->check(CLI::IsMember(bench::windowScreens()))
        ->group("");
    options.add_option("--chat-lines", chatLines, "Lay out and draw lines of chat in this writing, with no window")
        ->check(CLI::IsMember({"latin", "emoji", "chinese", "thai", "mixed"}))
        ->group("");
    options.add_option("--lines", lineCount, "How many lines --chat-lines draws")->group("");
    CLI11_PARSE(options, argc, argv);
    if (!chatLines.empty())
        return measureChatLines(chatLines, lineCount);
    if (!paint.empty())
        return bench::paintFirstScreen(paint == "empty", pixels);
    if (!window.empty())
        return bench::showInWindow(window, pixels);
    // A freed large buffer, such as a picture's pixels, goes back to the system at once, so that what the memory
    // figures measure is what is in use.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    measureLaunch(pixels);
    measureTable(lastRound, pixels);
    measureLobby(pixels);
    {
        // The windows of both are shown on it.
        const VirtualScreen screen(pixels);
        measureWindows(pixels, screen);
        measureChat(pixels);
    }
    measureSearches();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tamo-bench: {}\n", error.what());
    return 1;
}
