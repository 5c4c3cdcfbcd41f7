#pragma once

#include "engine/core/Events.h"

class QuitDlg;

/// Raised when a session has ended and the player's state is gone. The screen being left still hears it.
inline constexpr engine::Event<> kUserLogoutEvent{"USER_LOGOUT"};

/// What several screens do with the session.
class LoginHelper {
public:
    /// Shows the question whether to log out. The caller gives its second button the action.
    static QuitDlg* askWhetherToLogOut();
    static void logout();
    /// Drops the connections, forgets the player and shows the login scene, without telling the server.
    static void returnToLogin(bool autoFlag = false);

    /// Asks whether the player still sits at a table, and runs one of the two. For the second, the player state names
    /// the room.
    static void applyLoginState(std::function<void()> notPlaying, std::function<void()> stillPlaying);
};
