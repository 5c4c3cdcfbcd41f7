#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace packer {

/// Pixels being drawn, with a drawing context that counts in points.
class Canvas {
public:
    Canvas(int width, int height, int density);

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cairo() const { return m_cairo.get(); }

    /// Copies another canvas to that place, and repeats its edge pixels `bleed` points further out.
    void paste(const Canvas& other, double x, double y, double bleed = 0);
    /// A JPEG if the name ends in ".jpg", otherwise a PNG.
    std::string encode(const std::string& name) const;

private:
    int m_width;
    int m_height;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

} // namespace packer
