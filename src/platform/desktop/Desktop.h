#pragma once

#include "platform/Device.h"

#include <string>

namespace platform {

/// Puts the desktop's services in place. Call it once the data folder is set.
void installDesktop();

/// Random, and kept in the data folder. Empty when the kept one can't be read, or a new one can't be kept, as without a
/// data folder: a guest named by an id that the next start forgets could never be reached again.
std::string deviceId();
/// Why `deviceId` is empty, when it is.
std::optional<IdProblem> deviceIdProblem();
/// Made up from the device id, so that it lasts as long as that does. No push service has ever seen it. Empty without a
/// device id.
std::string pushRegistrationId();

/// Notes, in "platform.log" in the data folder, a call that the desktop has no service for. The log starts afresh with
/// each run.
void recordCall(const std::string& call);

} // namespace platform
