/*
 * Works out what drawing needs to know of a picture while its pixels are in memory: its size in
 * points, a coarse grid of opaque cells, and how far its visible pixels reach. The renderer later
 * takes the pixels away to upload them; the grid still answers `opaque` after that.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A plain counter without locking, so textures are to be made on one thread. The first gets 1.
std::uint64_t lastSerial = 0;

} // namespace

// Columns and rows are rounded up, so a part cell at the edge counts: with cells of 16 pixels, a
// width of 100 gives 7 columns.
Texture::Texture(Image image, float density)
    : m_size(Size(image.width(), image.height()) / density), m_pixels(image.width(), image.height()),
      m_serial(++lastSerial), m_cellColumns((image.width() + kOpaqueCell - 1) / kOpaqueCell),
      m_opaqueCells(static_cast<std::size_t>(m_cellColumns) * ((image.height() + kOpaqueCell - 1) / kOpaqueCell),
                    true) {
    const std::uint8_t* alpha = image.pixels() + 3;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, alpha += 4)
            if (*alpha != 255)
                m_opaqueCells[static_cast<std::size_t>(y / kOpaqueCell * m_cellColumns + x / kOpaqueCell)] = false;
    // `reachWithin` reads `m_image`, so the picture is moved in first, after the loop above has
    // read it.
    m_image = std::move(image);
    m_reach = reachWithin({{}, m_size});
}

bool Texture::opaque(const Rect& uv) const {
    const auto [width, height] = m_pixels;
    // Smoothing reads up to half a pixel beyond the part, and the edge's own pixels beyond the picture.
    const auto cell = [](float at, int pixels) {
        return static_cast<int>(std::clamp(std::floor(at), 0.f, static_cast<float>(pixels - 1))) / kOpaqueCell;
    };
    // A single cell that is not opaque decides for the part, so the answer may be false for an
    // opaque part that shares a cell with clear pixels.
    const int left = cell(uv.x * width - 1, width), right = cell(uv.maxX() * width + 1, width);
    const int top = cell(uv.y * height - 1, height), bottom = cell(uv.maxY() * height + 1, height);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (!m_opaqueCells[static_cast<std::size_t>(row * m_cellColumns + column)])
                return false;
    return true;
}

float Texture::reachWithin(const Rect& part) const {
    // Once the renderer has taken the pixels, the result is 0 for whatever part is asked.
    if (!m_image || part.size().isEmpty())
        return 0;
    const float density = this->density();
    const Vec2 center = part.center() * density;
    const Vec2 radii = Vec2(part.width, part.height) * (density / 2);
    const auto [width, height] = m_pixels;
    // Smoothing reads the pixels next to those of the part too.
    const int left = std::max(0, static_cast<int>(std::floor(part.x * density)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(part.maxX() * density)) + 1);
    const int top = std::max(0, static_cast<int>(std::floor(part.y * density)) - 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(part.maxY() * density)) + 1);
    float farthest = 0;
    for (int y = top; y < bottom; ++y) {
        // In a row, the farthest pixels are the first and the last that show.
        const std::uint8_t* const row = m_image->pixels() + static_cast<std::ptrdiff_t>(y) * width * 4 + 3;
        int first = left, last = right - 1;
        while (first < right && row[first * 4] == 0)
            ++first;
        if (first == right)
            continue;
        while (last > first && row[last * 4] == 0)
            --last;
        // Distances are in halves of the part's sides. In an opaque picture of 4 by 4 at density
        // 1, a corner pixel lies 1.5 / 2 = 0.75 off both ways, and the result is about 1.06.
        const float down = (y + 0.5f - center.y) / radii.y;
        for (const int x : {first, last}) {
            const float across = (x + 0.5f - center.x) / radii.x;
            farthest = std::max(farthest, across * across + down * down);
        }
    }
    return std::sqrt(farthest);
}

} // namespace engine
