#pragma once

#include "engine/widgets/Layout.h"
#include "roomlist/RoomData.h"

/// The badge of one activity on a room's entry.
class RoomActView : public engine::Layout {
public:
    bool init(const RoomActivityInfo& activity, engine::Size size);

    const RoomActivityInfo& activity() const { return m_activity; }

private:
    void addIcon();
    void addFlag();

    RoomActivityInfo m_activity;
};
