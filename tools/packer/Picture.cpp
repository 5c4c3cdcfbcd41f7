/*
 * Turns catalogue entries into drawings in two stages. Construction resolves an entry into a tree
 * of layers, with markup filled in, references checked and sizes settled, and collects a recipe
 * text on the way. Drawing then walks that tree with cairo and librsvg and leaves the picture
 * unchanged, so it can be repeated at other densities. In both stages a layer's children are
 * placed relative to its inner box.
 */
#include "packer/Picture.h"

#include "packer/Typefaces.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>

namespace packer {
namespace {

constexpr int kLongestSide = 2040;
constexpr int kFoldedSide = 1024;
// Shadows and outlines may reach this far beyond a layer's box.
constexpr double kOverhang = 40;

// Keys with a meaning of their own. markupOf() rejects others unless the layer's template has a
// default for them, so a new layer key must be added here too.
const std::set<std::string> kLayerKeys{"size",  "fold",   "draw",    "svg",    "emoji", "box",
                                       "inset", "rotate", "opacity", "mirror", "erase", "layers"};

int sideOf(const Value& entry, int index) {
    const double side = std::ceil(entry.required("size").asNumbers(2)[index]);
    if (side < 1 || side > kLongestSide)
        entry.fail(fmt::format("a side must be from 1 to {} points", kLongestSide));
    return side;
}

void drawSvg(cairo_t* cairo, const std::string& svg, const RsvgRectangle& viewport, const std::string& origin) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle) {
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        // The message belongs to the error and must be copied before that is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw SourceError(origin + ": " + message);
    }
}

/// A wide background in a square: what lies beyond the square's width is turned and kept in its bottom rows.
Canvas folded(const Canvas& wide, int density) {
    constexpr int kBleed = 8;
    Canvas band(wide.height(), wide.width() - kFoldedSide, density);
    // Maps (x, y) to (height - y, x - 1024), a quarter turn. A picture of 1500 by 400 gives a band
    // 400 wide and 476 high, which is placed from row 1024 - 476 = 548 on, below the 400 rows of
    // the left part.
    const cairo_matrix_t turn{0, 1, -1, 0, double(wide.height()), -kFoldedSide};
    cairo_transform(band.cairo(), &turn);
    band.paste(wide, 0, 0);

    Canvas square(kFoldedSide, kFoldedSide, density);
    square.paste(wide, 0, 0, kFoldedSide);
    square.paste(band, 0, kFoldedSide - band.height(), kBleed);
    return square;
}

} // namespace

Templates::Templates(const std::filesystem::path& folder) : m_definitions(readSource(folder / "_defs.svg")) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string text = readSource(file);
        const auto open = text.find('{');
        const auto close = text.find("-->");
        if (file.path().stem() == "_defs")
            continue;
        if (!text.starts_with("<!--") || open > close)
            throw SourceError(file.path().string() + ":1: a template starts with a comment that holds its defaults");
        m_templates[file.path().stem()] = {
            Value::parse(text.substr(open, close - open), file.path()),
            {.kind = Value::Kind::Text, .text = text.substr(close + 3), .origin = file.path().string() + ":1"}};
    }
}

std::string Templates::markupOf(const Value& layer, Scope scope) const {
    static const Value kNoParameters;
    const auto found = layer["draw"] ? m_templates.find(layer["draw"].asText()) : m_templates.end();
    if (layer["draw"] && found == m_templates.end())
        layer.fail("there is no template \"" + layer["draw"].asText() + '"');
    const Value& defaults = layer["draw"] ? found->second.defaults : kNoParameters;
    for (const auto& [key, value] : layer.members)
        if (!kLayerKeys.contains(key) && !defaults[key])
            value.fail("\"" + key + "\" means nothing here");

    try {
        // Defaults are filled in the order they are written, so one may use w, h and the
        // parameters before it, whether those came from the layer or from their own defaults.
        for (const auto& [key, fallback] : defaults.members)
            scope.names.set(key, layer[key] ? layer[key] : expand(fallback, scope));
        // Values filled into a template are escaped, while the layer's own svg is added as it
        // stands.
        return (layer["draw"] ? interpolate(found->second.markup, scope, escapeXml) : "") + layer["svg"].text;
    } catch (const SourceError& error) {
        layer.fail(error.what());
    }
}

std::string Templates::document(const Value& layer, double width, double height, const Scope& shared) const {
    const std::string markup =
        markupOf(layer, {&shared, Value::object({{"w", Value::of(width)}, {"h", Value::of(height)}})});
    if (markup.empty())
        return {};
    static const std::regex kReference(R"(url\(#([^)]*)\))");
    for (std::sregex_iterator match(markup.begin(), markup.end(), kReference), end; match != end; ++match)
        if ((m_definitions + markup).find("id=\"" + match->str(1) + '"') == std::string::npos &&
            markup.find("id='" + match->str(1) + '\'') == std::string::npos)
            layer.fail("there is no material or filter \"" + match->str(1) + '"');
    // The view box takes in the overhang on both sides: a box 100 wide gives -40 to 140.
    // drawLayer() passes a viewport of the same extent, which keeps one unit at one point, so the
    // two must change together.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {2}" font-family="Roboto" )"
                       R"(font-weight="bold">{3}{4}</svg>)",
                       -kOverhang, width + 2 * kOverhang, height + 2 * kOverhang, m_definitions, markup);
}

// Members are set in the order the class declares them. resolve() appends to m_recipe, so m_root
// must come after it.
Picture::Picture(std::string name, const Value& entry, const Templates& templates, const Scope& shared)
    : m_name(std::move(name)), m_width(sideOf(entry, 0)), m_height(sideOf(entry, 1)), m_recipe(m_name + entry.toJson()),
      m_folded(entry["fold"].numberOr(0) != 0), m_root(resolve(entry, m_width, m_height, templates, shared)) {
    // The left 1024 columns and the turned rest must share 1024 rows: 1500 by 400 needs 476 + 400
    // = 876 and fits, 1500 by 600 needs 1076 and doesn't.
    if (m_folded && (m_width <= kFoldedSide || m_width - kFoldedSide + m_height > kFoldedSide))
        entry.fail("a picture of this size can't be folded");
}

Picture::Layer Picture::resolve(const Value& layer, double width, double height, const Templates& templates,
                                const Scope& shared) {
    const auto box = layer["box"] ? layer["box"].asNumbers(4) : std::vector{0.0, 0.0, width, height};
    const double inset = layer["inset"].numberOr(0);
    // The order matches Layer's fields. A box of [10, 10, 100, 50] with an inset of 5 becomes x
    // 15, y 15, width 90 and height 40.
    Layer result{box[0] + inset,
                 box[1] + inset,
                 box[2] - 2 * inset,
                 box[3] - 2 * inset,
                 layer["rotate"].numberOr(0),
                 layer["opacity"].numberOr(1),
                 layer["mirror"].numberOr(0) != 0,
                 layer["erase"].numberOr(0) != 0};
    result.svg = templates.document(layer, result.width, result.height, shared);
    result.emoji = layer["emoji"].text;
    result.origin = layer.origin;
    // The filled-in markup is part of the recipe, so an edited template changes it even when the
    // entry stays the same.
    m_recipe += result.svg;
    for (const Value& inner : layer["layers"].items)
        result.layers.push_back(resolve(inner, result.width, result.height, templates, shared));
    return result;
}

void Picture::drawLayer(cairo_t* cairo, const Layer& layer) {
    // The group gathers the layer and its children, so opacity applies once to the whole and not
    // to each overlapping part. Popping it also undoes the transformations below.
    cairo_push_group(cairo);
    // Moving the origin to the box's centre and back makes the turn and the mirroring happen about
    // that centre.
    cairo_translate(cairo, layer.x + layer.width / 2, layer.y + layer.height / 2);
    cairo_rotate(cairo, layer.rotation * std::numbers::pi / 180);
    cairo_scale(cairo, layer.mirrored ? -1 : 1, 1);
    cairo_translate(cairo, -layer.width / 2, -layer.height / 2);
    if (!layer.svg.empty())
        drawSvg(cairo, layer.svg, {-kOverhang, -kOverhang, layer.width + 2 * kOverhang, layer.height + 2 * kOverhang},
                layer.origin);
    if (!layer.emoji.empty())
        drawFitted(cairo, "Noto Color Emoji", layer.emoji, layer.width, layer.height);
    for (const Layer& inner : layer.layers)
        drawLayer(cairo, inner);
    cairo_pop_group_to_source(cairo);
    // Erasing cuts the layer's shape out of what its parent has drawn so far and leaves anything
    // beneath the parent alone.
    cairo_set_operator(cairo, layer.erases ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(cairo, layer.opacity);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

Canvas Picture::draw(int density) const {
    Canvas canvas(m_width, m_height, density);
    drawLayer(canvas.cairo(), m_root);
    return m_folded ? folded(canvas, density) : std::move(canvas);
}

} // namespace packer
