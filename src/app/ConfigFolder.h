#pragma once

#include <filesystem>

/// Lets the folder's "host.json" replace the packaged one, and its "keys.json" the keys that it names. Either may be
/// absent. Throws `std::runtime_error`, with one line for the user, when the folder or one of the two can't be used.
void useConfigFolder(const std::filesystem::path& folder);
