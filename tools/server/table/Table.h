#pragma once

#include "net/protocol/TableEvents.h"
#include "server/Agenda.h"
#include "server/rules/Round.h"
#include "server/state/Player.h"
#include "server/state/Room.h"

#include <set>

namespace server {

class World;

/// Four seats and the rounds played at them: who sits down and leaves, when the cards are dealt, who moves when time
/// runs out, and what each seat gets to see.
class Table {
public:
    static constexpr int kSeats = 4;

    struct Seat {
        Seat(Player& player, Agenda& agenda) : player(player), patience(agenda) {}

        bool isPerson() const { return !player.isBot() && !hasQuit; }

        Player& player;
        bool isOnline = true;
        bool isReady = false;
        bool wantsQuickStart = false;
        /// The server plays for this person.
        bool isTrustee = false;
        /// The hand is played out, but its owner is free to sit elsewhere.
        bool hasQuit = false;
        /// Runs while the next deal waits for this seat.
        Agenda::Timer patience;
    };

    Table(World& world, int id, GAME_MODE mode, const Room& room);

    int id() const { return m_id; }
    GAME_MODE mode() const { return m_mode; }
    const Room& room() const { return m_room; }
    const std::map<int, Seat>& seats() const { return m_seats; }
    std::optional<int> seatOf(PlayerId id) const;
    int peopleCount() const;
    bool isPlaying() const { return m_round && !m_round->outcome(); }
    /// A bot gives up its seat to a person, but nobody sits down during a round.
    bool hasRoom() const { return !isPlaying() && peopleCount() < kSeats; }
    /// The running round, or else the last one; null before the first.
    const Round* round() const { return m_round.get(); }
    /// With the chips paid; empty before the first round has ended.
    const Outcome& lastOutcome() const { return m_lastOutcome; }
    int roundsPlayed() const { return m_roundsPlayed; }

    /// Somebody was matched to this table, so a deal that is about to start waits a moment longer.
    void expectNewcomer() { planDeal(); }
    /// Seats the player, or gives them their seat back. False when there is no room.
    bool enter(Player& player);
    void quit(int seat);
    void setOffline(int seat);
    void setReady(int seat);
    void askQuickStart(int seat);
    void setTrustee(int seat, bool on);
    /// False when the rules refuse the move.
    bool play(int seat, const Move& move);

    void sendSnapshot(int seat);
    void send(int seat, const QB_Message& message);
    void sendToAll(const QB_Message& message, std::optional<int> except = std::nullopt);

private:
    // Between rounds
    int sit(Player& player);
    void unseat(int seat);
    void dismiss(int seat);
    void makeRoom();
    void announceReady(int seat, std::int32_t command);
    void planDeal();
    void addBot();

    // In a round
    void deal();
    void startStep(double allowance);
    void planMove();
    void timeOut();
    void finishRound(const Move& lastMove);

    // What the seats are told
    void announceDeal();
    void announceTurn();
    void announceMove(int seat, const Move& move);
    void announceEnd(const Move& lastMove);
    template <class Event>
    void sendWithChoices(Event event, int mover);
    QB_FlushRoom_Request::Player describe(int seat) const;

    World& m_world;
    const int m_id;
    const GAME_MODE m_mode;
    const Room& m_room;
    std::map<int, Seat> m_seats;
    /// Those who lost their seat while their line was down, and so don't know.
    std::set<PlayerId> m_absentees;
    std::unique_ptr<Round> m_round;
    Outcome m_lastOutcome;
    int m_roundsPlayed = 0;
    double m_stepStart = 0;
    /// The next bot to sit down, the deal, or the next move that the server makes.
    Agenda::Timer m_next;
};

} // namespace server
