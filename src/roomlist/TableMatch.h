#pragma once

#include "cards/GameMode.h"
#include "engine/core/Ref.h"
#include "net/protocol/LobbyMessages.h"

struct SocketResponse;

namespace engine {
class Scene;
}

/// The mode of the last match made from a room list.
GAME_MODE lastGameMode();

/// Pushes a table, and has it join the room that the player state names.
void pushTableOfKnownRoom(GAME_MODE mode);

/// One request to the data center for a seat, on behalf of a table scene that is already waiting. It hands the table
/// its room, or says why there is none and takes the table away again. It does neither once the player has left that
/// table. It lives until its last answer.
class TableMatch : public engine::Ref {
public:
    /// Any room that suits the player.
    static void startQuick(engine::Scene* table, GAME_MODE mode);
    /// The room picked from a room list.
    static void startPicked(engine::Scene* table, GAME_MODE mode, std::int64_t blind);
    /// The classic room of a blind that some other screen has named.
    static void startSpecified(engine::Scene* table, std::int64_t blind);

    struct Rules {
        bool resendsOnce = false;
        /// Otherwise no answer is a network error, and final.
        bool silenceIsRefusal = false;
        float secondsUntilPop = 2.5f;
        std::optional<GAME_MODE> modeToRemember;
    };

    TableMatch(engine::Scene* table, const QB_Message& request, const Rules& rules);

private:
    void send();
    void onAnswer(const SocketResponse& response);
    void giveUp(const std::string& tipKey);

    engine::WeakPtr<engine::Scene> m_table;
    std::unique_ptr<QB_Message> m_request;
    Rules m_rules;
    bool m_resent = false;
};
