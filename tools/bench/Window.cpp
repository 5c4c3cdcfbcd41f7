#include "Window.h"

#include "ChatLines.h"
#include "Launch.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/GameApplication.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "engine/render/Display.h"
#include "engine/render/Glx.h"
#include "engine/scene/FramePacer.h"
#include "engine/text/Fonts.h"
#include "net/protocol/TableEvents.h"
#include "support/TablePlayer.h"
#include "ui/dialogs/DlgBase.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdio>
#include <optional>
#include <thread>

using namespace engine;

namespace bench {
namespace {

constexpr float kWarmUpSeconds = 1;
constexpr float kMeasuredSeconds = 5;
constexpr double kChatLinesPerSecond = 2;
constexpr double kBusyChatLinesPerSecond = 4;
constexpr double kChatFloodLinesPerSecond = 10;
constexpr double kChatFloodSeconds = 30;

/// Steps the game as the harness does, and once its window is open also draws each frame there and keeps to the
/// frame rate in real time as the program's main loop does: a still screen waits, and the engine's clock then follows
/// the real one.
class WindowedGame : public Harness {
public:
    using Harness::Harness;

    void openWindow() {
        display().openWindow(GameApplication::kWindowTitle);
        m_opened = Real::now();
        m_wakes.emplace();
        m_pacer.emplace(FramePacer::Waits{.sleep = [this](double until) { pass(until, false); },
                                          .wait = [this](double until) { pass(until, true); }});
    }

    /// Called before each frame in the window with the real seconds since it opened.
    void everyFrame(std::function<void(double)> work) { m_everyFrame = std::move(work); }

    struct Frames {
        /// Each of which the loop woke for.
        int run = 0;
        /// Those that showed something new.
        int shown = 0;
    };
    /// For so long in real time.
    Frames runInRealTime(double seconds) {
        Frames frames;
        for (m_end = Real::now() + toReal(seconds); Real::now() < m_end; ++frames.run) {
            step(static_cast<float>(m_nextStepSeconds));
            frames.shown += m_showedNew;
            m_pacer->frameDone(m_showedNew);
        }
        return frames;
    }

    /// Draws the screen as it is now, whole, and waits until the window has it. Returns the ms that took.
    double drawWholeFrame() {
        const auto start = Real::now();
        display().repaintAll();
        director().render(m_frame);
        display().present(m_frame);
        glFinish();
        return std::chrono::duration<double, std::milli>(Real::now() - start).count();
    }

protected:
    void runFrame() override {
        m_frameEngineTime = engine::clock().now();
        m_frameRealTime = Real::now();
        if (m_pacer && m_everyFrame)
            m_everyFrame(std::chrono::duration<double>(m_frameRealTime - m_opened).count());
        Harness::runFrame();
        if (!m_pacer)
            return;
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_WINDOWEVENT)
                display().windowChanged();
        director().render(m_frame);
        m_showedNew = display().present(m_frame);
    }

private:
    using Real = std::chrono::steady_clock;

    static Real::duration toReal(double seconds) {
        return std::chrono::duration_cast<Real::duration>(std::chrono::duration<double>(seconds));
    }

    /// Until the engine's time `until`, which stands as far from the last frame's as it would in real time, or the end
    /// of the run. The next step moves the engine's clock by as much, or, after a wait, by the real time that passed.
    void pass(double until, bool wakes) {
        const double seconds = until - m_frameEngineTime;
        const auto deadline = std::min(m_end, m_frameRealTime + toReal(std::min(seconds, 1e6)));
        if (wakes)
            waitForEvent(std::chrono::duration<double>(deadline - Real::now()).count());
        else
            std::this_thread::sleep_until(deadline);
        m_nextStepSeconds =
            wakes ? std::chrono::duration<double>(Real::now() - m_frameRealTime).count() : std::max(seconds, 0.);
    }

    DrawList m_frame;
    std::optional<WakeByEvent> m_wakes;
    std::optional<FramePacer> m_pacer;
    bool m_showedNew = false;
    double m_frameEngineTime = 0;
    Real::time_point m_frameRealTime;
    Real::time_point m_end;
    Real::time_point m_opened;
    double m_nextStepSeconds = kFrame;
    std::function<void(double)> m_everyFrame;
};

void closeDialogs(Harness& game) {
    for (DlgBase* dialog = nullptr; (dialog = game.topmost<DlgBase>());) {
        game.waitUntil([dialog] { return !dialog->isBusy(); }, "an open dialog");
        dialog->destroy();
        game.waitUntil([&] { return game.topmost<DlgBase>() != dialog; }, "a dialog to close");
    }
}

void showWelcomeGifts(Harness& game) {
    game.tap(game.waitFor("Button_visitor"));
    game.waitUntil(
        [&] {
            const auto* gifts = game.topmost<RegisterAwardDlg>();
            return gifts && !gifts->isBusy() && gifts->claimButton()->isEnabled();
        },
        "the welcome gifts");
}

/// With the welcome gift taken and the lobby's tutorial over, the store's tag bobs and the sign-in and the login award
/// still wait.
void showNewcomersLobby(Harness& game) {
    constexpr float kLongestTutorialSeconds = 60;
    game.claimFirstGift();
    game.tapAt({10, 10});
    game.waitUntil([] { return WizardHelper::getInstance().getCurrentHallStep() == wizardStep::kInvite; },
                   "the tutorial's last step", kLongestTutorialSeconds);
    game.tap("Button_invite");
    closeDialogs(game);
}

void showStillLobby(Harness& game) {
    game.spoil("GetBuyDiscount.goods", server::Fault::refuse());
    game.logIn();
    // As after every award was taken.
    playerHub().notify_event(FreeChipDatas{});
}

/// The settings over the still lobby, once they have opened.
void showStillDialog(Harness& game) {
    showStillLobby(game);
    game.tap("Button_setting");
    game.waitUntil([&] { return game.topmost<DlgBase>([](DlgBase& dialog) { return !dialog.isBusy(); }); },
                   "the settings");
}

void showActivityCenter(Harness& game) {
    game.logIn();
    game.tap("Button_actcenter");
    game.waitUntil([&] { return game.topmost<DlgBase>([](DlgBase& dialog) { return !dialog.isBusy(); }); },
                   "the activity center");
}

/// Once the round has begun. The other three seats are the server's bots, and nobody taps for this one.
void showTable(Harness& game) {
    TablePlayer player(game);
    game.logIn();
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.catchUp();
}

/// Lines of 220 characters that the other three seats say, as the table's server relays them, so many a second from
/// the window's opening.
void showChatAtTable(WindowedGame& game, Writing writing, double linesPerSecond) {
    showTable(game);
    game.everyFrame([&game, writing, linesPerSecond, said = 0](double seconds) mutable {
        for (; said < seconds * linesPerSecond; ++said) {
            QB_PlayerChat_Request chat;
            chat.seat = 1 + said % 3;
            chat.text = chatLine(writing, said);
            game.onServer([&](server::World& world) { world.gameServer.push(currentUserId(), chat); });
        }
    });
}

struct Screen {
    std::function<void(WindowedGame&)> show;
    double measuredSeconds = kMeasuredSeconds;
};

const std::map<std::string, Screen> kScreens = [] {
    std::map<std::string, Screen> screens{
        {"login", {[](Harness& game) { game.waitFor("Button_visitor"); }}},
        {"gifts", {showWelcomeGifts}},
        {"lobby", {showNewcomersLobby}},
        {"still-lobby", {showStillLobby}},
        {"still-dialog", {showStillDialog}},
        {"activity", {showActivityCenter}},
        {"table", {showTable}},
    };
    for (const auto& [name, writing] : writings())
        screens.emplace(fmt::format("chat-{}", name),
                        Screen{[writing](WindowedGame& game) { showChatAtTable(game, writing, kChatLinesPerSecond); }});
    screens.emplace("chat-mixed-busy",
                    Screen{[](WindowedGame& game) { showChatAtTable(game, Writing::Mixed, kBusyChatLinesPerSecond); }});
    screens.emplace("chat-flood",
                    Screen{[](WindowedGame& game) { showChatAtTable(game, Writing::Mixed, kChatFloodLinesPerSecond); },
                           kChatFloodSeconds});
    return screens;
}();

double processCpuSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

double textCacheMiB() {
    return static_cast<double>(fonts().heldBytes()) / (1024 * 1024);
}

} // namespace

const std::vector<std::string>& windowScreens() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, show] : kScreens)
            all.push_back(name);
        return all;
    }();
    return names;
}

WindowShare timeInWindow(const std::string& screen, Size pixels) {
    const std::string command =
        fmt::format("exec '{}' --window {} --size {}x{}", std::filesystem::read_symlink("/proc/self/exe").string(),
                    screen, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        throw std::runtime_error("can't start a second process");
    WindowShare share;
    char renderer[256] = {}, threads[256] = {}, movingDrawnBy[256] = {};
    const bool read = std::fscanf(child, "%lf %lf %lf %lf %lf %lf %lf %255[^\n] %255[^\n] %255[^\n]", &share.percent,
                                  &share.wakeUpsPerSecond, &share.wholeFrameMilliseconds, &share.residentMiB,
                                  &share.mainThreadPercent, &share.framesShownPerSecond, &share.textCacheMiB, renderer,
                                  threads, movingDrawnBy) == 10;
    if (pclose(child) != 0 || !read)
        throw std::runtime_error(fmt::format("the second process failed to show the {} in a window", screen));
    share.renderer = renderer;
    share.threads = threads;
    share.movingDrawnBy = movingDrawnBy;
    return share;
}

/// Which context drew most of the frames since `before`.
std::string drawnBy(Display::FramesShown before) {
    const Display::FramesShown now = display().framesShown();
    const int window = now.inWindowContext - before.inWindowContext;
    const int small = now.inSmallFrameContext - before.inSmallFrameContext;
    if (window + small == 0)
        return "none, as nothing moved";
    return fmt::format("{}, {} of {} frames",
                       small > window ? "the small frames' context, without threads" : "the window's context",
                       std::max(small, window), small + window);
}

int showInWindow(const std::string& screen, Size pixels) {
    constexpr int kWholeFrames = 30;
    // Before the harness starts its threads.
    prepareSmallFrames();
    WindowedGame game(pixels);
    const Screen& shown = kScreens.at(screen);
    shown.show(game);
    game.openWindow();
    game.runInRealTime(kWarmUpSeconds);
    const auto start = std::chrono::steady_clock::now();
    const double cpuBefore = processCpuSeconds();
    const double mainBefore = threadCpuMilliseconds();
    const Display::FramesShown framesBefore = display().framesShown();
    const WindowedGame::Frames frames = game.runInRealTime(shown.measuredSeconds);
    const double cpu = processCpuSeconds() - cpuBefore;
    const double mainCpu = (threadCpuMilliseconds() - mainBefore) / 1e3;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const std::string movingDrawnBy = drawnBy(framesBefore);
    const double resident = residentMiB();
    std::vector<double> wholeFrames;
    for (int frame = 0; frame < kWholeFrames; ++frame) {
        // As the frames of a scene change or a dialog that opens come, with the driver's threads resting between them.
        std::this_thread::sleep_for(std::chrono::duration<double>(director().frameInterval()));
        wholeFrames.push_back(game.drawWholeFrame());
    }
    std::ranges::nth_element(wholeFrames, wholeFrames.begin() + kWholeFrames / 2);
    fmt::print("{} {} {} {} {} {} {}\n{}\n{}\n{}\n", cpu / wall.count() * 100, frames.run / wall.count(),
               wholeFrames[kWholeFrames / 2], resident, mainCpu / wall.count() * 100, frames.shown / wall.count(),
               textCacheMiB(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)), display().rasterizerThreads(),
               movingDrawnBy);
    std::fflush(stdout);
    return 0;
}

} // namespace bench
