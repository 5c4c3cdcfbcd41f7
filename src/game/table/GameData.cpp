/*
 * Looks up the prices of the current room in the configuration, with the blind as the key.
 */
#include "game/table/GameData.h"

#include "app/ConfigHelpMgr.h"

std::optional<GameData::Prices> GameData::prices() const {
    const ConfigHelpMgr::RoomTable& costs = ConfigHelpMgr::getInstance().get_room_prop_cost();
    const auto found = costs.find(static_cast<int>(m_blind));
    // A row needs both entries, the face price first and the prop price second.
    if (found == costs.end() || found->second.size() < 2)
        return std::nullopt;
    return Prices{static_cast<std::int64_t>(found->second[0]), static_cast<std::int64_t>(found->second[1])};
}
