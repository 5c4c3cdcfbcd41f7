#pragma once

#include <optional>
#include <string>

namespace platform {

/// The mean milliseconds that a few connections to the host take; nothing when it can't be reached. The address may
/// have a scheme, a port and a path. Blocks.
std::optional<double> measureConnectTime(const std::string& address);

} // namespace platform
