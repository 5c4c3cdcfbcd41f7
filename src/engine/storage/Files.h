#pragma once

#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds and reads the packed assets, and knows the folder that the game may write to. Any thread.
class Files {
public:
    /// The assets start out as the folder "assets" beside the program, with "resources" in it as a search path.
    Files();

    void setAssetRoot(std::filesystem::path root);
    /// Adds a folder, relative to the asset root, at the end of those searched.
    void addSearchPath(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> find(const std::string& name) const;

    /// The asset's bytes, unscrambled when its ending says that they are scrambled. A missing one is reported.
    std::optional<std::string> read(const std::string& name) const;
    /// Absent, and reported, when the asset is missing or not JSON.
    Json readJson(const std::string& name) const;

    /// Empty until set: nothing is kept then.
    std::filesystem::path dataFolder() const;
    void setDataFolder(std::filesystem::path folder);

private:
    mutable std::mutex m_mutex;
    std::filesystem::path m_root;
    std::vector<std::filesystem::path> m_searchPaths;
    std::filesystem::path m_dataFolder;
};

inline Files& files() {
    return shared<Files>();
}

} // namespace engine
