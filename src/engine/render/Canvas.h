#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// What a target that keeps its pixels from frame to frame shows, so that each frame is drawn there only where it
/// differs from the one before. The target is cut into tiles, and what is drawn over each tile, in order and with its
/// texture, corners, colours, clip and mask, is folded into one number: where the numbers stay, so do the pixels. The
/// tiles whose numbers changed are merged into a few rectangles, which are cleared and drawn again with every batch
/// that touches them. That gives the same pixels as drawing the whole list.
class Canvas {
public:
    /// For a target of that many pixels, which shows the lists at `viewport`.
    Canvas(Size target, const Rect& viewport);

    /// Draws the list into the bound target, over the last one drawn there, where the two differ; the whole target
    /// after `forget`, when the background or the list's size in points changed, or when the damage covers most of
    /// it. Returns the rectangles drawn, in the target's pixels from the bottom left; none when nothing differs.
    const std::vector<Rect>& draw(Renderer& renderer, const DrawList& list, Color background);
    /// The next list is drawn whole.
    void forget() { m_tiles.clear(); }

    Size target() const { return m_target; }
    const Rect& viewport() const { return m_viewport; }

private:
    void foldTiles(const DrawList& list);
    void findDamage();

    Size m_target;
    Rect m_viewport;
    int m_columns;
    int m_rows;
    /// What the target shows, tile by tile from the viewport's bottom left; empty when that is unknown.
    std::vector<std::uint64_t> m_tiles;
    std::vector<std::uint64_t> m_nextTiles;
    /// The pixels that each batch of the list may touch.
    std::vector<Rect> m_bounds;
    std::vector<Rect> m_damage;
    Size m_listSize;
    Color m_background;
};

} // namespace engine
