#pragma once

#include "engine/core/FileIo.h"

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

    std::filesystem::path keysFile = engine::programFolder() / "server/keys.json";
    /// The packaged client's, as the pattern for one that points here.
    std::filesystem::path hostFile = engine::programFolder() / "server/host.json";
    std::filesystem::path contentFolder = engine::programFolder() / "server/content";
    std::filesystem::path pictureFolder = engine::programFolder() / "assets/resources/server";
};

} // namespace server
