#pragma once

/// The player's settings, by name.
class UserDefaultHelper {
public:
    static constexpr char USERDEFAULT_HELPER_GOOGLE_PAY_ORDER_INFO[] = "USERDEFAULT_HELPER_GOOGLE_PAY_ORDER_INFO";
    static constexpr char USERDEFALT_CHRISTMAS_ACTIVITY_GUIDE_FLAG_KEY[] =
        "USERDEFALT_CHRISTMAS_ACTIVITY_GUIDE_FLAG_KEY";

    static bool getIsNotifyOn();
    static void setIsNotifyOn(bool on);
    static bool getIsSwitchEatTipsOn();
    static void setIsSwitchEatTipsOn(bool on);
    static int getLastLoginUserType();
    static void setLastLoginUserType(int type);
    static void clearLastLoginUserType() { setLastLoginUserType(0); }
    /// Each player has their own.
    static bool getChristmasActGuideFlag();
    static void setChristmasActGuideFlag(bool on);

    // The volume and vibration are the device's to set.
    static float getSettingVolume() { return 100; }
    static void setSettingVolume(float) {}
    static bool getSettingShakeSwitch() { return false; }
    static void setSettingShakeSwitch(bool) {}
};
