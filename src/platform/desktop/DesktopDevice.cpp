/*
 * Carries out device requests with SDL, `notify-send` and Linux's `/proc`, and reports results as
 * events. Pings and notifications may block, so they run as errands on threads of their own and
 * leave a function that raises the event or reports the problem on the main thread. The work and
 * the album callback capture values and not the device, so they can finish after it is gone.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/FileIo.h"
#include "engine/core/Problems.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "platform/desktop/ConnectTime.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/PictureChooser.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace platform {
namespace {

/// The list that `exec` and `spawn` take. It points into the texts.
std::vector<char*> argumentList(std::vector<std::string>& arguments) {
    // The pointers hold only while the given texts live unchanged. The null at the end is how
    // `exec` and `spawn` find the list's end.
    std::vector<char*> list;
    for (std::string& argument : arguments)
        list.push_back(argument.data());
    list.push_back(nullptr);
    return list;
}

/// Hands the text to the desktop's notification service. False when none took it; what the tool says on failing
/// (a bus error on a desktop without the service) is not passed on.
bool showNotification(const std::string& text) {
    // The "--" ends the options, so a text that begins with a dash is still shown as text.
    std::vector<std::string> command{"notify-send", "--app-name=Tamo", "--", "Tamo", text};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The child carries these out in order: output must point to `/dev/null` before the error
    // stream is made a copy of it.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The temporary list lives until the end of this statement, which is long enough, as the spawn
    // has its own copy by then.
    const bool started =
        posix_spawnp(&child, "notify-send", &quiet, nullptr, argumentList(command).data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    // Waiting blocks the thread until the tool ends, but it yields the exit code and leaves no
    // zombie behind.
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The square in the picture's middle, no larger than a head picture needs.
AlbumPixels headPixels(const fs::path& file) {
    constexpr int kLargestSide = 256;
    const auto image = Image::decode(readFile(file).value_or(""));
    if (!image)
        return {};
    // A picture of 1000 by 600 gives a cut of 600, taken 200 from the left, and a side of 256. One
    // of 100 by 300 gives 100 for both, as small pictures are not enlarged.
    const int cut = std::min(image->width(), image->height()), side = std::min(cut, kLargestSide);
    const Image head = image->resized({(image->width() - cut) / 2, (image->height() - cut) / 2, cut, cut}, side, side);
    // Four bytes a pixel, so at most 262144 bytes.
    return {side, side, std::string(head.pixels(), head.pixels() + side * side * 4)};
}

} // namespace

DesktopDevice::DesktopDevice() {
    // Made first, so that it outlives the errands.
    scheduler();
    m_timers.repeat("battery", 1, 60, -1, [this] { readBattery(); });
}

// Raises an event only on a change: readings of 80, 80 and 79 raise two. Where SDL knows no level
// it leaves -1, and the last known level is kept.
void DesktopDevice::readBattery() {
    int level = -1;
    SDL_GetPowerInfo(nullptr, &level);
    if (level >= 0 && std::exchange(m_batteryLevel, level) != level)
        events().raise(kBatteryChanged, level);
}

std::string DesktopDevice::terminalInfo() {
    // The model shows the first four characters of the id. Without an id those fields are left
    // empty.
    return fmt::format("imei:{0}&imei1:{0}&imei2:&model:Guest {0:.4}&version_release:{1}&wifi_mac:&uuid:{0}",
                       deviceId(), SDL_GetPlatform());
}

std::optional<IdProblem> DesktopDevice::idProblem() {
    return deviceIdProblem();
}

void DesktopDevice::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string DesktopDevice::clipboardText() {
    // SDL hands over memory that must be released with `SDL_free`; the returned string is a copy
    // made before that.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::startPing(const std::string& host) {
    // Finished errands are cleared away here, on the next ping, as nothing else removes them one
    // by one.
    std::erase_if(m_pings, std::mem_fn(&Errand::isDone));
    m_pings.emplace_back(0, [host] {
        // Rounded to whole milliseconds, 23.6 becoming "24"; a host that can't be reached gives
        // "-1".
        const std::string result = fmt::format("{:.0f}", measureConnectTime(host).value_or(-1));
        return [host, result] { events().raise(kPingMeasured, host, result); };
    });
}

int DesktopDevice::scheduleNotification(const std::string& text, int delaySeconds) {
    std::erase_if(m_notifications, [](const auto& entry) { return entry.second.isDone(); });
    // Built inside the map, because an errand can't be copied or moved. The id is captured
    // nowhere, as the work needs only the text.
    m_notifications.try_emplace(++m_lastNotification, delaySeconds, [text]() -> Errand::Result {
        if (showNotification(text))
            return {};
        // Printed once however often it fails.
        return [] { reportProblem("can't show desktop notifications: no notification service took one"); };
    });
    return m_lastNotification;
}

void DesktopDevice::chooseFromAlbum(AlbumPurpose purpose) {
    // `kReturned` follows the choice, and on a cancel too. A cancelled head picture still raises
    // its own event, marked by the width; a cancelled file raises `kReturned` alone.
    choosePicture(pictureFolder(), [purpose](const std::optional<fs::path>& file) {
        if (purpose == AlbumPurpose::HeadPicture)
            events().raise(kAlbumPixelsChosen, file ? headPixels(*file) : AlbumPixels{AlbumPixels::kCancelledWidth});
        else if (file)
            events().raise(kAlbumFileChosen, file->string(), purpose);
        events().raise(kReturned);
    });
}

void DesktopDevice::openWebPage(const std::string& url, const std::string&) {
    if (!isWebAddress(url))
        reportProblem("refused to open an address that is not http or https");
    else if (SDL_OpenURL(url.c_str()) != 0)
        reportProblem("can't open a web browser");
}

void DesktopDevice::restart() {
    // `/proc/self/cmdline` separates the arguments by zero bytes, so they are passed on exactly,
    // spaces included.
    std::vector<std::string> arguments;
    std::ifstream commandLine("/proc/self/cmdline");
    for (std::string argument; std::getline(commandLine, argument, '\0');)
        arguments.push_back(argument);
    // The new process must not inherit the connections and the window.
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
    // The link names the running program whatever the first argument or the working folder is.
    // `execv` returns only on failure, so the lines after it are the way out then. Descriptors
    // were marked to close on `exec` rather than closed, so they still work in that case.
    std::error_code ignored;
    execv(fs::read_symlink("/proc/self/exe", ignored).c_str(), argumentList(arguments).data());
    reportProblem("can't restart; please start the game again");
    director().end();
}

void DesktopDevice::registerForPush() {
    // The id is as good as a token, so it stays out of the log.
    recordCall("push registration, a stand-in: a made-up id that no push service knows");
    // Without a device id there is nothing to register, and no event comes.
    if (std::string id = pushRegistrationId(); !id.empty())
        m_timers.once("push registration", 0, [id = std::move(id)] { events().raise(kPushRegistered, id); });
}

void DesktopDevice::sendSms(const std::string&, const std::string&) {
    // Neither the number nor the text goes into the log.
    recordCall("text message");
}

void DesktopDevice::startRecording(const std::string& path) {
    recordCall("start recording " + path);
}

void DesktopDevice::stopRecording() {
    recordCall("stop recording");
}

void DesktopDevice::playRecording(const std::string& path) {
    recordCall("play recording " + path);
}

} // namespace platform
