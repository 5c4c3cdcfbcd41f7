#pragma once

#include "cards/GameMode.h"
#include "net/protocol/LobbyMessages.h"
#include "server/sockets/Service.h"
#include "server/state/Room.h"

namespace server {

/// Lists the rooms, matches players to tables, and carries the news about a player to their client.
class DataCenter : public Service {
public:
    static constexpr std::uint16_t kTooFewChips = 202;
    static constexpr std::uint16_t kNoRoom = 207;
    static constexpr std::uint16_t kTooManyChips = 208;

    using Notice = USER_COMMON_MSG_NOTIFY_TYPE;

    explicit DataCenter(World& world);

    void notify(PlayerId id, Notice notice, std::int32_t value = 0, std::string content = "");

private:
    Answer serve(Player& player, const QB_Message& request) override;
    void onLogin(Player& player) override;

    Answer listRooms(Player& player, std::int32_t command, GAME_MODE mode);
    Answer match(Player& player, std::int32_t command, GAME_MODE mode, const Room* room, int exceptTable = 0);
    const Room* roomToSuit(const Player& player) const;
};

} // namespace server
