/*
 * Turns picture names into textures and frames, and keeps both in caches. `picture` asks the named
 * frames first, then the kept textures, and lastly the packed files, where a dense display gets
 * the doubled file if there is one. The density goes along with the pixels from the choice of file
 * to the texture, so either file measures the same in points.
 */
#include "engine/render/Pictures.h"

#include "engine/core/Problems.h"
#include "engine/layout/AssetJson.h"
#include "engine/render/Display.h"
#include "engine/storage/Files.h"
#include "engine/storage/Loader.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr std::string_view kSharpMark = "@2x";

/// One of the two packed sizes of a picture.
struct Source {
    std::string file;
    float density = 1;

    static Source choose(const std::string& file) {
        constexpr float kSharpFrom = 1.2f;
        if (const auto dot = file.rfind('.'); dot != std::string::npos && display().pixelsPerPoint() >= kSharpFrom)
            if (std::string doubled = std::string(file).insert(dot, kSharpMark); files().find(doubled))
                return {std::move(doubled), 2};
        return {file, 1};
    }

    std::optional<Image> read() const {
        const auto bytes = files().read(file);
        auto image = bytes ? Image::decode(*bytes) : std::nullopt;
        // Bytes that were read but do not decode are reported here; a file that gave no bytes
        // passes on as nothing.
        if (bytes && !image)
            reportProblem("damaged picture \"" + file + '"');
        return image;
    }
};

} // namespace

Texture* TextureCache::find(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::put(const std::string& key, Image image, float density) {
    return m_textures[key] = makeRef<Texture>(std::move(image), density);
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* kept = find(file))
        return kept;
    const Source source = Source::choose(file);
    auto image = source.read();
    // Kept under the plain name even when the doubled file was read, so that the next `find` with
    // the same name hits.
    return image ? put(file, std::move(*image), source.density) : nullptr;
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    const Source source = Source::choose(file);
    // Shared by both callbacks: the first fills it on the loading thread, the second moves the
    // picture out. The cache is touched only in the second.
    const auto image = std::make_shared<std::optional<Image>>();
    loader().run([source, image] { *image = source.read(); },
                 [this, file, source, image, done = std::move(done)] {
                     done(*image ? put(file, std::move(**image), source.density) : nullptr);
                 });
}

Frame FrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? Frame() : found->second;
}

bool FrameCache::addSheet(const std::string& listFile, Texture* texture) {
    const Json list = readPropertyList(listFile);
    if (!list || !texture)
        return false;
    for (const auto& [name, rect] : list["frames"].members())
        put(name, {texture, rectOf(rect), texture->reachWithin(rectOf(rect))});
    return true;
}

Frame picture(const std::string& name) {
    if (name.empty())
        return {};
    const Frame frame = frames().find(name);
    return frame ? frame : Frame(textures().load(name));
}

bool hasPicture(const std::string& name) {
    return frames().find(name) || textures().find(name) || files().find(name);
}

float densityOfFile(std::string_view file) {
    file = file.substr(0, file.find_first_of("?#"));
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    // A dot before the last slash belongs to a folder, so "v1.2/star" has no extension and counts
    // as 1.
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return hasExtension && file.substr(0, dot).ends_with(kSharpMark) ? 2 : 1;
}

} // namespace engine
