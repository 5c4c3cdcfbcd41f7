#pragma once

#include "engine/render/DrawList.h"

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

    /// Clears the bound target within `areas` and draws the list into `viewport` there, leaving the rest as it was.
    /// The areas are in the target's pixels. Given `bounds`, the pixels that each batch may touch, it skips the
    /// batches that touch no area.
    void draw(const DrawList& list, const Rect& viewport, Color background, std::span<const Rect> areas,
              std::span<const Rect> bounds = {});
    /// Draws the list whole off screen and reads it back.
    Image drawToImage(const DrawList& list, Color background);

    /// The pictures of those textures that `other` has not got, as this renderer's context holds them, premultiplied;
    /// uploaded here first where they were not. This context must be current.
    std::vector<std::pair<Texture*, Image>> picturesMissingIn(const Renderer& other,
                                                              std::span<Texture* const> textures);
    /// Takes the pictures from another renderer's `picturesMissingIn`. This context must be current.
    void adopt(std::vector<std::pair<Texture*, Image>>& pictures);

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
