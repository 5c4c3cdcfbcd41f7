#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t lastSerial = 0;

} // namespace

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
    m_image = std::move(image);
}

bool Texture::opaque(const Rect& uv) const {
    const auto [width, height] = m_pixels;
    // Smoothing reads up to half a pixel beyond the part, and the edge's own pixels beyond the picture.
    const auto cell = [](float at, int pixels) {
        return static_cast<int>(std::clamp(std::floor(at), 0.f, static_cast<float>(pixels - 1))) / kOpaqueCell;
    };
    const int left = cell(uv.x * width - 1, width), right = cell(uv.maxX() * width + 1, width);
    const int top = cell(uv.y * height - 1, height), bottom = cell(uv.maxY() * height + 1, height);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (!m_opaqueCells[static_cast<std::size_t>(row * m_cellColumns + column)])
                return false;
    return true;
}

} // namespace engine
