/*
 * Runs the sessions of connected clients: it decodes their frames, logs players in by token,
 * answers requests under their own sequence numbers and numbers the pushes. A request goes from
 * `received` through the fault hook to `answer`, and from there to `logIn` or to the derived
 * class's `serve`. Messages leave through `send`, which queues them in an outbox while the line is
 * slowed. `m_lines` ties each line to its player, and requests are answered only between a line's
 * `opened` and `closed`.
 */
#include "server/sockets/Service.h"

#include "net/protocol/QB_APP_Factory.h"
#include "net/protocol/QB_Client_Parser.h"
#include "net/protocol/SessionMessages.h"
#include "server/World.h"

namespace server {
namespace {

/// The client drops a push whose number is just below the last one it saw, even from an earlier run of the server, and
/// takes one that has the number of its own pending request for the answer. So numbers follow the time, high up.
std::int32_t firstPushNumber() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;
    // A tick is a tenth of a millisecond, so a restart one second later begins 10,000 numbers
    // higher. The remainder starts over about every 30 hours and keeps the result between
    // 16,777,216 and 1,090,519,039, which leaves over a billion numbers before the type overflows.
    const auto ticks = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return static_cast<std::int32_t>((1 << 24) + ticks.count() % (1 << 30));
}

} // namespace

Service::Service(World& world, std::int32_t loginCommand, std::int32_t loginAnswerCommand)
    : m_world(world), m_loginCommand(loginCommand), m_loginAnswerCommand(loginAnswerCommand),
      m_lastPush(firstPushNumber()) {}

void Service::received(const std::shared_ptr<Line>& line, const Frame& frame) {
    // What the client answers are pushes, so an answer serves only as an acknowledgement, and only
    // from a line with a player.
    if (isAnswer(frame.type)) {
        if (const auto found = m_lines.find(line.get()); found != m_lines.end() && found->second != 0)
            onAcknowledged(found->second, frame.sequenceId);
        return;
    }
    const std::shared_ptr<const QB_Message> request = QB_Client_Parser::decode_repsonse(frame);
    if (!request || !request->is_request())
        return line->close();
    // The callback holds the line weakly and looks it up again, so a line that has gone in the
    // meantime is neither kept alive nor answered.
    m_world.faults.pass(Faults::nameOf(request->cmd), {}, [this, request, weak = std::weak_ptr(line)](auto& fault) {
        if (const auto line = weak.lock(); line && m_lines.contains(line.get()))
            answer(*line, *request, fault);
    });
}

void Service::answer(Line& line, const QB_Message& request, const std::optional<Fault>& fault) {
    const FrameType type = answerTypeOf(request.frameType);
    // These three kinds of fault return before the request is looked at, so a login that meets one
    // of them does not take place.
    if (fault && fault->kind == Fault::Kind::Answer)
        return send(line, {request.sequenceId, type, fault->body});
    if (fault && fault->kind == Fault::Kind::Cut)
        return line.close();
    if (fault && fault->kind == Fault::Kind::WrongTypes) {
        const std::int32_t other = request.cmd == QB_CMD_HEARTBEAT ? m_loginAnswerCommand : QB_CMD_HEARTBEAT;
        return send(line, *resultOf(other, 0), type, request.sequenceId);
    }

    const bool isLogin = request.cmd == m_loginCommand;
    Answer answer;
    // The code is raised to at least `kRefused`, so a fault with code 0 is sent as 1 and can't
    // pass for success, while 207 stays 207.
    if (fault)
        answer = resultOf(isLogin ? m_loginAnswerCommand : request.cmd, std::max<int>(fault->code, kRefused));
    else if (request.cmd == QB_CMD_HEARTBEAT)
        answer = resultOf(request.cmd, 0);
    else if (isLogin)
        answer = logIn(line, request);
    else if (Player* player = m_world.players.find(m_lines.at(&line)))
        answer = serve(*player, request);
    else // after a cut, a client's old requests may overtake its login
        answer = resultOf(request.cmd, kRefused);
    // The answer is dereferenced unchecked, so `serve` must not return null.
    send(line, *answer, type, request.sequenceId);
}

Service::Answer Service::logIn(Line& line, const QB_Message& request) {
    // Any earlier login on this line ends first, even if the new token then fails. It also keeps
    // the search below from finding this same line.
    detach(line);
    const auto* login = request.as<QB_UserTokenLogin_Request>();
    Player* player = login ? m_world.players.findByToken(login->token) : nullptr;
    if (!player)
        return resultOf(m_loginAnswerCommand, kRefused);
    if (Line* stale = lineOf(player->id)) {
        // Detached before it is closed, because `closed` comes later and would otherwise report
        // the player as lost after the new login.
        detach(*stale);
        stale->close();
    }
    // Entered before `onLogin`, whose pushes need to find the line. They are written ahead of the
    // login's answer.
    m_lines[&line] = player->id;
    line.loggedIn();
    onLogin(*player);
    return resultOf(m_loginAnswerCommand, 0);
}

Service::Answer Service::resultOf(std::int32_t command, std::uint16_t result) {
    Answer answer = QB_APP_Factory::make_response(command);
    if (!answer)
        answer = std::make_unique<QB_Response>(command);
    // Throws `std::bad_cast` if the factory makes something for this command that is not a
    // `QB_Response`.
    dynamic_cast<QB_Response&>(*answer).result = result;
    return answer;
}

void Service::closed(Line& line) {
    // Has to come before the erase, since `detach` would put the line back into the map.
    detach(line);
    m_lines.erase(&line);
    m_outboxes.erase(&line);
}

void Service::detach(Line& line) {
    // The id is cleared first, so `onLineLost` already sees the player offline and a second
    // `detach` does nothing.
    if (const PlayerId id = std::exchange(m_lines[&line], 0)) {
        line.loggedOut();
        onLineLost(id);
    }
}

Line* Service::lineOf(PlayerId id) const {
    const auto found = std::ranges::find_if(m_lines, [&](const auto& entry) { return entry.second == id; });
    // Lines without a login hold 0, so a search for id 0 would find one of them.
    return id == 0 || found == m_lines.end() ? nullptr : found->first;
}

std::vector<PlayerId> Service::loggedIn() const {
    std::vector<PlayerId> players;
    for (const PlayerId id : m_lines | std::views::values)
        if (id != 0)
            players.push_back(id);
    return players;
}

void Service::push(PlayerId id, const QB_Message& message) {
    if (Line* line = lineOf(id)) {
        send(*line, message, FrameType::Request, ++m_lastPush);
        onPushed(id, m_lastPush);
    }
}

void Service::pushToEveryone(const QB_Message& message) {
    for (const PlayerId id : loggedIn())
        push(id, message);
}

void Service::send(Line& line, const QB_Message& message, FrameType type, std::int32_t sequence) {
    if (const auto frame = message.toFrame(type, sequence))
        send(line, *frame);
}

void Service::send(Line& line, const Frame& frame) {
    const auto outbox = m_outboxes.find(&line);
    // Even without a delay, a frame has to queue behind those still waiting, or it would overtake
    // them.
    if (m_frameDelay <= 0 && outbox == m_outboxes.end())
        return line.send(frame);
    Outbox& waiting =
        outbox == m_outboxes.end() ? m_outboxes.try_emplace(&line, m_world.agenda).first->second : outbox->second;
    const double due = m_world.agenda.now() + m_frameDelay;
    // A shorter delay must not change the order. A frame written at 10 with a delay of 5 is due at
    // 15; one written at 11 with no delay is held until 15 too.
    waiting.frames.emplace_back(waiting.frames.empty() ? due : std::max(due, waiting.frames.back().first), frame);
    // A running timer is already set for the first frame, and later frames are never due before
    // it.
    if (!waiting.delivery.isRunning())
        waiting.delivery.start(waiting.frames.front().first - m_world.agenda.now(),
                               [this, &line] { deliverDue(line); });
}

void Service::deliverDue(Line& line) {
    Outbox& waiting = m_outboxes.at(&line);
    // As the agenda's clock may stop a hair short of the time that it was asked for.
    constexpr double kRoundingSlack = 1e-6;
    const double now = m_world.agenda.now();
    while (!waiting.frames.empty() && waiting.frames.front().first <= now + kRoundingSlack) {
        line.send(waiting.frames.front().second);
        waiting.frames.pop_front();
    }
    if (waiting.frames.empty())
        m_outboxes.erase(&line);
    else
        waiting.delivery.start(waiting.frames.front().first - now, [this, &line] { deliverDue(line); });
}

void Service::logOut(PlayerId id) {
    if (Line* line = lineOf(id))
        detach(*line);
}

void Service::cutLines() {
    // The loop relies on `close` reporting back later: a direct call to `closed` would erase
    // entries while they are being walked.
    for (Line* line : m_lines | std::views::keys)
        line->close();
}

} // namespace server
