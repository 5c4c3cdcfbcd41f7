#include "game/extras/ChatHelper.h"

#include "data/CurrentPlayerInfo.h"

void ChatHelper::disablePlayerChatShow(std::int32_t userId) {
    if (userId != currentPlayer().get_user_id())
        m_muted.insert(userId);
}
