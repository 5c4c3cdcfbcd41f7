#pragma once

#include "hall/share/ShareRecords.h"

class CommonPopupDlgBase;

/// Invitations and posts on the social network.
class ShareHelper {
public:
    /// The popup is on screen when this returns.
    static CommonPopupDlgBase* createInviteDialog();
    /// The result shows once the player is back in the game.
    static void inviteFriends();

    /// Asks a guest first, and shares at once for a player who came through the network.
    static void createShareDialog(const ShareCommonParam& share, int loginType);
    /// Logs in first, if need be.
    static void makeFbShareDialog(const ShareCommonParam& share);
    /// Shares the player's invitation id.
    static void createInvitionShare();
    /// Shares a screen capture for an award. Does nothing unless the network is logged in.
    static void imageShare(const std::string& path);
};

/// Counts a share in the server's statistics, if the server wants that.
void reportFeed();
