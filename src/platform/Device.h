#pragma once

#include "engine/core/Events.h"

#include <optional>

namespace platform {

enum class AlbumPurpose { Feedback = 1, HeadPicture = 2 };

/// Why a device has no id of its own, by which a guest's account would be named.
struct IdProblem {
    enum class Kind { Unreadable, Unwritable };

    Kind kind = Kind::Unreadable;
    /// Where the id is kept; empty when there is no data folder.
    std::string folder;
};

/// The services of the machine that the game runs on. This base is a machine that has none. What takes time answers
/// later, on the main thread, through the events below.
class Device {
public:
    virtual ~Device() = default;

    /// "key:value" pairs joined by "&".
    virtual std::string terminalInfo() { return {}; }
    /// Set when the device has no id to give; a guest can't log in then.
    virtual std::optional<IdProblem> idProblem() { return std::nullopt; }
    virtual bool isNetworkReachable() { return true; }
    virtual int networkType() { return 0; }
    virtual void setClipboardText(const std::string& /*text*/) {}
    virtual std::string clipboardText() { return {}; }

    virtual void startPing(const std::string& /*host*/) {}
    virtual void stopPing() {}

    /// Returns the notification's id, or -1.
    virtual int scheduleNotification(const std::string& /*text*/, int /*delaySeconds*/) { return -1; }
    virtual void cancelNotification(int /*id*/) {}
    virtual void registerForPush() {}
    virtual void sendSms(const std::string& /*number*/, const std::string& /*text*/) {}

    virtual void chooseFromAlbum(AlbumPurpose) {}
    /// `storeUrl` is for a machine that has an app store; it may be empty.
    virtual void openWebPage(const std::string& /*url*/, const std::string& /*storeUrl*/) {}
    virtual void restart() {}

    virtual void startRecording(const std::string& /*path*/) {}
    virtual void stopRecording() {}
    virtual void playRecording(const std::string& /*path*/) {}
};

/// A picture from the album, four bytes to a pixel. Empty when it could not be read.
struct AlbumPixels {
    static constexpr int kCancelledWidth = -1;

    int width = 0;
    int height = 0;
    std::string rgba;
};

/// In percent.
inline constexpr engine::Event<int> kBatteryChanged{"platform.batteryChanged"};
inline constexpr engine::Event<AlbumPixels> kAlbumPixelsChosen{"platform.albumPixelsChosen"};
inline constexpr engine::Event<std::string, AlbumPurpose> kAlbumFileChosen{"platform.albumFileChosen"};
inline constexpr engine::Event<int> kSmsSent{"platform.smsSent"};
/// Carries the registration id.
inline constexpr engine::Event<std::string> kPushRegistered{"platform.pushRegistered"};
/// Carries the host, and the milliseconds as a text.
inline constexpr engine::Event<std::string, std::string> kPingMeasured{"platform.pingMeasured"};
/// The album or the invitation has given its result, and the player is back in the game.
inline constexpr engine::Event<> kReturned{"platform.returned"};

} // namespace platform
