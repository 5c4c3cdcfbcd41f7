/*
 * Connects the main thread, which sends requests and runs handlers, with the client's threads,
 * which deliver frames. An outgoing message is framed, given a sequence id and passed to the
 * client; a callback waits in `m_calls` under that id. An incoming frame either completes such a
 * call or is decoded, filtered and sent to the handler of its command, through the queue or as a
 * posted task. `m_mutex` guards the session, the queue and the calls, and it is released before
 * handlers, callbacks or the client are called, since these may come back for it or hold locks of
 * their own.
 */
#include "net/socket/QB_APP_Game_Proxy.h"

#include "app/Keys.h"
#include "engine/core/Problems.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace {

constexpr const char* kUpdateTimer = "update";
// An id further back than this starts a new numbering.
constexpr int kRepeatDistance = 10;

using MessageEvent = Event<QB_Message>;

bool isSessionCommand(std::int32_t cmd) {
    return cmd == QB_CMD_SESSION_OPEN || cmd == QB_CMD_SESSION_CLOSE || cmd == QB_CMD_SESSION_FAIL ||
           cmd == QB_CMD_SESSION_REOPEN;
}

} // namespace

QB_APP_Game_Proxy::QB_APP_Game_Proxy(std::string tag)
    : m_client(std::move(tag), {.onFrame = [this](const SocketResponse& response) { on_notify_callback(response); },
                                .sendHeartbeat = [this] { send_heartbeat(); }}) {
    scheduler(); // made first, so that it outlives the threads
}

// `m_client` is declared last and so destroyed first: its threads have ended before the queue,
// calls and handlers they use are gone.
QB_APP_Game_Proxy::~QB_APP_Game_Proxy() {
    shutdown();
}

// The session has to exist before the client connects, because tasks posted without one are
// dropped. Opening again without a shutdown keeps the session, and with it the calls still
// waiting.
void QB_APP_Game_Proxy::open(std::string host, int port) {
    if (std::lock_guard lock(m_mutex); !m_session)
        m_session = std::make_shared<Session>();
    m_client.connect({std::move(host), port}, Keys::getInstance().handshakeKey());
    m_timers.eachFrame(
        kUpdateTimer, [this](float) { update(); }, [this] { return !hasQueuedMessages(); });
}

// "host:7000" gives "host" and 7000. Without a colon the whole text is the host, and the port
// stays 0, as it does when no number can be read after the colon.
void QB_APP_Game_Proxy::open(std::string_view address) {
    const auto colon = address.find(':');
    int port = 0;
    if (colon != address.npos)
        std::from_chars(address.data() + colon + 1, address.data() + address.size(), port);
    open(std::string(address.substr(0, colon)), port);
}

// The client goes first and outside `m_mutex`: its shutdown waits for a running frame callback,
// which may itself be waiting for `m_mutex`. Once it is down, nothing refills the queue cleared
// below.
void QB_APP_Game_Proxy::shutdown() {
    m_client.shutdown();
    m_parser.reset();
    m_timers.cancel(kUpdateTimer);

    // Released after the lock: a callback may hold the last reference to something that calls back here.
    decltype(m_calls) forgotten;
    std::lock_guard lock(m_mutex);
    m_session.reset();
    m_queue.clear();
    forgotten.swap(m_calls);
}

bool QB_APP_Game_Proxy::send_request(const QB_Message& message) {
    return send_rpc(message, nullptr);
}

// The callback is recorded before the frame is handed over. Otherwise a quick answer could find no
// call under its id and go to the command's handler instead.
bool QB_APP_Game_Proxy::send_rpc(const QB_Message& message, RpcCallback callback) {
    auto frame = m_parser.makeSocketRequest(FrameType::Request, message);
    if (!frame) {
        refuseUnframed(message, std::move(callback));
        return false;
    }
    if (std::lock_guard lock(m_mutex); callback)
        m_calls.emplace(frame->sequenceId, std::move(callback));
    m_client.sendMessage({SocketRequest::Kind::AwaitsAnswer, std::move(*frame)});
    return true;
}

// A notice expects no answer, so a failure is only reported and returned; no refusal is made up
// for a handler.
bool QB_APP_Game_Proxy::send_notify(const QB_Message& message) {
    const auto frame = m_parser.makeSocketRequest(FrameType::Notify, message);
    if (!frame)
        reportProblem(fmt::format("can't frame the notice of command {}", message.cmd));
    else
        m_client.sendMessage({.frame = *frame});
    return frame.has_value();
}

bool QB_APP_Game_Proxy::send_request_immediatly(const QB_Message& message) {
    return sendAtOnce(FrameType::Request, message);
}

void QB_APP_Game_Proxy::send_heartbeat() {
    sendAtOnce(FrameType::Heartbeat, QB_Message(QB_CMD_HEARTBEAT));
}

// True means that the message was framed, not that it was written: the result of `sendImmediatly`
// is not passed on.
bool QB_APP_Game_Proxy::sendAtOnce(FrameType type, const QB_Message& message) {
    std::unique_lock lock(m_sendMutex);
    const auto frame = m_parser.makeSocketRequest(type, message);
    if (frame) {
        m_client.sendImmediatly({.frame = *frame});
        return true;
    }
    lock.unlock();
    refuseUnframed(message, nullptr);
    return false;
}

// Imitates a server's refusal, so callers have one path for failure. With a callback the answer is
// posted to the main thread, with sequence id 0 because the message never got one; without a
// callback it takes the way of a received message.
void QB_APP_Game_Proxy::refuseUnframed(const QB_Message& message, RpcCallback callback) {
    reportProblem(fmt::format("can't frame the request of command {}: it is too long", message.cmd));
    QB_Response refusal(message.cmd);
    refusal.result = kNotFramed;
    refusal.frameType = FrameType::RequestAnswer;
    if (std::lock_guard lock(m_mutex); !m_session)
        return; // nobody waits for an answer between sessions
    if (!callback)
        return disptchMessage(refusal.clone());
    SocketResponse response{.hasRequest = true, .frame = refusal.toFrame(refusal.frameType, 0).value()};
    postToMainThread([callback = std::move(callback), response = std::move(response)] { callback(response); });
}

Subscription QB_APP_Game_Proxy::setHandler(std::int32_t cmd, MessageHandler handler) {
    remove_cmd_handler(cmd);
    return m_handlers.listen(MessageEvent{std::to_string(cmd)}, std::move(handler));
}

void QB_APP_Game_Proxy::remove_cmd_handler(std::int32_t cmd) {
    m_handlers.removeAll(MessageEvent{std::to_string(cmd)});
}

bool QB_APP_Game_Proxy::hasQueuedMessages() const {
    std::lock_guard lock(m_mutex);
    return !m_queue.empty();
}

void QB_APP_Game_Proxy::update() {
    std::unique_lock lock(m_mutex);
    if (m_queue.empty())
        return;
    // The local pointer keeps the message alive even if its handler shuts the proxy down and
    // clears the queue.
    const MessagePtr message = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    handleResponse(*message);
}

void QB_APP_Game_Proxy::handleResponse(const QB_Message& message) {
    m_handlers.raise(MessageEvent{std::to_string(message.cmd)}, message);
}

// Taking the entry out before calling it makes each callback run once at most, and lets it start
// new calls. After a shutdown has forgotten the call, nothing is found and nothing happens.
void QB_APP_Game_Proxy::completeCall(const SocketResponse& response) {
    std::unique_lock lock(m_mutex);
    const auto call = m_calls.extract(response.frame.sequenceId);
    lock.unlock();
    if (call)
        call.mapped()(response);
}

// A call's outcome is looked for first, so time-outs reach their callback without being decoded.
// Other frames are treated by type, and those of a type not named below are dropped.
void QB_APP_Game_Proxy::on_notify_callback(const SocketResponse& response) {
    if (response.hasRequest && awaitsCall(response.frame.sequenceId))
        return postToMainThread([this, response] { completeCall(response); });

    MessagePtr message = QB_Client_Parser::decode_repsonse(response.frame);
    if (!message)
        return;
    const FrameType type = message->frameType;
    // Only the client itself tells of its session: from a server, such a command would log in again or slow the
    // retries.
    if (type != FrameType::SessionEvent && isSessionCommand(message->cmd))
        return;
    if (type == FrameType::Request || type == FrameType::Notify) {
        // Repeats are acknowledged too, since a repeat may mean that the first acknowledgement got
        // lost.
        m_client.sendMessage({.frame = QB_Client_Parser::makeAck(*message)});
        if (!isRepeat(message->sequenceId))
            disptchMessage(std::move(message));
    } else if (type == FrameType::HeartbeatAnswer && message->cmd == QB_CMD_HEARTBEAT) {
        m_client.heartBeater().onResponse();
    } else if (type == FrameType::SessionEvent || isAnswer(type)) {
        disptchMessage(std::move(message));
    }
}

bool QB_APP_Game_Proxy::awaitsCall(std::int32_t sequenceId) const {
    std::lock_guard lock(m_mutex);
    return m_calls.contains(sequenceId);
}

// After id 100, ids 90 to 100 are repeats, while 89 is taken as the start of a new numbering and
// becomes the last id. The difference is taken in 64 bits so that ids far apart cannot overflow.
// No lock is needed: the one caller runs under the client's callback mutex.
bool QB_APP_Game_Proxy::isRepeat(std::int32_t sequenceId) {
    if (m_lastReceivedId && sequenceId <= *m_lastReceivedId &&
        std::int64_t{*m_lastReceivedId} - sequenceId <= kRepeatDistance)
        return true;
    m_lastReceivedId = sequenceId;
    return false;
}

void QB_APP_Game_Proxy::disptchMessage(MessagePtr message) {
    if (dispatchesImmediately())
        return postToMainThread([this, message] { handleResponse(*message); });
    std::unique_lock lock(m_mutex);
    // The client's own events are let in: they are few, and the session needs them.
    if (m_queue.size() >= kMostQueuedMessages && message->frameType != FrameType::SessionEvent) {
        lock.unlock();
        return m_client.closeAndConnect();
    }
    m_queue.push_back(std::move(message));
    lock.unlock();
    scheduler().wake();
}

// The task holds the session weakly and is dropped if that session has ended by the time it runs,
// even when a new one is open. With no session at all, the pointer has expired from the start.
void QB_APP_Game_Proxy::postToMainThread(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    runOnMainThread([session = std::weak_ptr(m_session), task = std::move(task)] {
        if (!session.expired())
            task();
    });
}
