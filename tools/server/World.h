#pragma once

#include "server/Agenda.h"
#include "server/Faults.h"
#include "server/Options.h"
#include "server/api/Api.h"
#include "server/sockets/DataCenter.h"
#include "server/sockets/GameServer.h"
#include "server/state/Content.h"
#include "server/state/Players.h"
#include "server/state/Progress.h"
#include "server/state/Room.h"
#include "server/table/Tables.h"

namespace server {

/// The secrets shared with the client.
struct Keys {
    std::string networkPassPhrase;
    std::string handshakeKey;
    std::string signatureWord;

    static void fields(auto& m, auto& io) {
        io("network_pass_phrase", m.networkPassPhrase)("handshake_key", m.handshakeKey);
        io("signature_word", m.signatureWord);
    }
};

/// The reason in a push about chips. The client reloads its store after a purchase.
enum class ChipsReason : std::int8_t { Round = 1, Award, Spent, Purchase = 13 };

/// One player's part in a round that has ended.
struct RoundResult {
    int tableId = 0;
    GAME_MODE mode = GAME_MODE::Classic;
    Room room;
    int rank = 0;
    bool knocked = false;
    /// Won or lost.
    std::int64_t chips = 0;
};

/// Everything that the server knows and does, without its transport. Only the server's thread touches it.
class World {
public:
    /// Its name for `pictureUrl`.
    static constexpr char kFanPage[] = "fans.html";

    /// The ports must be the real ones. Throws when the keys, the content or the state can't be read.
    explicit World(const Options& options);

    std::string apiUrl() const;
    std::string pictureUrl(std::string_view name) const;
    std::string dataCenterAddress() const;
    std::string gameAddress() const;
    const Room* findRoom(std::int64_t blind) const;

    /// Writes the players who may have changed since the last time. False when that fails.
    bool save();

    /// A negative amount takes chips away. False, and no change, when the player has too few.
    bool addChips(Player& player, std::int64_t amount, ChipsReason reason);
    bool addCoins(Player& player, std::int64_t amount);
    void addExperience(Player& player, std::int64_t amount);
    /// Pays, counts and reports the round.
    void bookRound(Player& player, const RoundResult& result);

    const Options options;
    const Keys keys;
    Agenda agenda;
    Random random;
    Faults faults;
    Content content;
    /// By rising blind.
    const std::vector<Room> rooms;
    const Progress progress;
    Players players;
    /// Called for each person, not for bots, after the round has been paid.
    std::vector<std::function<void(Player&, const RoundResult&)>> roundObservers;
    /// Called as each day begins, at midnight, UTC.
    std::vector<std::function<void()>> dayObservers;

    DataCenter dataCenter{*this};
    GameServer gameServer{*this};
    Tables tables{*this};
    Api api{*this};

private:
    /// Adds the content's bots that the state lacks, and brings the kept ones' heads up to date.
    void addBots();
    /// Days since the epoch.
    void awaitDay(std::int64_t day);

    Agenda::Timer m_nextDay{agenda};
};

} // namespace server
