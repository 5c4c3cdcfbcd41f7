/*
 * Reads and writes the player's choices directly in the engine's settings, keeping no copy, so a
 * getter sees what was last stored. The switches and the guide flag count as on until something is
 * stored.
 */
#include "app/UserDefaultHelper.h"

#include "data/CurrentUser.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr char kNotify[] = "setting_NOTIFY";
constexpr char kEatTips[] = "EAT_GROUP_SWITCH_ON";
constexpr char kLastLoginUserType[] = "last_login_user_type";

// The user's id ends the key, so players on one device keep separate flags. It is built anew on
// each call and so follows a change of user.
std::string christmasGuideKey() {
    return UserDefaultHelper::USERDEFALT_CHRISTMAS_ACTIVITY_GUIDE_FLAG_KEY + std::to_string(currentUserId());
}

} // namespace

bool UserDefaultHelper::getIsNotifyOn() {
    return settings().getBool(kNotify, true);
}

void UserDefaultHelper::setIsNotifyOn(bool on) {
    settings().set(kNotify, on);
}

bool UserDefaultHelper::getIsSwitchEatTipsOn() {
    return settings().getBool(kEatTips, true);
}

void UserDefaultHelper::setIsSwitchEatTipsOn(bool on) {
    settings().set(kEatTips, on);
}

int UserDefaultHelper::getLastLoginUserType() {
    return settings().getInt(kLastLoginUserType);
}

void UserDefaultHelper::setLastLoginUserType(int type) {
    settings().set(kLastLoginUserType, type);
}

bool UserDefaultHelper::getChristmasActGuideFlag() {
    return settings().getBool(christmasGuideKey(), true);
}

void UserDefaultHelper::setChristmasActGuideFlag(bool on) {
    settings().set(christmasGuideKey(), on);
}
