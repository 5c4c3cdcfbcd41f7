/*
 * Keeps each setting as JSON text in a map and rewrites the whole file when one changes. The
 * constructor fixes the file's path, so the data folder must be set before the first use of
 * settings(). An empty m_file turns saving off while values still hold in memory.
 */
#include "engine/storage/Settings.h"

#include "engine/core/FileIo.h"
#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

Settings::Settings() {
    if (files().dataFolder().empty())
        return;
    m_file = files().dataFolder() / "settings.json";
    removeDrafts(m_file);
    std::error_code ignored;
    if (!fs::exists(m_file, ignored))
        return;
    // An unreadable file is parsed as empty text and so treated as damaged.
    const Json stored = Json::parse(readFile(m_file).value_or(""));
    if (!stored.isObject())
        setFileAside();
    for (const auto& [key, value] : stored.members())
        m_jsonByKey[key] = value.dump();
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return find(key).asString().value_or(fallback);
}

void Settings::set(const std::string& key, const JsonText& value) {
    // Stores the new text and compares it with the old, so setting an equal value writes nothing.
    // A new key starts as an empty string, which no JSON value equals.
    if (std::exchange(m_jsonByKey[key], value.text()) != value.text())
        save();
}

void Settings::remove(const std::string& key) {
    if (m_jsonByKey.erase(key) > 0)
        save();
}

Json Settings::find(const std::string& key) const {
    const auto found = m_jsonByKey.find(key);
    return found == m_jsonByKey.end() ? Json() : Json::parse(found->second);
}

void Settings::setFileAside() {
    // The qualifier is needed, as the member of the same name hides the free function.
    const auto aside = engine::setFileAside(m_file);
    reportProblem(fmt::format("damaged settings \"{}\"", aside.value_or(m_file).string()));
    // The file may hold unfinished purchases, so it is never written over.
    if (!aside)
        m_file.clear();
}

void Settings::save() const {
    if (m_file.empty())
        return;
    JsonText all = JsonText::object();
    // Parsed again so that each value is added as itself and not as a quoted string.
    for (const auto& [key, json] : m_jsonByKey)
        all.add(key, Json::parse(json));
    if (writeFileAtomically(m_file, all.text()))
        return;
    reportProblem(fmt::format("can't write \"{}\"", m_file.string()));
    if (m_onWriteFailure)
        m_onWriteFailure(m_file.parent_path());
}

} // namespace engine
