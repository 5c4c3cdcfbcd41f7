#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// What a target that keeps its pixels from frame to frame shows, so that each frame is drawn there only where it
/// differs from the one before. Each triangle of a list, with its texture, corners, colours, clip and mask, is folded
/// into one number. The triangles that both lists draw, in the same order, leave their pixels as they were; the boxes
/// of the others, where a thing was and where it is now, are merged into a few rectangles, which are cleared and drawn
/// again with every batch that touches them. That gives the same pixels as drawing the whole list.
class Canvas {
public:
    /// For a target of that many pixels, which shows the lists at `viewport`.
    Canvas(Size target, const Rect& viewport);

    /// Draws the list into the bound target, over the last one drawn there, where the two differ; the whole target
    /// after `forget`, when the background or the list's size in points changed, or when the damage covers most of
    /// it. Returns the rectangles drawn, in the target's pixels from the bottom left; none when nothing differs.
    const std::vector<Rect>& draw(Renderer& renderer, const DrawList& list, Color background);
    /// `draw` in two steps: first what to draw, taking the list as shown, then the drawing, with any renderer.
    const std::vector<Rect>& plan(const DrawList& list, Color background);
    void drawPlanned(Renderer& renderer, const DrawList& list) const;
    /// The pixels that each batch of the planned list may touch.
    const std::vector<Rect>& bounds() const { return m_bounds; }
    /// The next list is drawn whole.
    void forget() { m_known = false; }

private:
    /// A triangle as drawn: all that it draws, folded into a number, and the pixels that it may touch.
    struct Shape {
        std::uint64_t drawn;
        Rect box;
    };

    void listShapes(const DrawList& list);
    void findDamage();

    Size m_target;
    Rect m_viewport;
    /// What the target shows, unless it is not `m_known`.
    std::vector<Shape> m_shown;
    bool m_known = false;
    std::vector<Shape> m_next;
    /// The pixels that each batch of the list may touch.
    std::vector<Rect> m_bounds;
    std::vector<Rect> m_damage;
    Size m_listSize;
    Color m_background;
};

} // namespace engine
