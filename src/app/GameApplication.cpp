/*
 * Sets the engine up at launch, shows the login, and turns the platform's background and
 * foreground calls into events. Going to the background stops the animation and pauses the sound;
 * coming back undoes this, with a second "ready" event shortly after the first. The time of
 * leaving and the foreground flag link the two, deciding between a resume, a restart and a
 * repeated call.
 */
#include "app/GameApplication.h"

#include "app/AppEvents.h"
#include "app/DeviceResolution.h"
#include "app/Keys.h"
#include "app/ResourceLoader.h"
#include "app/Screens.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfo.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <csignal>

using namespace engine;

namespace {

constexpr double kHttpTimeout = 30;
// In seconds, and compared with ">", so 1800 seconds away is the first absence that restarts.
constexpr int kLongestAbsence = 1799;
constexpr float kReadyDelay = 0.5f;

} // namespace

GameApplication::GameApplication() {
    // A write to a line that the peer has closed must fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    m_subscriptions.listen(platform::kReturned, [this] { onReturnFromPlatform(); });
}

GameApplication::~GameApplication() {
    CurrentPlayerInfo::destroy();
    destroyShared<HttpClient>();
    CurrentPlayerInfoMgr::destroy();
}

bool GameApplication::launch() {
    srand48(engine::clock().wallSeconds());
    for (const char* folder : {"./resources", "./resources/fonts", "./resources/views/christmasActivity"})
        files().addSearchPath(folder);
    http().setTimeouts(kHttpTimeout, kHttpTimeout);
    // The first call makes the device's id, which the login should not have to wait for.
    getTerminalInfo();
    director().setFrameInterval(1.f / 60);
    InitDeviceResolutionType();
    // Layout files get their texts through this hook.
    shared<LayoutTexts>().lookUp = [](const std::string& key) { return tr(key); };
    settings().setOnWriteFailure(
        [](const std::filesystem::path& folder) { screens().showTip(tr("setting.not_saved", folder.string())); });
    ResourceLoader::getInstance().loadResource();
    platform::analytics().start(Keys::getInstance().analyticsAppToken(), "production");
    screens().showLogin(true);
    return true;
}

// The time and the flag are set before the events go out, so they already hold when listeners run.
void GameApplication::enterBackground() {
    director().stopAnimation();
    platform::analytics().pause();
    m_backgroundSince = engine::clock().wallSeconds();
    m_inForeground = false;
    events().raise(kEnterBackground);
    events().raise(kEnterBackgroundReady);
    audio().setMusicPaused(true);
    audio().setEffectsPaused(true);
    QB_APP_DCenter_Proxy::instance().setDispatchImmediately(true);
}

void GameApplication::enterForeground() {
    platform::analytics().resume();
    const auto secondsAway = static_cast<int>(engine::clock().wallSeconds() - m_backgroundSince);
    // -1 means that the game has not been in the background yet. The difference is then the whole
    // wall-clock time, which must not count as a long absence. A restart returns before any
    // foreground event is raised.
    if (secondsAway > kLongestAbsence && m_backgroundSince != -1)
        return restartApp();

    director().startAnimation();
    events().raise(kEnterForeground, secondsAway);
    m_timers.once("just for tmp", kReadyDelay, [this, secondsAway] { onForegroundReady(secondsAway); });
    // Sets the flag and reads its old value in one step. A call that finds the game already in the
    // foreground still raises the events and sets the timer, but leaves the sound and the
    // dispatching below alone.
    if (std::exchange(m_inForeground, true))
        return;
    audio().setMusicPaused(false);
    audio().setEffectsPaused(false);
    QB_APP_DCenter_Proxy::instance().setDispatchImmediately(false);
}

// Runs half a second after enterForeground, also when that call found the game already in the
// foreground.
void GameApplication::onForegroundReady(int secondsAway) {
    events().raise(kEnterForegroundReady, secondsAway);
    events().raise(kPayInForeground);
    audio().setEffectsPaused(false);
}

void GameApplication::onReturnFromPlatform() {
    // Goes through a timer even without a delay, rather than raising the event from inside the
    // platform event's handler. Listeners get 0 seconds as the time away.
    m_timers.once("returned", 0, [] { events().raise(kEnterForegroundReady, 0); });
}

std::string GetVer() {
    return fmt::format("V{}.{}.{}", 1, 0, 1);
}
