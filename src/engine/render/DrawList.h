#pragma once

#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace engine {

/// How something is drawn: where its local points land on the screen, and in what colour.
struct Paint {
    Transform transform;
    Color color;
    bool additive = false;
    bool grey = false;
};

/// What one frame shows, as triangles in screen points. Building it needs no graphics card.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color; // premultiplied
        float grey;
    };

    enum class Step { Draw, AddMask, RemoveMask };

    /// A run of vertices drawn in one call.
    struct Batch {
        Step step;
        Texture* texture; // null for plain colour; good until the end of the frame
        std::uint64_t textureSerial;
        Rect clip;
        int maskDepth;
        int vertexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// A run of triangles that changes no pixel beyond `box`, in points, which is tighter than their corners.
    struct Reach {
        std::size_t firstVertex;
        std::size_t vertexCount;
        Rect box;
    };

    /// Empties the list for an area of that size, drawn at the given pixels to a point.
    void reset(Size size, float pixelsPerPoint);

    /// Stretches the frame over `area`, which may have a negative width or height to mirror it.
    void picture(const Paint& paint, const Frame& frame, const Rect& area);
    /// A convex or star-shaped part of the frame, which is stretched over `area`. The corners, in fractions of the
    /// area, are joined to the first one.
    void fan(const Paint& paint, const Frame& frame, const Rect& area, std::span<const Vec2> corners);
    void fill(const Paint& paint, const Rect& area) { quad(Step::Draw, paint, {}, area); }

    /// Until the matching pop, nothing is drawn outside this screen rectangle.
    void pushClip(const Rect& area) { m_clips.push_back(m_clips.back().intersection(area)); }
    void popClip() { m_clips.pop_back(); }
    /// Likewise for the ellipse within `area`. Pop with the same arguments.
    void pushEllipseClip(const Transform& transform, const Rect& area);
    void popEllipseClip(const Transform& transform, const Rect& area);

    Size size() const { return m_size; }
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }
    /// In the order of their vertices.
    const std::vector<Reach>& reaches() const { return m_reaches; }
    bool looksLike(const DrawList& other) const;

private:
    void quad(Step step, const Paint& paint, const Frame& frame, const Rect& area);
    void ellipse(Step step, const Transform& transform, const Rect& area);
    void triangles(Step step, const Paint& paint, const Frame& frame, const Rect& area, std::span<const Vec2> corners);

    Size m_size;
    float m_pixelsPerPoint = 1;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Reach> m_reaches;
    std::vector<Rect> m_clips;
    int m_maskDepth = 0;
};

} // namespace engine
