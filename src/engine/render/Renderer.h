#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Draws lists with OpenGL ES 2. Lives within one context.
class Renderer {
public:
    /// Throws when the shaders are refused.
    Renderer();

    /// Clears the target and draws the list into the given pixels of it.
    void draw(const DrawList& list, const Rect& viewport, Color background);
    /// Draws the list off screen and reads it back.
    Image drawToImage(const DrawList& list, Color background);

private:
    void bind(Texture* texture);
    void setVertices(const DrawList& list);

    unsigned m_program = 0;
    RefPtr<Texture> m_white;
    /// Textures that died, to be deleted while the context is known to be there.
    std::shared_ptr<std::vector<unsigned>> m_deadTextures = std::make_shared<std::vector<unsigned>>();
};

} // namespace engine
