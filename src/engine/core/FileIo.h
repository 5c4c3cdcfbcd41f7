#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing when it can't be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old bytes or the new. Only its owner can read it. Missing
/// folders are made.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Removes the drafts that writes of the file left when they were cut short: regular files beside it, named after it.
/// Only for a file that one process writes.
void removeDrafts(const std::filesystem::path& path);
/// Renames a damaged file to the first free "<name>.damaged-<number>" beside it, so that nothing is lost and a new one
/// can take its place. The new name, or nothing when it could not be moved.
std::optional<std::filesystem::path> setFileAside(const std::filesystem::path& path);

/// The folder of the running program.
std::filesystem::path programFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace engine
