#pragma once

#include "data/records/JsonInterface.h"

// What the players at a table tell each other through the game server. Each decodes only from an object; a member
// that is missing or of another type keeps the field's value below.

/// A paid face that a player showed at their seat.
struct RelayedFace : JsonInterface {
    std::int32_t userId = 0;
    std::int32_t faceId = 0;

    bool decode(const engine::Json& json) override;
};

/// A friend request that a player's friend took.
struct RelayedFriendship : JsonInterface {
    std::int32_t userId = 0;
    std::int32_t friendId = 0;

    bool decode(const engine::Json& json) override;
};

/// The gift that a player now shows. Its numbers travel as decimal texts.
struct RelayedGiftChange : JsonInterface {
    /// -1 when the message leaves it out.
    std::int32_t pictureId = -1;
    std::string pictureUrl;
    std::int32_t userId = 0;

    bool decode(const engine::Json& json) override;
};
