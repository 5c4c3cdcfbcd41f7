/*
 * Turns pictures, fans, fills and ellipse masks into one run of triangles in screen points, cut
 * into batches that share step, texture, clip and mask depth. Each shape goes through `triangles`,
 * which drops what can't show, extends or starts a batch, and appends the vertices. `reset` must
 * come first, since `triangles` reads the innermost clip from a stack that `reset` seeds. Pushes
 * and pops of clips and masks must pair up.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

Color premultiplied(const Paint& paint) {
    const int alpha = paint.color.a;
    // With premultiplied colours, an alpha of 0 covers nothing and so only adds.
    return (paint.color * Color(alpha, alpha, alpha)).withAlpha(paint.additive ? 0 : alpha);
}

} // namespace

void DrawList::reset(Size size, float pixelsPerPoint) {
    m_size = size;
    m_pixelsPerPoint = pixelsPerPoint;
    m_vertices.clear();
    m_batches.clear();
    m_reaches.clear();
    // The whole area stays at the bottom of the stack, so `back()` is valid while pops match
    // pushes.
    m_clips.assign(1, {{}, size});
    m_maskDepth = 0;
}

void DrawList::picture(const Paint& paint, const Frame& frame, const Rect& area) {
    if (!frame)
        return;
    const std::size_t first = m_vertices.size();
    quad(Step::Draw, paint, frame, area);
    const Transform& turn = paint.transform;
    // Without a turn the corners already bound the picture tightly, and a culled quad added no
    // vertices for a reach to cover.
    if (frame.reach == 0 || (turn.b == 0 && turn.c == 0) || m_vertices.size() == first)
        return;
    // Turned, a round picture still changes nothing beyond the ellipse that holds what it shows, grown by the reach of
    // smoothing: it reads the picture's pixels up to one away on each side, less than this added share holds.
    const float grown = frame.reach + 3 / (std::min(frame.rect.width, frame.rect.height) * frame.texture->density());
    const float across = std::abs(area.width) / 2 * grown, down = std::abs(area.height) / 2 * grown;
    const Vec2 center = turn.apply(area.center());
    // Half the extent of the turned ellipse's bounding box. With `across` 30 and `down` 10, a
    // quarter turn (a and d 0, b and c ±1) gives 10 by 30.
    const Vec2 half(std::hypot(turn.a * across, turn.c * down), std::hypot(turn.b * across, turn.d * down));
    m_reaches.push_back({first, m_vertices.size() - first, {center - half, Size(2 * half.x, 2 * half.y)}});
}

void DrawList::fan(const Paint& paint, const Frame& frame, const Rect& area, std::span<const Vec2> corners) {
    if (frame)
        triangles(Step::Draw, paint, frame, area, corners);
}

void DrawList::pushEllipseClip(const Transform& transform, const Rect& area) {
    // The mask's own triangles carry the depth outside it: the first ellipse is added at depth 0,
    // its contents and its removal are at depth 1.
    ellipse(Step::AddMask, transform, area);
    ++m_maskDepth;
}

void DrawList::popEllipseClip(const Transform& transform, const Rect& area) {
    ellipse(Step::RemoveMask, transform, area);
    --m_maskDepth;
}

// Equal batches have equal vertex counts, so both vertex arrays are equally long and the byte
// comparison stays in bounds.
bool DrawList::looksLike(const DrawList& other) const {
    return m_batches == other.m_batches &&
           (m_vertices.empty() ||
            std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(Vertex)) == 0);
}

void DrawList::quad(Step step, const Paint& paint, const Frame& frame, const Rect& area) {
    static constexpr Vec2 kCorners[] = {anchor::bottomLeft, anchor::bottomRight, anchor::topRight, anchor::topLeft};
    triangles(step, paint, frame, area, kCorners);
}

void DrawList::ellipse(Step step, const Transform& transform, const Rect& area) {
    std::array<Vec2, 64> rim;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const float angle = radians(360.f * i / rim.size());
        rim[i] = anchor::center + Vec2(std::cos(angle), std::sin(angle)) / 2;
    }
    triangles(step, {transform}, {}, area, rim);
}

void DrawList::triangles(Step step, const Paint& paint, const Frame& frame, const Rect& area,
                         std::span<const Vec2> corners) {
    if (paint.color.a == 0 || corners.size() < 3 || !m_clips.back().intersects(paint.transform.apply(area)))
        return;

    Batch batch{step, frame.texture, frame ? frame.texture->serial() : 0, m_clips.back(), m_maskDepth};
    // Takes over the last batch's count so that the comparison below turns only on the other
    // fields.
    if (!m_batches.empty())
        batch.vertexCount = m_batches.back().vertexCount;
    if (m_batches.empty() || m_batches.back() != batch) {
        batch.vertexCount = 0;
        m_batches.push_back(batch);
    }

    const Size whole = frame ? frame.texture->size() : Size(1, 1);
    const Color color = premultiplied(paint);
    const auto vertexAt = [&](Vec2 corner) {
        // Corners count y upwards but the frame's rows count downwards, so a corner at y 0 reads
        // the frame at fraction 1.
        const Vec2 source = frame.rect.origin() + frame.size().at({corner.x, 1 - corner.y});
        return Vertex{paint.transform.apply(area.origin() + area.size().at(corner)),
                      {source.x / whole.width, source.y / whole.height},
                      color,
                      paint.grey ? 1.f : 0.f};
    };
    const Vertex first = vertexAt(corners[0]);
    Vertex previous = vertexAt(corners[1]);
    // A fan of n corners gives n - 2 triangles: 6 vertices for a quad, 186 for the 64-point
    // ellipse.
    for (const Vec2 corner : corners.subspan(2)) {
        const Vertex next = vertexAt(corner);
        m_vertices.insert(m_vertices.end(), {first, previous, next});
        m_batches.back().vertexCount += 3;
        previous = next;
    }
}

} // namespace engine
