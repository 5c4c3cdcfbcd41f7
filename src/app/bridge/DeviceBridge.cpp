/*
 * Passes the game's requests on to the platform's `device()` and `analytics()` objects, one free
 * function for each request. Nothing is stored here, and answers that come later, such as a ping
 * time or a chosen picture, arrive through `DeviceCallbacks` instead of a return value.
 */
#include "app/bridge/DeviceBridge.h"

#include "platform/Platform.h"

using namespace platform;

std::string getTerminalInfo() {
    return device().terminalInfo();
}

std::optional<IdProblem> getDeviceIdProblem() {
    return device().idProblem();
}

bool isNetworkReachable() {
    return device().isNetworkReachable();
}

int getNetworkType() {
    return device().networkType();
}

void copyStringToClipboard(const std::string& text) {
    if (!text.empty())
        device().setClipboardText(text);
}

std::string getStringFromClipBoard() {
    return device().clipboardText();
}

void jniStartStatPing(const std::string& host) {
    device().startPing(host);
}

void jniStopStatPing() {
    device().stopPing();
}

// The device takes the text first and the delay second, the reverse of this function's order.
int registePush(int delaySeconds, const std::string& text) {
    return device().scheduleNotification(text, delaySeconds);
}

void cancelPush(int id) {
    device().cancelNotification(id);
}

void checkGoogleMsgRegid() {
    device().registerForPush();
}

void sendSms(const std::string& number, const std::string& text) {
    device().sendSms(number, text);
}

void logEvent(const std::string& name) {
    analytics().logEvent(name);
}

void appflyerSendTrack(const std::string& text) {
    analytics().trackLogin(text);
}

void startAlbumSelection(AlbumPurpose purpose) {
    device().chooseFromAlbum(purpose);
}

// Shares the device call with `openAppStore`, which fills the second argument that is left empty
// here.
void openWebView(const std::string& url) {
    device().openWebPage(url, {});
}

void openAppStore(const std::string& webViewUrl, const std::string& storeUrl) {
    device().openWebPage(webViewUrl, storeUrl);
}

void restartApp() {
    device().restart();
}

// `AudiorecoderEngine` has members of the same names and reaches these functions with a leading
// `::`; without it, each member would call itself.
void startRecord(const std::string& path) {
    device().startRecording(path);
}

void stopRecord() {
    device().stopRecording();
}

void playRecord(const std::string& path) {
    device().playRecording(path);
}
