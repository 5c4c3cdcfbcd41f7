#pragma once

#include "data/records/GiftData.h"
#include "data/records/PropData.h"

#include <vector>

/// The logged-in player's gifts and props, with the counts of the interact and bear-face cards. A part of
/// `CurrentPlayerInfo`, which holds the rest.
class PlayerBelongings {
public:
    const std::vector<GiftData>& get_user_gifts() const { return m_gifts; }
    void set_user_gifts(std::vector<GiftData> value) { m_gifts = std::move(value); }
    const std::vector<PropData>& get_user_props() const { return m_props; }
    /// Also takes over the counts of the interact and bear-face cards that the list holds.
    void set_user_props(std::vector<PropData> props);
    std::int32_t get_user_interact_count() const { return m_interactCount; }
    void set_user_interact_count(std::int32_t value) { m_interactCount = value; }
    std::int32_t get_user_bearface_count() const { return m_bearFaceCount; }
    void set_user_bearface_count(std::int32_t value) { m_bearFaceCount = value; }

protected:
    PlayerBelongings() = default;

    std::vector<GiftData> m_gifts;
    std::vector<PropData> m_props;
    std::int32_t m_interactCount = 0;
    std::int32_t m_bearFaceCount = 0;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerBelongings& playerBelongings();
