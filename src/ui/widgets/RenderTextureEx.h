#pragma once

#include "engine/scene/RenderTexture.h"

/// A render texture that saves itself into the data folder.
class RenderTextureEx : public engine::RenderTexture {
public:
    using SaveCallback = std::function<void(bool failed, const std::filesystem::path& path)>;

    bool init(int width, int height) { return RenderTexture::init({width, height}); }

    /// Saves on the next frame, so that whatever is still captured in this one is in the file.
    void saveToFile(const std::string& name, Format format, SaveCallback callback = {});
};
