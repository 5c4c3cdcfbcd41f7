/*
 * Draws on a cairo image in points, pastes one such image onto another, and turns the result into
 * PNG or JPEG bytes. The context keeps its surface alive, and the pixel size is read back from
 * that surface when it is needed. Encoding flushes the surface, undoes cairo's premultiplied alpha
 * and hands the packed bytes to gdk-pixbuf.
 */
#include "packer/Canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace packer {
namespace {

cairo_t* makeContext(int width, int height, int density) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * density, height * density);
    cairo_t* cairo = cairo_create(surface);
    // The context holds its own reference, so the surface lives on until cairo_destroy.
    cairo_surface_destroy(surface);
    cairo_scale(cairo, density, density);
    return cairo;
}

/// Red, green, blue and, if wanted, alpha; not premultiplied.
std::vector<std::uint8_t> straightPixels(cairo_surface_t* surface, int channels) {
    const std::size_t count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<std::uint8_t> bytes(count * channels);
    std::uint8_t* target = bytes.data();
    for (const std::uint32_t* pixel = source; pixel != source + count; ++pixel, target += channels) {
        const unsigned alpha = *pixel >> 24;
        // Adding half of alpha makes the division round: a stored 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. At alpha 0 the colour keeps the vector's zeros, and nothing is divided
        // by zero.
        for (int channel = 0; channel < 3 && alpha > 0; ++channel)
            target[channel] = ((*pixel >> (16 - 8 * channel) & 255) * 255 + alpha / 2) / alpha;
        if (channels == 4)
            target[3] = alpha;
    }
    return bytes;
}

} // namespace

Canvas::Canvas(int width, int height, int density)
    : m_width(width), m_height(height), m_cairo(makeContext(width, height, density), cairo_destroy) {}

void Canvas::paste(const Canvas& other, double x, double y, double bleed) {
    cairo_surface_t* source = cairo_get_target(other.cairo());
    const double density = static_cast<double>(cairo_image_surface_get_width(source)) / other.width();
    cairo_save(cairo());
    // Cairo fixes a path in device space as it is built, so the rectangle stays in target points
    // and the scaling below changes just the source: 20 pixels at density 2 cover 10 points.
    cairo_rectangle(cairo(), x - bleed, y - bleed, other.width() + 2 * bleed, other.height() + 2 * bleed);
    cairo_translate(cairo(), x, y);
    cairo_scale(cairo(), 1 / density, 1 / density);
    cairo_set_source_surface(cairo(), source, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
    cairo_fill(cairo());
    cairo_restore(cairo());
}

std::string Canvas::encode(const std::string& name) const {
    const bool jpeg = name.ends_with(".jpg");
    const int channels = jpeg ? 3 : 4;
    cairo_surface_t* surface = cairo_get_target(cairo());
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const std::vector<std::uint8_t> pixels = straightPixels(surface, channels);

    // The pixbuf borrows the pixels without copying them, so the vector must outlive it.
    GdkPixbuf* picture =
        gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, !jpeg, 8, width,
                                 cairo_image_surface_get_height(surface), width * channels, nullptr, nullptr);
    gchar* bytes = nullptr;
    gsize size = 0;
    const bool saved = gdk_pixbuf_save_to_buffer(picture, &bytes, &size, jpeg ? "jpeg" : "png", nullptr,
                                                 jpeg ? "quality" : "compression", jpeg ? "96" : "2", nullptr);
    g_object_unref(picture);
    const std::unique_ptr<gchar, decltype(&g_free)> owner(bytes, g_free);
    if (!saved)
        throw std::runtime_error("can't encode " + name);
    return {bytes, size};
}

} // namespace packer
