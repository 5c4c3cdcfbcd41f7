#pragma once

#include "packer/Value.h"

#include <cairo.h>

namespace packer {

/// The width of a text in Roboto Bold, at size 1.
double textWidth(const std::string& text);

/// The character of a Font Awesome icon, by its name.
std::string iconGlyph(const Value& name);

/// Draws the text centred in a box at the origin, as large as fits. Unlike SVG text, this draws emoji in colour.
void drawFitted(cairo_t* cairo, const std::string& font, const std::string& text, double width, double height);

} // namespace packer
