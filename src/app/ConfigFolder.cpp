/*
 * Applies a folder's settings over the packaged ones, first the host file and then the keys. Each
 * problem ends in refuse, which throws with the path and the reason.
 */
#include "app/ConfigFolder.h"

#include "app/ConfigHelpMgr.h"
#include "app/Keys.h"
#include "engine/core/FileIo.h"

#include <fmt/format.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
}

/// Absent when there is no such file.
Json readObject(const fs::path& file) {
    if (!fs::exists(file))
        return {};
    const auto text = readFile(file);
    if (!text)
        refuse(file, "can't be read");
    std::string error;
    const Json content = Json::parse(*text, &error);
    // A text that can't be parsed gives the parser's message, while a valid array such as [1]
    // gives "not a JSON object".
    if (!content.isObject())
        refuse(file, content ? "not a JSON object" : error);
    return content;
}

} // namespace

void useConfigFolder(const fs::path& folder) {
    if (!fs::is_directory(folder))
        refuse(folder, "no such folder");

    const fs::path hostFile = folder / "host.json";
    if (const Json host = readObject(hostFile))
        if (const auto key = ConfigHelpMgr::replaceHostFile(host))
            refuse(hostFile, fmt::format("\"{}\" is missing or of the wrong type", *key));

    const fs::path keysFile = folder / "keys.json";
    for (const auto& [name, value] : readObject(keysFile).members()) {
        if (!value.isString())
            refuse(keysFile, fmt::format("\"{}\" is not a text", name));
        // Keys are set one by one; those before a wrong entry stay set.
        Keys::getInstance().set(name, *value.asString());
    }
}
