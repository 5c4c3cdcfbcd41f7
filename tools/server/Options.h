#pragma once

#include "engine/core/FileIo.h"
#include "net/protocol/Heartbeat.h"

#include <cstdint>

namespace server {

inline constexpr const char* kLoopback = "127.0.0.1";

/// 0 stands for any free port.
struct Ports {
    std::uint16_t api = 0;
    std::uint16_t dataCenter = 0;
    std::uint16_t game = 0;
};

struct Options {
    Ports ports;
    /// Fixes the deals and the choice of bots.
    std::optional<std::uint64_t> seed;
    /// Where the players are kept; nowhere when empty.
    std::filesystem::path stateFile;
    /// Starts the clock standing still at this date, in seconds since the epoch.
    std::optional<std::int64_t> steppedTime;
    /// What the game server sends reaches the client this many seconds late, and the game server tells each client how
    /// its line does. 0 for a sound line.
    double slowLine = 0;

    /// A connection that has not finished its hello in this many seconds is closed, and so is a socket line that has
    /// not logged in so long after its hello, one that takes longer for a frame or an HTTP request from its first byte,
    /// or one that sends nothing to the API for so long.
    double helloSeconds = 10;
    /// A socket line that has sent no whole frame this long has missed three heartbeats in a row: a client writes at
    /// least once a beat, and at worst a beat late.
    double silentLineSeconds = 4 * kHeartbeatSeconds;
    /// A socket line that leaves this many bytes unread is dropped.
    std::size_t mostUnsentBytesOfALine = 4 << 20;
    /// Past this many bytes that the socket lines have not taken yet, all told, the lines that hold the most are
    /// dropped.
    std::size_t mostUnsentBytes = 64 << 20;

    std::filesystem::path keysFile = engine::programFolder() / "server/keys.json";
    /// The packaged client's, as the pattern for one that points here.
    std::filesystem::path hostFile = engine::programFolder() / "server/host.json";
    std::filesystem::path contentFolder = engine::programFolder() / "server/content";
    std::filesystem::path pictureFolder = engine::programFolder() / "assets/resources/server";
};

} // namespace server
