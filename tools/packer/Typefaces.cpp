/*
 * Measures and draws text with Pango and looks up icon characters in Font Awesome's list of names.
 * Text is laid out at one fixed size and the result scaled afterwards, so a width is a proportion
 * and a drawing fits the box it is given.
 */
#include "packer/Typefaces.h"

#include <pango/pangocairo.h>

#include <memory>

namespace packer {
namespace {

constexpr double kLayoutSize = 109; // the size of the emoji font's pictures
constexpr const char* kIconNames = "/usr/share/fonts-font-awesome/less/variables.less";

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(const std::string& font, const std::string& text) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context, so this one can go at once.
    g_object_unref(context);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    // An absolute size doesn't depend on the font map's resolution, so textWidth() can divide by
    // it: a result of 2.5 means 50 units at size 20.
    pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

PangoRectangle extentOf(const Layout& layout) {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    return logical;
}

} // namespace

double textWidth(const std::string& text) {
    return extentOf(layOut("Roboto Bold", text)).width / kLayoutSize;
}

std::string iconGlyph(const Value& name) {
    if (name.asText().empty())
        return {};
    // Read once, on first use; threads that arrive meanwhile wait for it.
    static const std::string names = readSource(kIconNames);
    // The colon ends the name, so a name that merely begins another icon's name doesn't match it.
    // Four hexadecimal digits are read after the backslash.
    const std::string entry = "@fa-var-" + name.asText() + ": \"\\";
    const auto found = names.find(entry);
    if (found == names.npos)
        name.fail("there is no icon \"" + name.asText() + '"');
    // g_unichar_to_utf8 writes up to 6 bytes without a closing zero and returns their number.
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(std::stoi(names.substr(found + entry.size(), 4), nullptr, 16), bytes));
}

void drawFitted(cairo_t* cairo, const std::string& font, const std::string& text, double width, double height) {
    const Layout layout = layOut(font, text);
    const PangoRectangle extent = extentOf(layout);
    if (extent.width <= 0)
        return;

    // Drawn at its own size and then scaled as a picture, which keeps small emoji smooth.
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extent.width, extent.height);
    cairo_t* onFull = cairo_create(full);
    cairo_set_source_rgb(onFull, 1, 1, 1);
    pango_cairo_show_layout(onFull, layout.get());
    cairo_destroy(onFull);

    // The smaller factor keeps both sides within the box: a text of 100 by 50 in a box of 200 by
    // 50 stays at scale 1.
    const double scale = std::min(width / extent.width, height / extent.height);
    cairo_save(cairo);
    cairo_translate(cairo, width / 2, height / 2);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, full, -extent.width / 2.0, -extent.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BEST);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(full);
}

} // namespace packer
