#pragma once

#include "server/World.h"

#include <future>
#include <mutex>
#include <thread>

namespace server {

class Loop;

/// The API, the data center and the game server on loopback, served by a thread of their own until this object dies.
/// It shares no state with a client in the same process.
class LocalServer {
public:
    /// Listens when it returns. Throws, with a plain message, when it can't.
    explicit LocalServer(const Options& options = {});
    ~LocalServer();

    /// For starting another server in this one's place.
    Ports ports() const;
    /// Writes the "keys.json" and, last, the "host.json" that point a client here. Throws when it can't.
    void writeClientConfig(const std::filesystem::path& folder) const;

    /// Runs `task(World&)` on the server's thread and returns its result. All that had reached the server's sockets is
    /// served before, and all that the task sends is written out after. Nothing of the world may be used outside.
    template <class Task>
    auto with(Task task) {
        std::packaged_task<std::decay_t<std::invoke_result_t<Task&, World&>>(World&)> packaged(std::move(task));
        auto result = packaged.get_future();
        runOnServerThread([&](World& world) { packaged(world); });
        return result.get();
    }

    /// Stops serving and writes whatever is left. False when the players' file can't keep it (standard error says so).
    /// Nothing may be asked of the server after.
    bool stop();

    /// Waits until the server has done everything that it can without more time or traffic.
    void settle();
    /// Moves a stepped clock on, and settles.
    void advance(double seconds);

private:
    struct Visit {
        std::function<void(World&)> task;
        std::promise<void> done;
    };

    void runOnServerThread(std::function<void(World&)> task);
    void run(const std::stop_token& stop);

    const std::unique_ptr<Loop> m_loop;
    std::mutex m_mutex;
    std::vector<Visit> m_visits;
    std::jthread m_thread;
};

} // namespace server
