#pragma once

#include "engine/core/Events.h"

#include <span>

inline constexpr engine::Event<> kHallResLoaded{"HALL_RES_LOADED_EVENT"};
inline constexpr engine::Event<> kRoomResLoaded{"ROOM_RES_LOADED_EVENT"};

/// Loads, once at launch, what the lobby and the table need before they can appear. A sheet or an armature that fails
/// is reported and counts as done: the game goes on without it.
class ResourceLoader {
public:
    static ResourceLoader& getInstance() { return engine::shared<ResourceLoader>(); }

    void loadResource();

    bool m_isHallResLoaded = false;
    bool m_isRoomResLoaded = false;

private:
    using Names = std::span<const char* const>;

    void loadSingleResouces();
    void loadAudioThreadAlone();
    void loadTextureThreadAlone();
    /// Calls back when the last of them is in.
    static void loadGroup(Names sheets, Names armatures, std::function<void()> loaded);
    void onHallResLoaded();
    void onRoomResLoaded();

    bool m_started = false;
};
