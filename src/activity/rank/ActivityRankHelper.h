#pragma once

#include "engine/scene/Node.h"

/// The rank badge of the ranked activities, and the look at the awards that wait at login.
class ActivityRankHelper {
public:
    /// Null for an empty rank.
    static engine::Node* makeRankIcon(const std::string& rank);
    /// Medals for the first three places, the rank's number on a plate for the others.
    static void updateRankIcon(engine::Node* icon, const std::string& rank);
    /// Stores where ranked activities run, and shows the awards that wait, while the player is in the lobby.
    static void queryActRankAwardOnLogin();
};
