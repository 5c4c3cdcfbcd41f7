#pragma once

#include "server/sockets/Service.h"

namespace server {

class Table;

/// Hands a client's requests to its table.
class GameServer : public Service {
public:
    static constexpr std::uint16_t kTooFewChips = 105;

    explicit GameServer(World& world);

private:
    Answer serve(Player& player, const QB_Message& request) override;
    void onLineLost(PlayerId id) override;

    std::uint16_t enter(Player& player, Table& table);
    bool serveSeat(Table& table, int seat, const QB_Game_Msg& request);
};

} // namespace server
