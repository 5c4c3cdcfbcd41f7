#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// The rank badge of the ranked activities, and the look at the awards that wait at login.
class ActivityRankHelper {
public:
    /// The inks of a player's name and of the amount beside it, in the rows and in the award.
    static constexpr engine::Color kNameInk{54, 52, 49};
    static constexpr engine::Color kAmountInk{215, 81, 23};

    /// Null for an empty rank.
    static engine::Node* makeRankIcon(const std::string& rank);
    /// Medals for the first three places, the rank's number on a plate for the others.
    static void updateRankIcon(engine::Node* icon, const std::string& rank);
    /// The default head at the size that ranking rows show heads in.
    static engine::Sprite* makeHead();
    /// Puts the player's picture on the head, 60 points square, once it has come.
    static void loadHead(engine::Sprite* head, int imageId, int userId, const std::string& url);
    /// Stores where ranked activities run, and shows the awards that wait, while the player is in the lobby.
    static void queryActRankAwardOnLogin();
};
