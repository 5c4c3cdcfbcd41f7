#include "engine/render/Canvas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

/// In pixels: small enough that a twinkle redraws little around it, large enough that a layer over the whole window
/// is folded into few tiles.
constexpr float kTile = 16;
/// Beyond this share of the picture, drawing it whole costs no more than drawing the damage.
constexpr float kMostDamage = 0.5f;
/// Each rectangle draws every batch that touches it again, so a few are enough.
constexpr std::size_t kMostRectangles = 4;
/// Damage scattered over more patches than this is drawn as one rectangle around them all.
constexpr std::size_t kMostPatches = 32;

using Vertex = DrawList::Vertex;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 32);
}

/// What the batch's state does to every triangle of it: its step, texture, mask and clip in pixels.
std::uint64_t stateOf(const DrawList::Batch& batch, const Rect& clip) {
    const auto pair = [](float low, float high) {
        return static_cast<std::uint32_t>(low) | std::uint64_t(static_cast<std::uint32_t>(high)) << 32;
    };
    std::uint64_t hash = mix(static_cast<std::uint64_t>(batch.step), batch.textureSerial);
    hash = mix(hash, static_cast<std::uint64_t>(batch.maskDepth));
    return mix(mix(hash, pair(clip.x, clip.y)), pair(clip.width, clip.height));
}

std::uint64_t triangleOf(std::uint64_t state, const Vertex* corners) {
    std::uint64_t words[3 * sizeof(Vertex) / sizeof(std::uint64_t)];
    static_assert(sizeof words == 3 * sizeof(Vertex));
    std::memcpy(words, corners, sizeof words);
    for (const std::uint64_t word : words)
        state = mix(state, word);
    return state;
}

Rect joined(const Rect& a, const Rect& b) {
    if (a.size().isEmpty())
        return b;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The pixels that the triangle may touch within its clip, when points are drawn `scale` pixels large from `origin`. A
/// pixel is drawn when its centre is inside, and one more on each side leaves room for rounding.
Rect boxOf(const Vertex* corners, Vec2 scale, Vec2 origin, const Rect& clip) {
    float left = std::numeric_limits<float>::infinity(), bottom = left, right = -left, top = -left;
    for (const Vertex* corner = corners; corner != corners + 3; ++corner) {
        const Vec2 at = corner->position;
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            return clip;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    const Vec2 from(std::floor(origin.x + left * scale.x) - 1, std::floor(origin.y + bottom * scale.y) - 1);
    const Vec2 to(std::ceil(origin.x + right * scale.x) + 1, std::ceil(origin.y + top * scale.y) + 1);
    return Rect(from, Size(to.x - from.x, to.y - from.y)).intersection(clip);
}

/// Merges the two patches whose merging adds the least area while there are too many, and also while merging adds
/// none.
void merge(std::vector<Rect>& patches) {
    if (patches.size() > kMostPatches)
        patches.assign(1, std::accumulate(patches.begin(), patches.end(), Rect(), joined));
    while (patches.size() > 1) {
        float cheapest = std::numeric_limits<float>::infinity();
        std::size_t first = 0, second = 0;
        for (std::size_t a = 0; a < patches.size(); ++a)
            for (std::size_t b = a + 1; b < patches.size(); ++b) {
                const float added = areaOf(joined(patches[a], patches[b])) - areaOf(patches[a]) - areaOf(patches[b]);
                if (added < cheapest)
                    std::tie(cheapest, first, second) = std::tuple(added, a, b);
            }
        if (patches.size() <= kMostRectangles && cheapest > 0)
            return;
        patches[first] = joined(patches[first], patches[second]);
        patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

} // namespace

Canvas::Canvas(Size target, const Rect& viewport)
    : m_target(target), m_viewport(viewport), m_columns(static_cast<int>(std::ceil(viewport.width / kTile))),
      m_rows(static_cast<int>(std::ceil(viewport.height / kTile))) {}

const std::vector<Rect>& Canvas::draw(Renderer& renderer, const DrawList& list, Color background) {
    if (list.size() != m_listSize || background != m_background)
        forget();
    m_listSize = list.size();
    m_background = background;
    foldTiles(list);
    findDamage();
    if (!m_damage.empty())
        renderer.draw(list, m_viewport, background, m_damage, m_bounds);
    std::swap(m_tiles, m_nextTiles);
    return m_damage;
}

void Canvas::foldTiles(const DrawList& list) {
    const Vec2 scale(m_viewport.width / list.size().width, m_viewport.height / list.size().height);
    m_nextTiles.assign(static_cast<std::size_t>(m_columns * m_rows), 0);
    m_bounds.assign(list.batches().size(), {});
    // At each depth of masks, drawing shows only within the last mask added: an ellipse, within its box.
    std::vector<Rect> masks{m_viewport};
    const Vertex* corners = list.vertices().data();
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        const Rect clip = toPixels(batch.clip, list.size(), m_viewport).intersection(m_viewport);
        const auto depth = static_cast<std::size_t>(batch.maskDepth);
        const Rect within = depth < masks.size() ? clip.intersection(masks[depth]) : clip;
        const std::uint64_t state = stateOf(batch, clip);
        for (int triangle = 0; triangle < batch.vertexCount; triangle += 3, corners += 3) {
            const Rect box = boxOf(corners, scale, m_viewport.origin(), within);
            if (box.size().isEmpty())
                continue;
            m_bounds[index] = joined(m_bounds[index], box);
            const std::uint64_t drawn = triangleOf(state, corners);
            const Vec2 first = (box.origin() - m_viewport.origin()) / kTile;
            const Vec2 last = (Vec2(box.maxX(), box.maxY()) - m_viewport.origin() - Vec2(1, 1)) / kTile;
            for (auto row = static_cast<int>(first.y); row <= static_cast<int>(last.y); ++row)
                for (auto column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
                    std::uint64_t& tile = m_nextTiles[static_cast<std::size_t>(row * m_columns + column)];
                    tile = mix(tile, drawn);
                }
        }
        if (batch.step == DrawList::Step::AddMask) {
            masks.resize(depth + 2, m_viewport);
            masks[depth + 1] = m_bounds[index];
        }
    }
}

void Canvas::findDamage() {
    const Rect whole({}, m_target);
    m_damage.clear();
    if (m_tiles.size() != m_nextTiles.size()) {
        m_damage.push_back(whole);
        return;
    }

    // Patches of changed tiles that touch, by an edge or a corner, in tiles.
    std::vector<Rect> patches;
    std::vector<bool> seen(m_tiles.size());
    std::vector<int> pending;
    const auto changed = [&](int column, int row) {
        const auto tile = static_cast<std::size_t>(row * m_columns + column);
        return column >= 0 && column < m_columns && row >= 0 && row < m_rows && m_tiles[tile] != m_nextTiles[tile] &&
               !seen[tile];
    };
    for (int start = 0; start < m_columns * m_rows; ++start) {
        if (!changed(start % m_columns, start / m_columns))
            continue;
        Rect patch;
        seen[static_cast<std::size_t>(start)] = true;
        for (pending.push_back(start); !pending.empty();) {
            const int column = pending.back() % m_columns, row = pending.back() / m_columns;
            pending.pop_back();
            patch = joined(patch, {column, row, 1, 1});
            for (int up = -1; up <= 1; ++up)
                for (int across = -1; across <= 1; ++across)
                    if (changed(column + across, row + up)) {
                        seen[static_cast<std::size_t>((row + up) * m_columns + column + across)] = true;
                        pending.push_back((row + up) * m_columns + column + across);
                    }
        }
        patches.push_back(patch);
    }

    merge(patches);
    float damaged = 0;
    for (const Rect& patch : patches) {
        m_damage.push_back(
            Rect(m_viewport.origin() + patch.origin() * kTile, patch.size() * kTile).intersection(m_viewport));
        damaged += areaOf(m_damage.back());
    }
    if (damaged > kMostDamage * areaOf(m_viewport))
        m_damage.assign(1, whole);
}

} // namespace engine
