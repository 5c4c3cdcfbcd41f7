#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <span>

namespace engine {

/// The whole pixels that a rectangle in points covers, as the renderer clips to it, when the list's area is drawn at
/// `viewport`.
Rect toPixels(const Rect& points, Size listSize, const Rect& viewport);

/// A picture off screen to draw into: a colour texture with a stencil buffer. Lives within one context.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Draws go here until another is bound, or the window with `bindWindow`.
    void bind() const;
    static void bindWindow();
    /// Binds the window, and says whether its back buffer, as the driver has it now, has just these pixels. A driver
    /// takes a new size of the window as a frame after a swap begins to draw, and cuts what that frame draws to the
    /// size before; so this has it take the size first, by clearing the first pixel, which the caller draws again.
    static bool windowHas(Size pixels);
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Premultiplied, as drawn.
    Image read() const;

private:
    int m_width;
    int m_height;
    unsigned m_texture = 0;
    unsigned m_stencil = 0;
    unsigned m_framebuffer = 0;
};

/// Draws lists with OpenGL ES 2. Lives within one context.
class Renderer {
public:
    /// Which of a texture's names on the graphics card a renderer uses: the window's context's, or the one for small
    /// frames beside it.
    enum Slot { kWindow, kSmallFrames };

    /// Throws when the shaders are refused.
    explicit Renderer(Slot slot = kWindow);

    /// Draws the list into `viewport` over the background within `areas` of the bound target, leaving the rest as it
    /// was. The areas are in the target's pixels. Given `bounds`, the pixels that each batch may touch, it skips the
    /// batches that touch no area; within an area, it skips what an opaque quad hides.
    void draw(const DrawList& list, const Rect& viewport, Color background, std::span<const Rect> areas,
              std::span<const Rect> bounds = {});
    /// Draws the list whole off screen and reads it back.
    Image drawToImage(const DrawList& list, Color background);

    /// Whether this renderer's context has the texture on the graphics card.
    bool has(const Texture& texture) const { return texture.m_uploaded[m_slot].has_value(); }
    /// Copies the textures among these that `other` has not got out of this renderer's context into other's, a band
    /// of rows at a time through one small buffer, so that no whole picture is held beside the two copies; uploads
    /// them here first where they were not. This context must be current, and is again after. `toOther` makes
    /// other's context current and says whether it could; where it could not, the texture that it was copying is
    /// left out of other's context, and this returns false. `back` makes this context current again.
    bool copyMissing(Renderer& other, std::span<Texture* const> textures, const std::function<bool()>& toOther,
                     const std::function<void()>& back);

private:
    void bind(Texture* texture);
    void setVertices(const DrawList& list);

    Slot m_slot;
    unsigned m_program = 0;
    int m_sizeUniform = -1;
    RefPtr<Texture> m_white;
    /// Textures that died, to be deleted while the context is known to be there.
    std::shared_ptr<std::vector<unsigned>> m_deadTextures = std::make_shared<std::vector<unsigned>>();
};

} // namespace engine
