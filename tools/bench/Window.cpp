#include "Window.h"

#include "Launch.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/GameApplication.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "engine/render/Display.h"
#include "engine/render/Glx.h"
#include "support/TablePlayer.h"
#include "ui/dialogs/DlgBase.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdio>
#include <thread>

using namespace engine;

namespace bench {
namespace {

constexpr float kWarmUpSeconds = 1;
constexpr float kMeasuredSeconds = 5;

/// Steps the game as the harness does, and once its window is open also draws each frame there and keeps to the
/// frame rate in real time, as the program's main loop does.
class WindowedGame : public Harness {
public:
    using Harness::Harness;

    void openWindow() {
        display().openWindow(GameApplication::kWindowTitle);
        m_due = std::chrono::steady_clock::now();
        m_inWindow = true;
    }

    /// Draws the screen as it is now, whole, and waits until the window has it. Returns the ms that took.
    double drawWholeFrame() {
        const auto start = std::chrono::steady_clock::now();
        display().repaintAll();
        director().render(m_frame);
        display().present(m_frame);
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

protected:
    void runFrame() override {
        Harness::runFrame();
        if (!m_inWindow)
            return;
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_WINDOWEVENT)
                display().windowChanged();
        director().render(m_frame);
        display().present(m_frame);
        const auto now = std::chrono::steady_clock::now();
        m_due = std::max(now, m_due + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(director().frameInterval())));
        std::this_thread::sleep_until(m_due);
    }

private:
    DrawList m_frame;
    bool m_inWindow = false;
    std::chrono::steady_clock::time_point m_due;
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

const std::map<std::string, std::function<void(Harness&)>> kScreens{
    {"login", [](Harness& game) { game.waitFor("Button_visitor"); }},
    {"gifts", showWelcomeGifts},
    {"lobby", showNewcomersLobby},
    {"still-lobby", showStillLobby},
    {"activity", showActivityCenter},
    {"table", showTable},
};

double processCpuSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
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
    const bool read =
        std::fscanf(child, "%lf %lf %lf %255[^\n] %255[^\n] %255[^\n]", &share.percent, &share.wholeFrameMilliseconds,
                    &share.residentMiB, renderer, threads, movingDrawnBy) == 6;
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
    kScreens.at(screen)(game);
    game.openWindow();
    game.run(kWarmUpSeconds);
    const auto start = std::chrono::steady_clock::now();
    const double cpuBefore = processCpuSeconds();
    const Display::FramesShown framesBefore = display().framesShown();
    game.run(kMeasuredSeconds);
    const double cpu = processCpuSeconds() - cpuBefore;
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
    fmt::print("{} {} {}\n{}\n{}\n{}\n", cpu / wall.count() * 100, wholeFrames[kWholeFrames / 2], resident,
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), display().rasterizerThreads(), movingDrawnBy);
    std::fflush(stdout);
    return 0;
}

} // namespace bench
