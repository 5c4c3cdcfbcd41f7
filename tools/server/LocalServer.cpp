/*
 * Runs the server's loop on its own thread and lets other threads have work done there.
 * `runOnServerThread` queues a visit under the mutex, wakes the loop and blocks until `run` has
 * carried the visit out and fulfilled its promise. It must therefore not be called from the
 * server's thread, which would wait for itself.
 */
#include "server/LocalServer.h"

#include "server/transport/Loop.h"

#include <csignal>

namespace server {
namespace {

/// Writing to a line that the client has closed must be an error, not the end of the process.
void blockBrokenPipeSignal() {
    // The mask belongs to the calling thread, so this has to run on the server's thread and leaves
    // the client's threads as they were.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void writeOrThrow(const std::filesystem::path& file, const JsonText& json) {
    if (!engine::writeFileAtomically(file, json.text() + '\n'))
        throw std::runtime_error("can't write " + file.string());
}

} // namespace

// The loop is built on the caller's thread, so what its constructor throws reaches the caller.
// `m_thread` is declared last, so all that `run` uses exists before it starts.
LocalServer::LocalServer(const Options& options)
    : m_loop(std::make_unique<Loop>(options)), m_thread([this](const std::stop_token& stop) { run(stop); }) {}

LocalServer::~LocalServer() {
    m_thread.request_stop();
    // A stop request alone doesn't end the wait inside the loop. The thread is then joined by its
    // own destructor, which runs before the loop's.
    m_loop->wake();
}

bool LocalServer::stop() {
    m_thread.request_stop();
    m_loop->wake();
    if (m_thread.joinable())
        m_thread.join();
    // Saving comes after the join, when the server's thread can no longer change the world.
    return m_loop->saveAtTheEnd();
}

Ports LocalServer::ports() const {
    return m_loop->world().options.ports;
}

void LocalServer::writeClientConfig(const std::filesystem::path& folder) const {
    const World& world = m_loop->world();
    const auto packaged = world.options.hostFile;
    JsonText host = JsonText::object();
    const Json settings = Json::parse(engine::readFile(packaged).value_or(""));
    if (!settings.isObject())
        throw std::runtime_error("can't read " + packaged.string());
    for (const auto& [key, value] : settings.members()) {
        if (key == "php_host" || key.starts_with("php_domain"))
            host.add(key, world.apiUrl());
        else
            host.add(key, key == "fans_url" ? JsonText(world.pictureUrl(World::kFanPage)) : JsonText(value));
    }
    writeOrThrow(folder / "keys.json", toJson(world.keys));
    writeOrThrow(folder / "host.json", host);
}

void LocalServer::settle() {
    runOnServerThread([](World&) {});
}

void LocalServer::advance(double seconds) {
    runOnServerThread([=](World& world) { world.agenda.advance(seconds); });
}

void LocalServer::runOnServerThread(std::function<void(World&)> task) {
    std::unique_lock lock(m_mutex);
    // The future is taken under the lock, because `run` may move the visit away as soon as the
    // lock is released.
    const auto done = m_visits.emplace_back(std::move(task)).done.get_future();
    lock.unlock();
    m_loop->wake();
    done.wait();
}

void LocalServer::run(const std::stop_token& stop) {
    blockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        m_loop->waitAndServe();
        std::unique_lock lock(m_mutex);
        // The visits are swapped out so that the tasks run without the mutex, and other threads
        // can queue more meanwhile.
        auto visits = std::exchange(m_visits, {});
        lock.unlock();
        for (Visit& visit : visits) {
            m_loop->serveWithoutWaiting();
            visit.task(m_loop->world());
            m_loop->serveWithoutWaiting();
            visit.done.set_value();
        }
    }
}

} // namespace server
