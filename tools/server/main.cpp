/*
 * Runs a local game server as a process. main turns the command line into server options, and
 * serve starts the server, writes a client's configuration if a folder was given, prints the
 * address and sleeps until a stop signal arrives. The exit code then tells whether server.stop()
 * succeeded, and an exception also gives 1.
 */
#include "engine/core/Options.h"
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <csignal>

namespace {

/// Where the packaged client looks for its API.
constexpr std::uint16_t kDefaultPort = 8470;

sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// False when the players' file could not keep what changed last.
bool serve(const server::Options& options, const std::filesystem::path& configFolder) {
    // The signals are blocked before the server exists, since a new thread inherits the mask of
    // the one that starts it; a thread with the signal open could take it before sigwait does.
    const sigset_t stopSignals = blockStopSignals();
    server::LocalServer server(options);
    if (!configFolder.empty())
        server.writeClientConfig(configFolder);
    fmt::print("tamo-server: ready at http://{}:{}\n", server::kLoopback, server.ports().api);
    // Output to a pipe is buffered, so without the flush a waiting parent process might not see
    // the line while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return server.stop();
}

} // namespace

int main(int argc, char** argv) {
    server::Options options;
    std::uint16_t port = kDefaultPort;
    std::filesystem::path configFolder;
    engine::Options app("A local server for Tamo, with bots to play against.");
    app.add_option("--port", port, "The API's port; the two after it serve the sockets (0: any free ones)")
        ->check(CLI::Range(0, 65533))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Fixes the deals");
    app.add_option("--state", options.stateFile, "Keeps the players in this file");
    app.add_option("--write-config", configFolder, "Writes the files that point a client here into this folder");
    app.add_option("--slow-line", options.slowLine,
                   "Delays what the game server sends by so many seconds, and reports the line's quality to the table")
        ->check(CLI::Range(0.0, 60.0));
    CLI11_PARSE(app, argc, argv);
    // The range check above ends at 65533 so that port + 2 still fits into 16 bits: the last
    // triple is 65533, 65534, 65535.
    if (port != 0)
        options.ports = {port, static_cast<std::uint16_t>(port + 1), static_cast<std::uint16_t>(port + 2)};
    try {
        if (!serve(options, configFolder))
            return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tamo-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
