#pragma once

#include "engine/scene/Sprite.h"

#include <filesystem>

namespace engine {

/// A sprite that shows a still picture taken of other nodes.
class RenderTexture : public Sprite {
public:
    enum class Format { Png, Jpeg };

    bool init(Size size);

    /// Draws the subtree as it would lie in its parent, with the parent's origin at the picture's bottom left.
    void capture(Node& subject, Color background = colors::clear);
    /// Writes the last capture: a JPEG for the ending ".jpg", otherwise a PNG. False on failure.
    bool save(const std::filesystem::path& path) const;
    bool save(const std::filesystem::path& path, Format format) const;

private:
    std::optional<Image> m_captured;
};

} // namespace engine
