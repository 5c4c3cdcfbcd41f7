#include "engine/render/Canvas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

/// Changes closer than this many pixels are drawn again as one.
constexpr float kNear = 8;
/// Beyond this share of the picture, drawing it whole costs no more than drawing the damage.
constexpr float kMostDamage = 0.5f;
/// Each rectangle draws every batch that touches it again, so a few are enough.
constexpr std::size_t kMostRectangles = 4;
/// Triangles changed in place are few when at most one in this many is.
constexpr std::size_t kFewChangedInPlace = 4;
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
    return a.size().isEmpty() ? b : a.united(b);
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The pixels that drawing within `points` may touch within `clip`, when points are drawn `scale` pixels large from
/// `origin`. A pixel is drawn when its centre is inside, and one more on each side leaves room for rounding.
Rect pixelsOf(const Rect& points, Vec2 scale, Vec2 origin, const Rect& clip) {
    if (!std::isfinite(points.maxX()) || !std::isfinite(points.maxY()))
        return clip;
    const Vec2 from(std::floor(origin.x + points.x * scale.x) - 1, std::floor(origin.y + points.y * scale.y) - 1);
    const Vec2 to(std::ceil(origin.x + points.maxX() * scale.x) + 1, std::ceil(origin.y + points.maxY() * scale.y) + 1);
    return Rect(from, Size(to.x - from.x, to.y - from.y)).intersection(clip);
}

/// The pixels that the triangle may touch within its clip.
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
    return pixelsOf({left, bottom, right - left, top - bottom}, scale, origin, clip);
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

/// Adds the box to the patch that it nears, or as a patch of its own.
void gather(std::vector<Rect>& patches, const Rect& box) {
    for (Rect& patch : patches)
        if (patch.x - kNear < box.maxX() && box.x < patch.maxX() + kNear && patch.y - kNear < box.maxY() &&
            box.y < patch.maxY() + kNear) {
            patch = joined(patch, box);
            return;
        }
    patches.push_back(box);
}

/// Marks the triangles that both lists draw in the same order, as many as can be: the start and the end that they
/// share, and in between, after pairing each with a like one in the other list, the longest run of pairs in order.
template <class Shape>
void keepCommon(const std::vector<Shape>& old, const std::vector<Shape>& now, std::vector<bool>& oldKept,
                std::vector<bool>& nowKept) {
    std::size_t start = 0;
    for (; start < old.size() && start < now.size() && old[start].drawn == now[start].drawn; ++start)
        oldKept[start] = nowKept[start] = true;
    std::size_t oldEnd = old.size(), nowEnd = now.size();
    for (; oldEnd > start && nowEnd > start && old[oldEnd - 1].drawn == now[nowEnd - 1].drawn; --oldEnd, --nowEnd)
        oldKept[oldEnd - 1] = nowKept[nowEnd - 1] = true;

    // Most often a few triangles changed in place. Keeping those that stayed where they were then keeps nearly all that
    // can be kept, without the sorting below.
    if (oldEnd - start == nowEnd - start) {
        std::size_t changed = 0;
        for (std::size_t index = start; index < oldEnd; ++index)
            changed += old[index].drawn != now[index].drawn;
        if (changed * kFewChangedInPlace <= oldEnd - start) {
            for (std::size_t index = start; index < oldEnd; ++index)
                oldKept[index] = nowKept[index] = old[index].drawn == now[index].drawn;
            return;
        }
    }

    using Entry = std::pair<std::uint64_t, std::size_t>;
    const auto sorted = [start](const std::vector<Shape>& shapes, std::size_t end) {
        std::vector<Entry> entries;
        for (std::size_t index = start; index < end; ++index)
            entries.emplace_back(shapes[index].drawn, index);
        std::ranges::sort(entries);
        return entries;
    };
    const std::vector<Entry> olds = sorted(old, oldEnd), nows = sorted(now, nowEnd);
    // The k-th of a kind in one list goes with the k-th in the other.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t o = 0, n = 0; o < olds.size() && n < nows.size();) {
        if (olds[o].first != nows[n].first)
            ++(olds[o].first < nows[n].first ? o : n);
        else
            pairs.emplace_back(olds[o++].second, nows[n++].second);
    }
    std::ranges::sort(pairs);

    // The longest run of pairs whose new places rise too: for each length, the pair that ends such a run lowest.
    std::vector<std::size_t> ends;
    std::vector<std::ptrdiff_t> before(pairs.size(), -1);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const auto at =
            std::ranges::lower_bound(ends, pairs[pair].second, {}, [&](std::size_t end) { return pairs[end].second; });
        if (at != ends.begin())
            before[pair] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == ends.end())
            ends.push_back(pair);
        else
            *at = pair;
    }
    for (auto pair = ends.empty() ? -1 : static_cast<std::ptrdiff_t>(ends.back()); pair >= 0; pair = before[pair])
        oldKept[pairs[pair].first] = nowKept[pairs[pair].second] = true;
}

} // namespace

Canvas::Canvas(Size target, const Rect& viewport) : m_target(target), m_viewport(viewport) {}

const std::vector<Rect>& Canvas::draw(Renderer& renderer, const DrawList& list, Color background) {
    plan(list, background);
    drawPlanned(renderer, list);
    return m_damage;
}

const std::vector<Rect>& Canvas::plan(const DrawList& list, Color background) {
    if (list.size() != m_listSize || background != m_background)
        forget();
    m_listSize = list.size();
    m_background = background;
    listShapes(list);
    findDamage();
    std::swap(m_shown, m_next);
    m_known = true;
    return m_damage;
}

void Canvas::drawPlanned(Renderer& renderer, const DrawList& list) const {
    if (!m_damage.empty())
        renderer.draw(list, m_viewport, m_background, m_damage, m_bounds);
}

void Canvas::listShapes(const DrawList& list) {
    const Vec2 scale(m_viewport.width / list.size().width, m_viewport.height / list.size().height);
    m_next.clear();
    m_bounds.assign(list.batches().size(), {});
    // At each depth of masks, drawing shows only within the last mask added: an ellipse, within its box.
    std::vector<Rect> masks{m_viewport};
    const Vertex* corners = list.vertices().data();
    auto reach = list.reaches().begin();
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        const Rect clip = toPixels(batch.clip, list.size(), m_viewport).intersection(m_viewport);
        const auto depth = static_cast<std::size_t>(batch.maskDepth);
        const Rect within = depth < masks.size() ? clip.intersection(masks[depth]) : clip;
        const std::uint64_t state = stateOf(batch, clip);
        for (int triangle = 0; triangle < batch.vertexCount; triangle += 3, corners += 3) {
            const auto vertex = static_cast<std::size_t>(corners - list.vertices().data());
            while (reach != list.reaches().end() && reach->firstVertex + reach->vertexCount <= vertex)
                ++reach;
            const bool reached = reach != list.reaches().end() && reach->firstVertex <= vertex;
            const Rect box = boxOf(corners, scale, m_viewport.origin(),
                                   reached ? pixelsOf(reach->box, scale, m_viewport.origin(), within) : within);
            if (box.size().isEmpty())
                continue;
            m_bounds[index] = joined(m_bounds[index], box);
            m_next.push_back({triangleOf(state, corners), box});
        }
        if (batch.step == DrawList::Step::AddMask) {
            masks.resize(depth + 2, m_viewport);
            masks[depth + 1] = m_bounds[index];
        }
    }
}

void Canvas::findDamage() {
    m_damage.clear();
    if (!m_known) {
        m_damage.emplace_back(Vec2(), m_target);
        return;
    }
    std::vector<bool> shownKept(m_shown.size()), nextKept(m_next.size());
    keepCommon(m_shown, m_next, shownKept, nextKept);
    std::vector<Rect> patches;
    for (std::size_t index = 0; index < m_shown.size(); ++index)
        if (!shownKept[index])
            gather(patches, m_shown[index].box);
    for (std::size_t index = 0; index < m_next.size(); ++index)
        if (!nextKept[index])
            gather(patches, m_next[index].box);

    merge(patches);
    float damaged = 0;
    for (const Rect& patch : patches) {
        m_damage.push_back(patch);
        damaged += areaOf(patch);
    }
    if (damaged > kMostDamage * areaOf(m_viewport))
        m_damage.assign(1, {{}, m_target});
}

} // namespace engine
