#pragma once

#include "data/player/PlayerAwards.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerDevice.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "data/player/PlayerTasks.h"
#include "data/records/SocialRecords.h"
#include "engine/core/Shared.h"

/// All that is known of the logged-in player; each login fills it anew. Logging out destroys it, so keep no reference
/// to it or into it, nor into any of its parts. Main thread only.
///
/// A file that reads one part includes that part's header and reaches it by its own function (`playerProfile()`,
/// `playerAwards()`, …), so that a change to one part recompiles only what uses it. This header is for what makes,
/// clears or destroys the whole.
class CurrentPlayerInfo : public PlayerProfile,
                          public PlayerRoom,
                          public PlayerBelongings,
                          public PlayerAwards,
                          public PlayerNotices,
                          public PlayerTasks,
                          public PlayerDevice {
public:
    static CurrentPlayerInfo& instance() { return engine::shared<CurrentPlayerInfo>(); }
    static void destroy() { engine::destroyShared<CurrentPlayerInfo>(); }

    /// Forgets the profile and the belongings; the token, the flags, the awards and the tasks stay.
    void clearUserAllInfo();

private:
    std::vector<UserFriend> m_friends;
};

inline CurrentPlayerInfo& currentPlayer() {
    return CurrentPlayerInfo::instance();
}
