#pragma once

#include "net/protocol/QB_Message.h"
#include "server/Agenda.h"
#include "server/Faults.h"
#include "server/state/Player.h"

#include <deque>

namespace server {

class World;

/// A client's connection after its handshake.
class Line {
public:
    virtual ~Line() = default;

    virtual void send(const Frame& frame) = 0;
    /// The service hears of it later, through `closed`.
    virtual void close() = 0;
    /// A player has logged in on it: until then, a line has only a short time after its hello.
    virtual void loggedIn() = 0;
    /// The player's login has ended, but the line stays open: it has as short a time again to log in.
    virtual void loggedOut() = 0;
};

/// What the data center and the game server share: the token login, heartbeats, an answer to every request, and pushes.
class Service {
public:
    /// The result in the answer to a request that is not served, when no more exact one applies.
    static constexpr std::uint16_t kRefused = 1;

    virtual ~Service() = default;

    void opened(Line& line) { m_lines[&line] = 0; }
    void received(const std::shared_ptr<Line>& line, const Frame& frame);
    void closed(Line& line);

    bool isOnline(PlayerId id) const { return lineOf(id) != nullptr; }
    /// Lost when the player has no line here.
    void push(PlayerId id, const QB_Message& message);
    /// To each player who has a line here.
    void pushToEveryone(const QB_Message& message);
    /// The player's line stays open, but has to log in again.
    void logOut(PlayerId id);
    /// Closes every line, as a failing network would.
    void cutLines();
    /// Whether frames wait for their delay.
    bool isHoldingBack() const { return !m_outboxes.empty(); }

protected:
    using Answer = std::unique_ptr<QB_Message>;

    Service(World& world, std::int32_t loginCommand, std::int32_t loginAnswerCommand);

    virtual Answer serve(Player& player, const QB_Message& request) = 0;
    virtual void onLogin(Player&) {}
    virtual void onLineLost(PlayerId) {}
    /// A push to the player has gone out under this number, or the client has acknowledged one.
    virtual void onPushed(PlayerId, std::int32_t /*sequence*/) {}
    virtual void onAcknowledged(PlayerId, std::int32_t /*sequence*/) {}

    /// From now on, whatever the service writes reaches each line this many seconds later, as over a poor network, but
    /// always in the order written.
    void delayFrames(double seconds) { m_frameDelay = seconds; }
    double frameDelay() const { return m_frameDelay; }
    /// Those who have a line here.
    std::vector<PlayerId> loggedIn() const;

    /// An answer of the command's own class that holds just the result.
    static Answer resultOf(std::int32_t command, std::uint16_t result);

    World& m_world;

private:
    /// What waits to be written to one line.
    struct Outbox {
        explicit Outbox(Agenda& agenda) : delivery(agenda) {}

        /// By the time each is due.
        std::deque<std::pair<double, Frame>> frames;
        Agenda::Timer delivery;
    };

    Line* lineOf(PlayerId id) const;
    void send(Line& line, const QB_Message& message, FrameType type, std::int32_t sequence);
    void send(Line& line, const Frame& frame);
    void deliverDue(Line& line);
    void answer(Line& line, const QB_Message& request, const std::optional<Fault>& fault);
    Answer logIn(Line& line, const QB_Message& request);
    void detach(Line& line);

    const std::int32_t m_loginCommand;
    const std::int32_t m_loginAnswerCommand;
    /// Who is logged in on each; 0 for nobody.
    std::map<Line*, PlayerId> m_lines;
    std::int32_t m_lastPush;
    double m_frameDelay = 0;
    std::map<Line*, Outbox> m_outboxes;
};

} // namespace server
