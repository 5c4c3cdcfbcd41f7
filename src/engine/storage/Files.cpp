/*
 * Looks up assets by name in a list of folders below one root, and undoes their scrambling
 * according to the ending of the name. readJson builds on read, and read on find. The mutex guards
 * the paths alone and is free again before a file's contents are read.
 */
#include "engine/storage/Files.h"

#include "engine/core/FileIo.h"
#include "engine/core/Problems.h"
#include "engine/storage/ResEncryption.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string unscrambled(std::string_view name, std::string bytes) {
    if (name.ends_with(".tfiz"))
        return ResEncryption::decodeImg(std::move(bytes));
    if (name.ends_with(".tfpz"))
        return ResEncryption::decodePlist(std::move(bytes));
    if (name.ends_with(".tfjz"))
        return ResEncryption::decodeJson(std::move(bytes));
    return bytes;
}

} // namespace

// The empty search path is the root itself, which is therefore searched before "resources".
Files::Files() : m_root(programFolder() / "assets"), m_searchPaths{"", "resources"} {}

void Files::setAssetRoot(fs::path root) {
    std::lock_guard lock(m_mutex);
    m_root = std::move(root);
}

void Files::addSearchPath(const fs::path& folder) {
    std::lock_guard lock(m_mutex);
    // In normal form "a/../b" and "b" are one entry, so the folder isn't searched twice.
    if (std::ranges::find(m_searchPaths, folder.lexically_normal()) == m_searchPaths.end())
        m_searchPaths.push_back(folder.lexically_normal());
}

std::optional<fs::path> Files::find(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    std::error_code ignored;
    // The first folder with a regular file of that name wins. An error while looking counts as not
    // found.
    for (const fs::path& folder : m_searchPaths)
        if (fs::path path = m_root / folder / name; fs::is_regular_file(path, ignored))
            return path;
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    // find locks the mutex, which isn't recursive, so it must not be held here.
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (bytes)
        return unscrambled(name, std::move(*bytes));
    // Also reached when the file was found but could not be read.
    reportProblem("missing asset \"" + name + '"');
    return std::nullopt;
}

Json Files::readJson(const std::string& name) const {
    const auto text = read(name);
    // read has reported this already.
    if (!text)
        return {};
    std::string error;
    Json json = Json::parse(*text, &error);
    if (!json)
        reportProblem("damaged asset \"" + name + "\", " + error);
    return json;
}

fs::path Files::dataFolder() const {
    std::lock_guard lock(m_mutex);
    return m_dataFolder;
}

void Files::setDataFolder(fs::path folder) {
    std::lock_guard lock(m_mutex);
    m_dataFolder = std::move(folder);
}

} // namespace engine
