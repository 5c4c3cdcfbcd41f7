#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <array>
#include <vector>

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
    /// Whether every pixel that drawing the part `uv` (in fractions of the picture, from its top left) may read is
    /// opaque, so that the part hides whatever it is drawn over.
    bool opaque(const Rect& uv) const;
    /// How much the ellipse that fits the part `part` (in points from the top left) must grow to hold the centres of
    /// all its pixels that are not transparent, with those around the part that smoothing reads: 1 when they lie
    /// within it. Unknown, 0, when no pixel shows or the pixels have gone to the graphics card.
    float reachWithin(const Rect& part) const;
    /// That of the whole picture.
    float reach() const { return m_reach; }
    float density() const { return static_cast<float>(m_pixels.first) / m_size.width; }

private:
    friend class Renderer;

    /// The texture's name on the graphics card, handed back to the renderer that made it, which deletes it while its
    /// context is there.
    class Uploaded {
    public:
        Uploaded(unsigned name, std::shared_ptr<std::vector<unsigned>> dead) : m_name(name), m_dead(std::move(dead)) {}
        ~Uploaded() { m_dead->push_back(m_name); }
        Uploaded(const Uploaded&) = delete;
        Uploaded& operator=(const Uploaded&) = delete;

        unsigned name() const { return m_name; }

    private:
        unsigned m_name;
        std::shared_ptr<std::vector<unsigned>> m_dead;
    };

    Size m_size;
    /// As uploaded, since GL ES can't tell a texture's size.
    std::pair<int, int> m_pixels;
    std::uint64_t m_serial;
    /// For each square of `kOpaqueCell` pixels, row by row from the top left, whether all its pixels are opaque.
    static constexpr int kOpaqueCell = 8;
    int m_cellColumns;
    std::vector<bool> m_opaqueCells;
    float m_reach;
    /// Until it is first drawn.
    std::optional<Image> m_image;
    /// In the window's context, and in the small frames' where one drew it.
    std::array<std::optional<Uploaded>, 2> m_uploaded;
};

/// A part of a texture: what a sprite shows. False when there is no texture.
struct Frame {
    RefPtr<Texture> texture;
    /// In points from the texture's top left.
    Rect rect;
    /// The growth of the ellipse that fits it that holds all that it shows, or 0 (see `Texture::reachWithin`).
    float reach = 0;

    Frame() = default;
    Frame(Texture* texture, const Rect& rect, float reach = 0) : texture(texture), rect(rect), reach(reach) {}
    /// The whole texture.
    Frame(Texture* texture)
        : Frame(texture, {{}, texture ? texture->size() : Size()}, texture ? texture->reach() : 0) {}

    Size size() const { return rect.size(); }
    /// `part` counts from this frame's top left.
    Frame cropped(const Rect& part) const { return {texture, {rect.origin() + part.origin(), part.size()}}; }
    explicit operator bool() const { return texture; }
};

} // namespace engine
