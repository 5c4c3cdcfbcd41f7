#pragma once

#include "engine/widgets/Layout.h"
#include "roomlist/RoomData.h"

/// The badge of one activity on a room's entry, which opens the activity center on that activity.
class RoomActView : public engine::Layout {
public:
    bool init(const RoomActivityInfo& activity, engine::Size size);

    const RoomActivityInfo& activity() const { return m_activity; }

private:
    void addIcon();
    void addFlag();
    /// On the activity's tab; an activity that the center does not know opens the first.
    static void openActivity(std::int32_t activityId);

    RoomActivityInfo m_activity;
};
