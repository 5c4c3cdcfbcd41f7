/*
 * Keeps one line to a server at a time, with a queue of requests to send, a record of those
 * awaiting an answer, and a queue of received frames. The line reports through the `onLine`
 * methods, which only change state and store frames; a tick of `update` then delivers frames,
 * brings back dropped lines and sends. Ticks come from the handler thread, or from `step` when the
 * clock is stepped. `m_mutex` guards the state and `m_callbackMutex` spans the owner's callbacks;
 * where both are needed, `m_callbackMutex` is taken first, or two threads could block each other.
 */
#include "net/socket/SocketClient.h"

#include "engine/core/Clock.h"
#include "net/protocol/SessionMessages.h"

#include <pthread.h>

#include <ranges>

namespace {

constexpr std::chrono::microseconds kTick{16'666};
// With this many requests outstanding, a tick looks for a time-out instead of sending from the
// queue.
constexpr std::size_t kWindow = 3;
// Counted from the latest sending, so a request sent again on a new line gets the full time again.
constexpr double kRequestSeconds = 30;
constexpr std::int32_t kSessionEventId = -1;
// Bounds the record of a peer that never answers one-way frames.
constexpr std::size_t kMostUnansweredIds = 256;

} // namespace

SocketClient::SocketClient(std::string tag, Callbacks callbacks)
    : m_tag(std::move(tag)), m_callbacks(std::move(callbacks)),
      m_heartBeater({.sendHeartbeat = m_callbacks.sendHeartbeat, .reconnect = [this] { closeAndConnect(); }}) {
    engine::clock(); // made first, so that it outlives the threads
}

// `m_ending` is set before the wake, or the thread could begin another rest first. Retired lines
// may still report, which takes `m_mutex`, so they are cleared while it exists.
SocketClient::~SocketClient() {
    shutdown();
    m_ending = true;
    m_handlerLoop.wake();
    if (m_handlerThread.joinable())
        m_handlerThread.join();
    m_retiredLines.clear();
}

void SocketClient::connect(SocketAddress address, std::string handshakeKey) {
    std::lock_guard lock(m_mutex);
    m_address = std::move(address);
    m_handshakeKey = std::move(handshakeKey);
    // With no delay, the first break after a connect is followed by a new line on the next tick.
    m_reconnectDelay = 0;
    startLine(QB_CMD_SESSION_OPEN);
    if (!m_handlerThread.joinable())
        m_handlerThread = std::thread([this] { runHandlerThread(); });
    m_handlerLoop.wake();
}

// Acts only when disconnected, so a call during an attempt does not throw that attempt away.
void SocketClient::reconnect() {
    std::lock_guard lock(m_mutex);
    if (m_state == State::Disconnected)
        startLine(QB_CMD_SESSION_REOPEN);
}

void SocketClient::closeAndConnect() {
    std::lock_guard lock(m_mutex);
    dropLine();
}

// Unanswered requests go back to the queue and no retry is set, so the client stays disconnected
// until `reconnect` or `connect`, and the requests then go out on the new line.
void SocketClient::close() {
    std::lock_guard lock(m_mutex);
    m_lineDropped = false;
    enqueueUnacedMessage();
    retireLine(State::Disconnected);
}

// Taking the callback mutex waits for a callback in progress, so none is still running for the old
// session once this returns.
void SocketClient::shutdown() {
    std::lock_guard callbackLock(m_callbackMutex);
    std::lock_guard lock(m_mutex);
    retireLine(State::ShutDown);
    m_lineDropped = false;
    m_sendQueue.clear();
    m_received.clear();
    m_receivedBytes = 0;
    m_outstanding.clear();
}

void SocketClient::sendMessage(SocketRequest request) {
    std::lock_guard lock(m_mutex);
    m_sendQueue.push_back(std::move(request));
}

bool SocketClient::sendImmediatly(SocketRequest request) {
    std::lock_guard lock(m_mutex);
    return send(request);
}

SocketClient::State SocketClient::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

void SocketClient::step() {
    std::unique_lock lock(m_mutex);
    // The copy keeps the line alive while it catches up without the lock, which the line's reports
    // need.
    const auto line = m_line;
    lock.unlock();
    if (line)
        line->catchUp();
    update();
}

bool SocketClient::hasWork() const {
    std::lock_guard lock(m_mutex);
    const bool canSend = m_state == State::Connected && !m_sendQueue.empty() && m_outstanding.size() < kWindow;
    return canSend || m_lineDropped || !m_received.empty() || reconnectIsDue();
}

bool SocketClient::isAwaitingServer() const {
    std::lock_guard lock(m_mutex);
    return (m_line && m_line->isOpening()) || !m_unansweredIds.empty();
}

void SocketClient::runHandlerThread() {
    using namespace std::chrono;
    constexpr double kRestSeconds = 1;
    pthread_setname_np(pthread_self(), m_tag.c_str());
    auto nextTick = steady_clock::now();
    while (!m_ending) {
        const auto now = steady_clock::now();
        if (engine::clock().isStepped() || state() == State::ShutDown) {
            // Nothing is due here, so the thread rests; `connect` and the destructor wake it
            // early.
            m_handlerLoop.wait(-1, 0, kRestSeconds);
        } else if (now < nextTick) {
            m_handlerLoop.wait(-1, 0, duration<double>(nextTick - now).count());
        } else {
            update();
            // A tick up to one period late keeps the rhythm: 5 ms late, the next is due 16.7 ms
            // after the planned time. One that is 40 ms late starts afresh from now, so missed
            // ticks are not made up in a burst.
            nextTick = (now - nextTick < kTick ? nextTick : now) + kTick;
        }
    }
}

// Delivers at most one received frame and one time-out a tick. `m_mutex` is free again during the
// callbacks, which may therefore send or drop the line.
void SocketClient::update() {
    std::lock_guard callbackLock(m_callbackMutex);
    if (const auto response = handleRepsonses())
        m_callbacks.onFrame(*response);
    if (const auto timedOut = handleRequests())
        m_callbacks.onFrame(*timedOut);
}

std::optional<SocketResponse> SocketClient::handleRepsonses() {
    std::lock_guard lock(m_mutex);
    if (m_received.empty())
        return std::nullopt;
    SocketResponse response{.frame = std::move(m_received.front())};
    m_received.pop_front();
    m_receivedBytes -= response.frame.body.size();
    // The server numbers its pushes by itself, so only an answer can complete a request.
    response.hasRequest = isAnswer(response.frame.type) && m_outstanding.erase(response.frame.sequenceId) > 0;
    return response;
}

// The order matters: requests of a dropped line return to the queue before a new line can start,
// and nothing is sent until that line has opened.
std::optional<SocketResponse> SocketClient::handleRequests() {
    std::lock_guard lock(m_mutex);
    if (std::exchange(m_lineDropped, false))
        enqueueUnacedMessage();
    if (reconnectIsDue())
        startLine(QB_CMD_SESSION_REOPEN);
    if (m_state != State::Connected)
        return std::nullopt;
    if (m_outstanding.size() >= kWindow)
        return takeTimedOut();
    sendQueued();
    return std::nullopt;
}

void SocketClient::sendQueued() {
    // A request leaves the queue only after it was sent, so one that fails stays in front for the
    // next line.
    while (!m_sendQueue.empty() && send(m_sendQueue.front()))
        m_sendQueue.pop_front();
}

bool SocketClient::send(SocketRequest& request) {
    const std::int32_t id = request.frame.sequenceId;
    const bool tracked = request.kind == SocketRequest::Kind::AwaitsAnswer;
    // A tracked request whose id is still outstanding has to wait, as one answer could not
    // complete two entries.
    if (m_state != State::Connected || (tracked && m_outstanding.contains(id)))
        return false;
    if (!m_line->write(request.frame.bytes())) {
        dropLine();
        return false;
    }
    m_heartBeater.notifySent();
    if (isRequest(request.frame.type) && m_unansweredIds.size() < kMostUnansweredIds)
        m_unansweredIds.insert(id);
    request.sentAt = engine::clock().now();
    if (tracked)
        m_outstanding.emplace(id, std::move(request));
    return true;
}

// Takes one overdue request a call; others follow on later ticks. The made-up response carries
// only the id, by which the owner finds the call.
std::optional<SocketResponse> SocketClient::takeTimedOut() {
    const double now = engine::clock().now();
    const auto overdue = std::ranges::find_if(
        m_outstanding, [now](const auto& entry) { return now - entry.second.sentAt > kRequestSeconds; });
    if (overdue == m_outstanding.end())
        return std::nullopt;
    const std::int32_t id = overdue->first;
    m_outstanding.erase(overdue);
    m_unansweredIds.erase(id);
    return SocketResponse{.code = SocketResponse::kTimedOut, .hasRequest = true, .frame = {.sequenceId = id}};
}

void SocketClient::enqueueUnacedMessage() {
    // Walking backwards while pushing to the front keeps the order: outstanding 4, 5, 6 before a
    // queued 7 gives 4, 5, 6, 7.
    for (auto& [id, request] : m_outstanding | std::views::reverse)
        m_sendQueue.push_front(std::move(request));
    m_outstanding.clear();
}

void SocketClient::startLine(QB_Command openedEvent) {
    retireLine(State::Connecting);
    m_openedEvent = openedEvent;
    m_line = std::make_shared<SocketLine>(static_cast<Owner&>(*this), m_address, m_handshakeKey);
}

// The common end of any line, whatever state follows. It also cancels a planned reconnect, so
// `dropLine` sets its time only afterwards.
void SocketClient::retireLine(State next) {
    m_state = next;
    m_reconnectAt.reset();
    m_heartBeater.stop();
    m_unansweredIds.clear();
    std::erase_if(m_retiredLines, [](const auto& line) { return line->hasEnded(); });
    if (m_line) {
        m_line->cancel();
        // The line is kept until it has ended, not destroyed here: this call may come from that
        // very line's report, and its thread may still be waiting for `m_mutex`.
        m_retiredLines.push_back(std::exchange(m_line, nullptr));
    }
}

// Only an open line can be dropped, so several reports of one break count once. The requests are
// put back by the next `handleRequests`.
void SocketClient::dropLine() {
    if (m_state != State::Connected)
        return;
    retireLine(State::Disconnected);
    m_lineDropped = true;
    // A server that breaks every line at once would otherwise have a new one each tick.
    const double now = engine::clock().now();
    // Only a line that carried frames and lasted long enough resets the delay. Otherwise the waits
    // run 0, the first delay, then double each time up to the longest.
    if (m_lineCarriedFrames && now - m_lineOpenedAt >= kServingLineSeconds)
        m_reconnectDelay = 0;
    m_reconnectAt = now + m_reconnectDelay;
    m_reconnectDelay = std::clamp(m_reconnectDelay * 2, kFirstReconnectDelay, kLongestReconnectDelay);
}

bool SocketClient::reconnectIsDue() const {
    return m_reconnectAt && engine::clock().now() >= *m_reconnectAt;
}

// Session events share the queue of received frames, so the owner hears of an opening before any
// frame of that line.
void SocketClient::pushSessionEvent(const QB_Message& event) {
    hold(event.toFrame(FrameType::SessionEvent, kSessionEventId).value());
}

void SocketClient::hold(Frame frame) {
    m_receivedBytes += frame.body.size();
    m_received.push_back(std::move(frame));
}

// A retired line may still report while its thread winds down; only the present one is heard.

void SocketClient::onLineOpened(SocketLine& line) {
    std::lock_guard lock(m_mutex);
    if (&line != m_line.get())
        return;
    m_state = State::Connected;
    m_lineOpenedAt = engine::clock().now();
    m_lineCarriedFrames = false;
    pushSessionEvent(QB_Message(m_openedEvent));
    m_heartBeater.start();
}

void SocketClient::onLineFailed(SocketLine& line, int errorNumber) {
    std::lock_guard lock(m_mutex);
    if (&line != m_line.get())
        return;
    // A line that never opened is not retried from here; the owner hears of it and decides when to
    // call `reconnect`.
    retireLine(State::Disconnected);
    QB_SessionCloseRequest event;
    event.errorNumber = errorNumber;
    pushSessionEvent(event);
}

void SocketClient::onLineFrame(SocketLine& line, Frame frame) {
    std::lock_guard lock(m_mutex);
    if (&line != m_line.get())
        return;
    // Only the server's frames are turned away: the client's own session events are few, and the session needs them.
    if (m_received.size() >= kMostHeldFrames || m_receivedBytes + frame.body.size() > kMostHeldBytes) {
        // What a flooding server sent is not worth the wait: its unanswered requests go again on the new line, which
        // brings the session back from its login.
        std::erase_if(m_received, [](const Frame& held) { return held.type != FrameType::SessionEvent; });
        m_receivedBytes = 0;
        for (const Frame& held : m_received)
            m_receivedBytes += held.body.size();
        return dropLine();
    }
    m_heartBeater.notifyReceived();
    m_lineCarriedFrames = true;
    if (isAnswer(frame.type))
        m_unansweredIds.erase(frame.sequenceId);
    hold(std::move(frame));
}

void SocketClient::onLineHeartbeatDue(SocketLine& line) {
    std::lock_guard callbackLock(m_callbackMutex);
    std::unique_lock lock(m_mutex);
    if (&line != m_line.get())
        return;
    // The heartbeat's callbacks send a frame or drop the line, and both take `m_mutex`, so it has
    // to be free by now.
    lock.unlock();
    m_heartBeater._update();
}

void SocketClient::onLineBroken(SocketLine& line) {
    std::lock_guard lock(m_mutex);
    if (&line == m_line.get())
        dropLine();
}
