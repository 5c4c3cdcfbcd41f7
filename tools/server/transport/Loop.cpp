/*
 * Runs one libevent loop for three listeners, the task agenda and the saving of players. Each pass
 * lets libevent deliver what has arrived and then catches up: it sweeps ended connections, runs
 * due tasks, cuts down unsent data and saves. Waiting ends on traffic, on the next task's time, on
 * the save timer or on an eventfd that another thread writes.
 */
#include "server/transport/Loop.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace server {

// The ports are bound before the world is made, so that a taken one throws early and the world's
// options hold the real numbers.
Loop::Loop(Options options) : m_base(event_base_new()), m_gate(*m_base) {
    Listener api = listenOn(*m_base, options.ports.api);
    Listener dataCenter = listenOn(*m_base, options.ports.dataCenter);
    Listener game = listenOn(*m_base, options.ports.game);
    World& world = m_world.emplace(options);
    m_api.emplace(std::move(api), world.api, world.options, m_gate);
    m_dataCenter.emplace(std::move(dataCenter), world.dataCenter, world.keys.handshakeKey, world.options, m_gate);
    m_game.emplace(std::move(game), world.gameServer, world.keys.handshakeKey, world.options, m_gate);

    m_wakeSignal = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Reading sets the count back to 0; otherwise the descriptor would stay readable and end each
    // later wait at once.
    const auto clearSignal = [](int signal, short, void*) {
        eventfd_t count = 0;
        eventfd_read(signal, &count);
    };
    m_wakeEvent.reset(event_new(m_base.get(), m_wakeSignal, EV_READ, clearSignal, nullptr));
    // Its firing ends a pass of the loop, and the pass then saves.
    m_saveTimer.reset(evtimer_new(
        m_base.get(), [](int, short, void*) {}, nullptr));
}

Loop::~Loop() {
    saveAtTheEnd();
    m_wakeEvent.reset();
    close(m_wakeSignal);
}

bool Loop::saveAtTheEnd() {
    // The first result is kept, so the destructor doesn't write again after an explicit call.
    if (!m_savedAtTheEnd) {
        m_savedAtTheEnd = m_world->players.saveEveryone();
        if (!*m_savedAtTheEnd)
            fmt::print(stderr,
                       "tamo-server: can't write the state file {}; what changed since it was last written is lost\n",
                       m_world->options.stateFile.string());
    }
    return *m_savedAtTheEnd;
}

void Loop::waitAndServe() {
    const auto delay = m_world->agenda.secondsToNextTask();
    const timeval timeout = timevalOf(delay.value_or(0));
    // The event is pending only here, so that no other pass of the loop can swallow a wake-up.
    event_add(m_wakeEvent.get(), delay ? &timeout : nullptr);
    event_base_loop(m_base.get(), EVLOOP_ONCE);
    event_del(m_wakeEvent.get());
    catchUp();
}

void Loop::serveWithoutWaiting() {
    // The second pass writes out what catching up has sent.
    for (int pass = 0; pass < 2; ++pass) {
        event_base_loop(m_base.get(), EVLOOP_NONBLOCK);
        catchUp();
    }
}

// The count stays in the eventfd until it is read, so a wake that comes before the wait still ends
// it, and several before one read act as one.
void Loop::wake() {
    eventfd_write(m_wakeSignal, 1);
}

void Loop::catchUp() {
    m_api->sweep();
    m_dataCenter->sweep();
    m_game->sweep();
    // Tasks run before the backlogs are measured, since what they send counts too.
    m_world->agenda.runDue();
    limitBacklogs();
    saveWhenDue();
    // A registration may have written the file too.
    reportSaving(!m_world->players.lastWriteFailed());
}

void Loop::limitBacklogs() {
    std::vector<SocketPort::Backlog> backlogs;
    m_dataCenter->collectBacklogs(backlogs);
    m_game->collectBacklogs(backlogs);
    std::size_t total = 0;
    for (const SocketPort::Backlog& backlog : backlogs)
        total += backlog.bytes;
    if (total <= m_world->options.mostUnsentBytes)
        return;
    std::ranges::sort(backlogs, std::ranges::greater(), &SocketPort::Backlog::bytes);
    int dropped = 0;
    // With a limit of 100 and backlogs of 70, 50 and 20, the total of 140 falls to 70 after the
    // first, and the others stay.
    for (const SocketPort::Backlog& backlog : backlogs) {
        if (total <= m_world->options.mostUnsentBytes)
            break;
        backlog.line->close();
        total -= backlog.bytes;
        ++dropped;
    }
    fmt::print(stderr, "tamo-server: the lines hold too much that they don't read; dropped the {} that held most\n",
               dropped);
}

void Loop::saveWhenDue() {
    if (!m_world->players.hasWork() || evtimer_pending(m_saveTimer.get(), nullptr))
        return;
    const auto now = std::chrono::steady_clock::now();
    // If the last save was 0.3 seconds ago, the timer is set for 0.7, and the pass that it ends
    // comes back here.
    if (const auto wait = m_lastSave + kSaveInterval - now; wait > wait.zero())
        return saveIn(wait);
    m_lastSave = now;
    m_world->save();
    // What a failed write left out is tried again a second later, whether anything else happens or not.
    if (m_world->players.hasWork())
        saveIn(kSaveInterval);
}

void Loop::saveIn(std::chrono::steady_clock::duration wait) {
    const timeval delay = timevalOf(std::chrono::duration<double>(wait).count());
    evtimer_add(m_saveTimer.get(), &delay);
}

void Loop::reportSaving(bool saved) {
    // Only a change is told: the state starts as saved, so a first good write says nothing, and
    // failures in a row give one line.
    if (std::exchange(m_saving, saved) == saved)
        return;
    if (saved)
        fmt::print(stderr, "tamo-server: the state file {} is written again\n", m_world->options.stateFile.string());
    else
        fmt::print(stderr, "tamo-server: can't write the state file {}\n", m_world->options.stateFile.string());
}

} // namespace server
