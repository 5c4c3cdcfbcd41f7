#pragma once

#include "engine/core/Shared.h"

#include <cstdint>
#include <set>

/// The players whose chat is muted, until logout.
class ChatHelper {
public:
    static ChatHelper& getInstance() { return engine::shared<ChatHelper>(); }
    static void destroy() { engine::destroyShared<ChatHelper>(); }

    bool isPlayerChatShow(std::int32_t userId) const { return !m_muted.contains(userId); }
    void enablePlayerChatShow(std::int32_t userId) { m_muted.erase(userId); }
    /// Players can't mute themselves.
    void disablePlayerChatShow(std::int32_t userId);

private:
    std::set<std::int32_t> m_muted;
};
