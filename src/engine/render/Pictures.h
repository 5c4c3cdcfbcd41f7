#pragma once

#include "engine/core/Shared.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Textures by key. A key is plain text: only `load` and `loadAsync` take theirs for an asset's name.
class TextureCache {
public:
    /// Null when nothing is kept under the key.
    Texture* find(const std::string& key) const;
    /// Replaces what the key held.
    Texture* put(const std::string& key, Image image, float density = 1);
    void remove(const std::string& key) { m_textures.erase(key); }

    /// The asset, at the density that suits the window. Null, and reported, when it is missing or damaged.
    Texture* load(const std::string& file);
    /// Unpacks on the loading thread and calls back on a later frame, with null on failure.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

/// Named parts of textures, mostly from sheets.
class FrameCache {
public:
    /// False when there is none of that name.
    Frame find(const std::string& name) const;
    void put(const std::string& name, Frame frame) { m_frames[name] = std::move(frame); }
    /// Adds the frames that a sheet's property list names. False, and reported, when it is missing or damaged.
    bool addSheet(const std::string& listFile, Texture* texture);

private:
    std::unordered_map<std::string, Frame> m_frames;
};

inline TextureCache& textures() {
    return shared<TextureCache>();
}

inline FrameCache& frames() {
    return shared<FrameCache>();
}

/// The frame of that name, or else the picture file. A missing one is reported; the empty name is simply no picture.
Frame picture(const std::string& name);

/// Whether `picture` would find something.
bool hasPicture(const std::string& name);

/// What a picture file's name marks it as drawn with: two pixels to a point for "name@2x.png", else one. Takes a web
/// address too, so that a downloaded picture keeps the size in points of its plain form.
float densityOfFile(std::string_view file);

} // namespace engine
