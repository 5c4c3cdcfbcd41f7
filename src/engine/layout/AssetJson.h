#pragma once

#include "engine/core/Geometry.h"
#include "engine/storage/Files.h"

#include <map>

namespace engine {

// How layouts, armatures and fonts write their values. What is absent or of the wrong form gives the fallback.

std::string textOf(const Json& json, std::string fallback = {});
float numberOf(const Json& json, float fallback = 0);
bool flagOf(const Json& json, bool fallback = false);
/// `[x, y]`, or one number for both.
Vec2 pairOf(const Json& json, Vec2 fallback = {});
Size sizeOf(const Json& json, Size fallback = {});
/// `[x, y, width, height]`.
Rect rectOf(const Json& json);
/// "#rrggbb" or "#rrggbbaa".
Color colorOf(const Json& json, Color fallback = colors::white);

/// Assets of one kind, each read once. T is made from the file's name and its JSON.
template <class T>
class AssetCache {
public:
    /// Null, and reported, when the file is missing or damaged.
    std::shared_ptr<const T> get(const std::string& file) {
        const auto found = m_assets.find(file);
        return found != m_assets.end() ? found->second : put(file, files().readJson(file));
    }

    std::shared_ptr<const T> put(const std::string& file, const Json& json) {
        return json ? m_assets[file] = std::make_shared<T>(file, json) : nullptr;
    }

private:
    std::map<std::string, std::shared_ptr<const T>> m_assets;
};

} // namespace engine
