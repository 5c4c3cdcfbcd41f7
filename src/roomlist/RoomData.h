#pragma once

#include "cards/GameMode.h"
#include "data/records/JsonInterface.h"
#include "engine/core/Events.h"

#include <map>

/// The badge of an activity that runs in a room.
struct RoomActivityInfo : JsonInterface {
    static constexpr char FlagIcon_None[] = "0";
    static constexpr char FlagIcon_New[] = "1";
    static constexpr char FlagIcon_Hot[] = "2";

    std::string icon;
    std::string firstText;
    std::string secondText;
    std::string flag;
    std::int32_t activityId = 0;

    bool decode(const engine::Json& json) override;
    const std::string& getIconImgName() const { return icon; }
};

/// The answer to asking for the room list's pictures and badges: a picture for each tab, and badges for the rooms of
/// some blinds. Both go by their members' names, the tab's number counted from 1 and the blind, as decimal texts.
struct RoomListActivities : JsonInterface {
    std::map<std::string, std::string> tabPictures;
    std::map<std::string, std::vector<RoomActivityInfo>> badgesByBlind;

    bool decode(const engine::Json& json) override;
    /// Empty for a tab that the answer leaves out.
    std::string tabPicture(int tab) const;
    std::vector<RoomActivityInfo> badgesOf(std::int64_t blind) const;
};

struct Room {
    /// 1 to 4.
    int level = 0;
    std::int64_t blind = 0;
    /// Negative when it is not known.
    std::int64_t onlineCount = 0;
    std::int64_t carry = 0;
    std::vector<RoomActivityInfo> activities;
};

/// The rooms of one tab.
struct RoomCatagory {
    int type = 0;
    std::string pictureUrl;
    std::vector<Room> rooms;
};

struct RoomData {
    std::vector<RoomCatagory> categories;
    std::int64_t secondValue = 0;
};

struct RoomPick {
    std::int64_t blind = 0;
    std::int64_t carry = 0;
    GAME_MODE mode = GAME_MODE::Classic;
};

inline constexpr engine::Event<RoomPick> kRoomPickedEvent{"ON_FIELD_BUTTON_CLICKED_EVENT"};
inline constexpr engine::Event<RoomData> kRoomListCompleteEvent{"GET_ROOM_LIST_DATA_COMPLETE"};
inline constexpr engine::Event<> kRoomListFailureEvent{"GET_ROOM_LIST_DATA_FAILURE"};
