#pragma once

#include <string>

namespace platform {

/// Puts the desktop's services in place. Call it once the data folder is set.
void installDesktop();

/// Random, and kept in the data folder.
std::string deviceId();

/// Notes, in "platform.log" in the data folder, a call that the desktop has no service for. The log starts afresh with
/// each run.
void recordCall(const std::string& call);

} // namespace platform
