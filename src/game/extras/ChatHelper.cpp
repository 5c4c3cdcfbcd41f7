/*
 * Mutes a player's chat, ignoring the current user's own id.
 */
#include "game/extras/ChatHelper.h"

#include "data/CurrentUser.h"

void ChatHelper::disablePlayerChatShow(std::int32_t userId) {
    if (userId != currentUserId())
        m_muted.insert(userId);
}
