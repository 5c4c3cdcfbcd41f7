#pragma once

#include "engine/widgets/Layout.h"
#include "roomlist/RoomData.h"

class LoopPageView;

/// One room of the list. A tap raises `kRoomPickedEvent`, and no further one until it is enabled again.
class RoomItemView : public engine::Layout {
public:
    bool init(const Room& room, GAME_MODE mode);

    const Room& getData() const { return m_room; }
    void setBtnEnable(bool enabled) { m_canBePicked = enabled; }
    void setOnlineNum(std::int64_t count);
    /// Their badges roll past, one after another.
    void setActivities(std::vector<RoomActivityInfo> activities);
    void restartActivityAction();
    engine::Node* getOnlineCountPanel() { return require("Panel_online_num"); }
    void setBetIcon(engine::Node* icon);

private:
    void setData(const Room& room);
    void onPanelTouch(engine::TouchPhase phase);

    Room m_room;
    GAME_MODE m_mode = GAME_MODE::Classic;
    bool m_canBePicked = true;
    LoopPageView* m_badges = nullptr;
};
