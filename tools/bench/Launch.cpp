/*
 * Measures how long a fresh process takes to paint its first screen, and its memory then.
 * timeLaunch notes the time and starts this program again with --paint; there paintFirstScreen
 * paints and prints a clock reading and its resident memory, which the parent reads through a
 * pipe. The order and format of those two numbers must match on both sides.
 */
#include "Launch.h"

#include "app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/FileIo.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Files.h"
#include "platform/desktop/Desktop.h"
#include "wiring/ScreenRouter.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

using namespace engine;

namespace bench {
namespace {

constexpr double kLongestLaunchSeconds = 20;

// On Linux the steady clock counts from the same point in every process, so the parent may
// subtract its own reading from the child's.
std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool showsLoginButton() {
    bool found = false;
    if (Scene* scene = director().shownScene())
        scene->forEachInTree([&](Node& node) { found = found || node.name() == "Button_visitor"; }, true);
    return found;
}

/// As the program's main loop does, until the login screen's button has been painted.
void paintLoginScreen() {
    platform::installDesktop();
    setScreens(std::make_unique<ScreenRouter>());
    director();
    audio().openDevice();
    GameApplication::getInstance().launch();
    DrawList frame;
    const double start = engine::clock().now();
    for (double due = start; engine::clock().now() - start < kLongestLaunchSeconds;) {
        director().step();
        // The login screen's pictures are read as it is made; the loading thread meanwhile reads the lobby's.
        const bool ready = showsLoginButton();
        director().render(frame);
        display().present(frame);
        if (ready)
            return;
        const double now = engine::clock().now();
        // A frame that ends early sleeps until its due time; a late one moves the due time to now,
        // so lost frames are not made up in a burst.
        due = std::max(now, due + director().frameInterval());
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    throw std::runtime_error("the login screen never showed");
}

} // namespace

double residentMiB() {
    std::ifstream status("/proc/self/status");
    // The kernel gives this figure in kB after the label's six characters, and stod stops at the
    // unit: 204800 kB returns 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double threadCpuMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

int paintFirstScreen(bool emptyWindow, Size pixels) {
    const TemporaryFolder dataFolder;
    files().setDataFolder(dataFolder.path());
    display().setFrameSize(pixels);
    display().openWindow(GameApplication::kWindowTitle);
    if (emptyWindow) {
        DrawList nothing;
        display().present(nothing);
    } else {
        paintLoginScreen();
    }
    // Printed before the teardown, so that closing down counts in neither figure.
    fmt::print("{} {}\n", nanosecondsNow(), residentMiB());
    std::fflush(stdout);
    director().clear();
    shutDown();
    return 0;
}

Launch timeLaunch(bool emptyWindow, Size pixels) {
    // The link is read here because within the shell it would name the shell. With exec, the
    // program takes the shell's place.
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen exec '{}' --paint {} --size {}x{}",
                    std::filesystem::read_symlink("/proc/self/exe").string(), emptyWindow ? "empty" : "login",
                    static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const std::int64_t start = nanosecondsNow();
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        throw std::runtime_error("can't start a second process");
    std::int64_t painted = 0;
    Launch launch;
    const bool read = std::fscanf(child, "%ld %lf", &painted, &launch.residentMiB) == 2;
    // pclose comes first in the condition so that the child is waited for even when reading
    // failed.
    if (pclose(child) != 0 || !read)
        throw std::runtime_error("the second process failed to paint");
    launch.milliseconds = (painted - start) / 1e6;
    return launch;
}

} // namespace bench
