/*
 * Declares the desktop's device and the state it keeps between calls: the last battery level and
 * the errands under way. Owning an errand is what keeps it going, so stopping a ping or cancelling
 * a notification means destroying its entry.
 */
#pragma once

#include "engine/core/Timers.h"
#include "platform/Device.h"
#include "platform/desktop/Errand.h"

#include <list>

namespace platform {

/// A Linux desktop. Push registration, text messages and the recorder are only noted in the call log; push registration
/// answers with a made-up id.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    std::string terminalInfo() override;
    std::optional<IdProblem> idProblem() override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;

    void startPing(const std::string& host) override;
    // Also drops a measurement that is finished but not yet raised.
    void stopPing() override { m_pings.clear(); }

    int scheduleNotification(const std::string& text, int delaySeconds) override;
    // An unknown id changes nothing. A notification already handed to the desktop stays there.
    void cancelNotification(int id) override { m_notifications.erase(id); }
    void registerForPush() override;
    void sendSms(const std::string& number, const std::string& text) override;

    void chooseFromAlbum(AlbumPurpose purpose) override;
    void openWebPage(const std::string& url, const std::string& storeUrl) override;
    void restart() override;

    void startRecording(const std::string& path) override;
    void stopRecording() override;
    void playRecording(const std::string& path) override;

private:
    void readBattery();

    engine::Timers m_timers;
    // Below any real level, so that the first reading counts as a change.
    int m_batteryLevel = -1;
    // A list, as errands can't be moved the way a vector would need.
    std::list<Errand> m_pings;
    std::map<int, Errand> m_notifications;
    int m_lastNotification = 0;
};

} // namespace platform
