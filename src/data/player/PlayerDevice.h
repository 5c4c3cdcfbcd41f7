#pragma once

#include <string>
#include <string_view>

/// What the device tells of itself, read once for the logged-in player. A part of `CurrentPlayerInfo`, which holds
/// the rest.
class PlayerDevice {
public:
    /// "key:value" pairs joined by "&".
    const std::string& getDeviceInfo();
    std::string getDeviceInfoByKey(std::string_view key);
    std::string getIMEI() { return getDeviceInfoByKey("imei:"); }
    std::string getIMEI1() { return getDeviceInfoByKey("imei1:"); }
    std::string getIMEI2() { return getDeviceInfoByKey("imei2:"); }
    std::string getMODELNAME() { return getDeviceInfoByKey("model:"); }
    std::string getVersionRelease() { return getDeviceInfoByKey("version_release:"); }
    std::string getWifiMac() { return getDeviceInfoByKey("wifi_mac:"); }
    std::string getUUID() { return getDeviceInfoByKey("uuid:"); }

protected:
    PlayerDevice() = default;

private:
    std::string m_deviceInfo;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerDevice& playerDevice();
