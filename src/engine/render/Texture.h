#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture that can be drawn. Its pixels move to the graphics card when it is first drawn.
class Texture : public Ref {
public:
    /// `density` is pixels to a point.
    explicit Texture(Image image, float density = 1);

    /// In points.
    Size size() const { return m_size; }
    /// Never used twice, unlike an address.
    std::uint64_t serial() const { return m_serial; }

private:
    friend class Renderer;

    Size m_size;
    std::uint64_t m_serial;
    std::optional<Image> m_image;
    std::shared_ptr<const unsigned> m_uploaded;
};

/// A part of a texture: what a sprite shows. False when there is no texture.
struct Frame {
    RefPtr<Texture> texture;
    /// In points from the texture's top left.
    Rect rect;

    Frame() = default;
    Frame(Texture* texture, const Rect& rect) : texture(texture), rect(rect) {}
    /// The whole texture.
    Frame(Texture* texture) : Frame(texture, {{}, texture ? texture->size() : Size()}) {}

    Size size() const { return rect.size(); }
    /// `part` counts from this frame's top left.
    Frame cropped(const Rect& part) const { return {texture, {rect.origin() + part.origin(), part.size()}}; }
    explicit operator bool() const { return texture; }
};

} // namespace engine
