/*
 * Starts the desktop game and turns its outcome into an exit status. main reads the options and
 * hands play to playTellingFailure, together with one callback for the scenes shown and one for a
 * failure notice. play checks the assets and the data folder before it opens a window, then
 * installs the platform and the screens and runs the main loop.
 */
#include "app/ConfigFolder.h"
#include "app/FailureNotice.h"
#include "app/GameApplication.h"
#include "engine/core/Options.h"
#include "engine/render/Display.h"
#include "engine/render/Glx.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Files.h"
#include "platform/desktop/Desktop.h"
#include "wiring/ScreenRouter.h"

#include <fmt/format.h>

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// Empty when neither says where.
fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/tamo;
    // without it, HOME=/home/me gives /home/me/.local/share/tamo.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "tamo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tamo";
    return {};
}

bool play(const fs::path& configFolder, const fs::path& dataFolder, Size pixels) {
    if (!files().find("config/host.json"))
        throw std::runtime_error("the assets are missing: they belong in a folder \"assets\" beside the program");
    // A folder of the working one's would keep the guest only for starts from there.
    if (dataFolder.empty())
        throw std::runtime_error("there is no folder for the settings: set HOME, or pass --data-dir");
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error)
        throw std::runtime_error(fmt::format("the folder for the settings, \"{}\", can't be made: {}",
                                             dataFolder.string(), error.message()));
    files().setDataFolder(dataFolder);
    if (!configFolder.empty())
        useConfigFolder(configFolder);

    display().setFrameSize(pixels);
    display().openWindow(GameApplication::kWindowTitle);
    platform::installDesktop();
    // The loop below needs the platform and the screens in place, so both are set before it
    // starts.
    setScreens(std::make_unique<ScreenRouter>());
    return runMainLoop(GameApplication::getInstance());
}

/// One line for each screen shown, for the scripts that start the game.
void announce(Scene& scene) {
    if (!scene.name().empty())
        fmt::print("tamo: showing the {}\n", scene.name());
    // Output to a pipe is normally buffered in blocks, so without the flush a waiting script would
    // see the line late.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // First, while this is the only thread.
    prepareSmallFrames();
    fs::path configFolder;
    // Filled in before parsing, so --data-dir replaces it and the help text can show it as the
    // default.
    fs::path dataFolder = defaultDataFolder();
    Size pixels{1136, 640};
    Options options("Tamo, a rummy game for four.");
    options.add_option("--config", configFolder, "A folder with a host.json or a keys.json to use")->type_name("DIR");
    options.add_option("--data-dir", dataFolder, "Where the settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.addSize(pixels);
    // The macro returns from main on a bad option or on --help, before anything of the game has
    // started.
    CLI11_PARSE(options, argc, argv);

    const bool played =
        playTellingFailure([&] { return play(configFolder, dataFolder, pixels); }, &announce,
                           // Started from an icon, the game has nobody reading its standard error.
                           [](const FailureNotice& notice) { showFailureBox(notice.title, notice.text); });
    shutDown();
    return played ? 0 : 1;
}
