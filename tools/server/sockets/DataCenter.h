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
    /// A win of so many chips in one round is told to everybody online.
    static constexpr std::int64_t kBigPot = 50'000;

    using Notice = USER_COMMON_MSG_NOTIFY_TYPE;

    explicit DataCenter(World& world);

    void notify(PlayerId id, Notice notice, std::int32_t value = 0, std::string content = "");
    /// Scrolls across the screen of everybody online.
    void broadcast(const std::string& text);
    /// Broadcasts the win when the pot was big.
    void announceWin(const Player& winner, std::int64_t chips, const Room& room);

private:
    Answer serve(Player& player, const QB_Message& request) override;
    void onLogin(Player& player) override;

    Answer listRooms(Player& player, std::int32_t command, GAME_MODE mode);
    Answer match(Player& player, std::int32_t command, GAME_MODE mode, const Room* room, int exceptTable = 0);
    const Room* roomToSuit(const Player& player) const;
};

} // namespace server
