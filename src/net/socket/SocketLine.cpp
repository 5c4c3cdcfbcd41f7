/*
 * Runs one connection on its own thread: it connects, answers the server's challenge, reads frames
 * until the line breaks or is cancelled, and closes the socket. The owner hears either of a
 * failure, or of an opening and later a break. Other threads reach in through `write`, `cancel`
 * and the idle check. The mutex guards the unsent bytes, the current wait and changes of the
 * socket, and waking the loop makes the thread look at them again.
 */
#include "net/socket/SocketLine.h"

#include "engine/core/Clock.h"
#include "net/protocol/Handshake.h"
#include "net/socket/SocketHeartBeater.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectAttempts = 2;
constexpr double kConnectSeconds = 3;
constexpr double kPauseAfterFailure = 1;
constexpr double kHandshakeStepSeconds = 5;

double secondsFromNow(double seconds) {
    return engine::clock().now() + seconds;
}

bool mayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> resolve(const SocketAddress& address) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // A bad host or port and a failed lookup both leave this null, which `connectOnce` turns into
    // EHOSTUNREACH.
    if (!address.host.empty() && address.port > 0 && address.port <= UINT16_MAX)
        getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found);
    return {found, freeaddrinfo};
}

} // namespace

// The thread is the last member, so all that `run` uses is initialised before it starts.
SocketLine::SocketLine(Owner& owner, SocketAddress address, std::string handshakeKey)
    : m_owner(owner), m_address(std::move(address)), m_handshakeKey(std::move(handshakeKey)),
      m_thread([this] { run(); }) {}

SocketLine::~SocketLine() {
    cancel();
    m_thread.join();
}

void SocketLine::cancel() {
    m_cancelled = true;
    {
        // The peer learns of it now, before any newer line of the same player can reach it.
        std::lock_guard lock(m_mutex);
        // Only the sending side ends here. The descriptor stays open until the line's own thread
        // closes it, so its number cannot be reused under a call in progress.
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_WR);
    }
    m_loop.wake();
}

void SocketLine::run() {
    int error = connectWithRetry();
    if (error == 0)
        error = register_server();
    if (error == 0) {
        m_owner.onLineOpened(*this);
        m_opening = false;
        receiveFrames();
        m_owner.onLineBroken(*this);
    } else {
        m_owner.onLineFailed(*this, error);
    }
    replaceSocket(-1);
    m_opening = false;
    m_ended = true;
}

int SocketLine::connectWithRetry() {
    // This stays the result when the line is cancelled before the first attempt. If nobody
    // answers, two attempts of 3 seconds, each with a pause of 1 second after it, take 8 seconds
    // besides the name lookups.
    int error = ECANCELED;
    for (int attempt = 0; attempt < kConnectAttempts && !m_cancelled; ++attempt) {
        m_opening = true;
        error = connectOnce();
        if (error == 0)
            break;
        // Taken before the opening flag falls, because a stepped clock may move on from then.
        const double pauseEnd = secondsFromNow(kPauseAfterFailure);
        // The failed socket must go before the pause: poll reports errors and hang-ups even when
        // no events are asked for, which would end the wait at once. It ignores a descriptor of
        // -1.
        replaceSocket(-1);
        m_opening = false;
        waitFor(0, pauseEnd);
    }
    return error;
}

int SocketLine::connectOnce() {
    const auto addresses = resolve(m_address);
    return addresses ? connectTo(*addresses) : EHOSTUNREACH;
}

int SocketLine::connectTo(const addrinfo& address) {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (handle < 0)
        return errno;
    switchOn(handle, SOL_SOCKET, SO_REUSEADDR);
    switchOn(handle, IPPROTO_TCP, TCP_NODELAY);
    // From here the member owns the handle, so the returns below need not close it.
    replaceSocket(handle);

    if (connect(handle, address.ai_addr, address.ai_addrlen) == 0)
        return 0;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return errno;
    if (!waitFor(POLLOUT, secondsFromNow(kConnectSeconds)))
        return ETIMEDOUT;
    // Being writable only shows that the attempt is over; SO_ERROR tells whether it succeeded,
    // with 0, or why it failed.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

int SocketLine::register_server() {
    std::string challenge;
    if (const int error = receiveExactly(handshake::kChallengeSize, challenge))
        return error;
    if (!write(handshake::answerTo(challenge, m_handshakeKey)))
        return EPIPE;
    std::string verdict;
    if (const int error = receiveExactly(1, verdict))
        return error;
    return verdict.front() == handshake::kAccepted ? 0 : EACCES;
}

int SocketLine::receiveExactly(std::size_t count, std::string& bytes) {
    // One deadline covers all the bytes of this step, however many pieces they come in.
    const double deadline = secondsFromNow(kHandshakeStepSeconds);
    bytes.resize(count);
    for (std::size_t have = 0; have < count;) {
        if (!waitFor(POLLIN, deadline))
            return ETIMEDOUT;
        // While bytes are unsent, the wait also ends when there is room to write. The rest of the
        // handshake answer goes out here, and the recv below may then find nothing and go round
        // again.
        if (!flush())
            return EPIPE;
        // Asks for no more than is missing, so that frames sent right behind the verdict stay in
        // the socket for the frame reader.
        const ssize_t received = recv(m_socket, bytes.data() + have, count - have, 0);
        if (received > 0)
            have += received;
        else if (received == 0)
            return ECONNRESET;
        else if (!mayTryAgain())
            return errno;
    }
    return 0;
}

void SocketLine::receiveFrames() {
    double heartbeatDue = secondsFromNow(SocketHeartBeater::kIntervalSeconds);
    while (!m_cancelled) {
        if (waitFor(POLLIN, heartbeatDue) && !(flush() && getResponseData()))
            return;
        // Checked after a successful read as well as after a time-out, so steady traffic cannot
        // hold the heartbeat back.
        if (engine::clock().now() >= heartbeatDue) {
            m_owner.onLineHeartbeatDue(*this);
            heartbeatDue = secondsFromNow(SocketHeartBeater::kIntervalSeconds);
        }
    }
}

bool SocketLine::getResponseData() {
    // What exceeds the buffer stays in the socket and makes the next wait return at once.
    std::array<char, 16384> buffer;
    const ssize_t received = recv(m_socket, buffer.data(), buffer.size(), 0);
    if (received <= 0)
        return received < 0 && mayTryAgain();
    m_reader.append({buffer.data(), static_cast<std::size_t>(received)});
    while (auto frame = m_reader.next())
        m_owner.onLineFrame(*this, std::move(*frame));
    return !m_reader.isCorrupt();
}

bool SocketLine::write(std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    // New bytes go behind those still unsent, which keeps the order. If 10 are waiting and the
    // socket takes 4, the other 6 stay for a later flush.
    m_unsent.append(bytes);
    if (m_unsent.empty())
        return true;
    const ssize_t sent = send(m_socket, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (sent < 0 && !mayTryAgain())
        return false;
    m_unsent.erase(0, std::max<ssize_t>(sent, 0));
    if (!m_unsent.empty() && m_wait)
        m_loop.wake(); // it must now wait for room in the socket as well
    return m_unsent.size() <= kMostUnsentBytes;
}

bool SocketLine::flush() {
    return write({});
}

bool SocketLine::waitFor(short pollEvents, double deadline) {
    std::unique_lock lock(m_mutex);
    while (!m_cancelled) {
        if (isReady(pollEvents))
            return true;
        const double remaining = deadline - engine::clock().now();
        if (remaining <= 0)
            break;
        // Tells other threads that this one is about to sleep, and for what: `write` then knows to
        // wake it, and `isIdle` can judge whether anything is due.
        m_wait = {pollEvents, deadline};
        const short events = awaitedEvents(pollEvents);
        lock.unlock();
        m_loop.wait(m_socket, events, std::max(remaining, 0.001));
        lock.lock();
        m_wait.reset();
    }
    return false;
}

short SocketLine::awaitedEvents(short pollEvents) const {
    return m_unsent.empty() ? pollEvents : pollEvents | POLLOUT;
}

bool SocketLine::isReady(short pollEvents) const {
    pollfd watched{m_socket, awaitedEvents(pollEvents), 0};
    // Errors and hang-ups count as ready too, so that the next recv or send meets them.
    return poll(&watched, 1, 0) > 0;
}

bool SocketLine::isIdle() {
    std::lock_guard lock(m_mutex);
    if (!m_wait)
        return m_ended;
    if (!m_cancelled && engine::clock().now() < m_wait->deadline && !isReady(m_wait->pollEvents))
        return true;
    // The deadline may have passed on a stepped clock while the thread still sleeps in real time,
    // so it needs a push to notice.
    m_loop.wake();
    return false;
}

// A thread inside one of the owner's callbacks counts as busy, so the caller must hold no lock
// that those callbacks take.
void SocketLine::catchUp() {
    while (!isIdle())
        std::this_thread::sleep_for(std::chrono::microseconds(20));
}

void SocketLine::replaceSocket(int socket) {
    std::lock_guard lock(m_mutex);
    if (m_socket >= 0)
        close(m_socket);
    m_socket = socket;
    // Bytes meant for the old connection must not reach the next one.
    m_unsent.clear();
}
