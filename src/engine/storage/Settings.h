#pragma once

#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <filesystem>
#include <functional>
#include <map>

namespace engine {

/// Values by key that outlast the run, in the data folder. Each change is written at once. A value of another type
/// counts as absent. Main thread only.
class Settings {
public:
    /// A damaged file is set aside, and the defaults apply.
    Settings();

    bool getBool(const std::string& key, bool fallback = false) const { return find(key).asBool().value_or(fallback); }
    int getInt(const std::string& key, int fallback = 0) const { return find(key).asInt().value_or(fallback); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    /// Takes a bool, a number or a text.
    void set(const std::string& key, const JsonText& value);
    void remove(const std::string& key);

    /// Hears of each change that could not be written, with the folder of the file. The change holds for the run,
    /// and the next write that succeeds keeps it as well.
    void setOnWriteFailure(std::function<void(const std::filesystem::path& folder)> listener) {
        m_onWriteFailure = std::move(listener);
    }

private:
    Json find(const std::string& key) const;
    void setFileAside();
    void save() const;

    std::filesystem::path m_file; // empty when nothing is kept
    std::map<std::string, std::string> m_jsonByKey;
    std::function<void(const std::filesystem::path&)> m_onWriteFailure;
};

inline Settings& settings() {
    return shared<Settings>();
}

} // namespace engine
