#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "roomlist/RoomData.h"

class RoomListView;
struct QB_GetRoomList_Response;
struct SocketResponse;

/// Works behind a room list: it fetches the rooms and their badges, and takes the player to the room that is picked.
class RoomListService : public engine::Ref {
public:
    bool init(GAME_MODE mode);

    GAME_MODE mode() const { return m_mode; }
    RoomListView* getRoomListView() const { return m_view; }
    void setFreshRoomChipsLimit(std::int64_t chips) { m_freshRoomChipsLimit = chips; }

    /// The list has come on screen, or has left it. In between, picks are heard and answers are acted on.
    void start();
    void stop();

private:
    bool isStarted() const { return m_pickListener.isActive(); }
    void requestRoomListData();
    void onRoomList(const SocketResponse& response);
    void takeRooms(const QB_GetRoomList_Response& list);
    void requestRoomActivityData();
    void takeActivities(const RoomListActivities& activities);
    void hideSpinner();
    void onRoomPicked(const RoomPick& pick);
    void goToTable(bool enterFlag, GAME_MODE mode);
    void showBackPlayingRoomTips(GAME_MODE mode);

    GAME_MODE m_mode = GAME_MODE::Classic;
    engine::RefPtr<RoomListView> m_view;
    RoomData m_rooms;
    std::int64_t m_freshRoomChipsLimit = 60000;
    std::int64_t m_pickedBlind = 0;
    bool m_showsSpinner = false;
    engine::Subscription m_pickListener;
    engine::Timers m_timers;
};
