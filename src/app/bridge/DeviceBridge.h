#pragma once

#include "platform/Device.h"

// The game's calls to the device. Main thread only. What the device answers is in `DeviceCallbacks.h`.

/// "key:value" pairs joined by "&".
std::string getTerminalInfo();
/// Why the device has no id for a guest, when it has none.
std::optional<platform::IdProblem> getDeviceIdProblem();
bool isNetworkReachable();
int getNetworkType();
/// An empty text leaves the clipboard as it is.
void copyStringToClipboard(const std::string& text);
std::string getStringFromClipBoard();

void jniStartStatPing(const std::string& host);
void jniStopStatPing();

/// Schedules a local notification. Returns its id, or -1.
int registePush(int delaySeconds, const std::string& text);
void cancelPush(int id);
void checkGoogleMsgRegid();
void sendSms(const std::string& number, const std::string& text);

void logEvent(const std::string& name);
void appflyerSendTrack(const std::string& text);

void startAlbumSelection(platform::AlbumPurpose purpose);
void openWebView(const std::string& url);
void openAppStore(const std::string& webViewUrl, const std::string& storeUrl);
void restartApp();
/// No platform of ours keeps a logo up while the game starts.
inline void onCloseLogoActivity() {}

void startRecord(const std::string& path);
void stopRecord();
void playRecord(const std::string& path);

struct LogEventHelper {
    static void LogEvent(const std::string& name) { logEvent(name); }
};

struct NativePushService {
    int registe(int /*kind*/, int delaySeconds, const std::string& text) const {
        return registePush(delaySeconds, text);
    }
    void cancel(int id) const { cancelPush(id); }
};

struct AudiorecoderEngine {
    static AudiorecoderEngine& getInstance() { return engine::shared<AudiorecoderEngine>(); }

    void startRecord(const std::string& path) const { ::startRecord(path); }
    void stopRecord() const { ::stopRecord(); }
    void playRecord(const std::string& path) const { ::playRecord(path); }
};
