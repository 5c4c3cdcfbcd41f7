#pragma once

#include "server/sockets/Service.h"

namespace server {

class Table;

/// Hands a client's requests to its table. Over a slowed line it also tells each client how its line is doing.
class GameServer : public Service {
public:
    static constexpr std::uint16_t kTooFewChips = 105;
    /// How often a slowed line is reported.
    static constexpr double kReportSeconds = 3;
    /// The report's unit: so long a push waited for its acknowledgement. Fifteen units, the client's heartbeat
    /// interval, tell it that the line is lost.
    static constexpr int kReportUnitMilliseconds = 200;

    explicit GameServer(World& world);

    /// What the game server writes reaches its clients this many seconds later, and each client hears how long its
    /// line takes to answer. 0 mends the lines, and stops the reports.
    void slowDown(double seconds);

private:
    /// What is measured on one player's line between two reports.
    struct Watch {
        explicit Watch(Agenda& agenda) : nextReport(agenda) {}

        /// When each push that awaits its acknowledgement went out, by its number.
        std::map<std::int32_t, double> unanswered;
        double slowestAnswer = 0;
        Agenda::Timer nextReport;
    };

    Answer serve(Player& player, const QB_Message& request) override;
    void onLogin(Player& player) override;
    void onLineLost(PlayerId id) override;
    void onPushed(PlayerId id, std::int32_t sequence) override;
    void onAcknowledged(PlayerId id, std::int32_t sequence) override;

    std::uint16_t enter(Player& player, Table& table);
    bool serveSeat(Table& table, int seat, const QB_Game_Msg& request);
    void watch(PlayerId id);
    void report(PlayerId id);

    std::map<PlayerId, Watch> m_watches;
};

} // namespace server
