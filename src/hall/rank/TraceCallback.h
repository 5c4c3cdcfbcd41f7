#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Follows another player to their table. The server's address is "host:port".
using TraceCallback = std::function<void(const std::string& gameServer, std::int32_t roomId)>;
