#pragma once

#include "packer/Canvas.h"
#include "packer/Expand.h"

#include <map>

namespace packer {

/// The SVG templates by name, and the gradients and filters that they share.
class Templates {
public:
    explicit Templates(const std::filesystem::path& folder);

    /// The whole SVG document for a layer of that size.
    std::string document(const Value& layer, double width, double height, const Scope& shared) const;

private:
    struct Template {
        Value defaults;
        Value markup;
    };

    std::string markupOf(const Value& layer, Scope scope) const;

    std::map<std::string, Template> m_templates;
    std::string m_definitions;
};

/// One entry of the catalogue, worked out to the point where only the drawing is left.
class Picture {
public:
    Picture(std::string name, const Value& entry, const Templates& templates, const Scope& shared);

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Equal for pictures that come out the same.
    const std::string& recipe() const { return m_recipe; }
    Canvas draw(int density) const;

private:
    struct Layer {
        double x, y, width, height;
        double rotation;
        double opacity;
        bool mirrored;
        bool erases;
        std::string svg;
        std::string emoji;
        std::vector<Layer> layers;
        std::string origin;
    };

    Layer resolve(const Value& layer, double width, double height, const Templates& templates, const Scope& shared);
    static void drawLayer(cairo_t* cairo, const Layer& layer);

    std::string m_name;
    int m_width;
    int m_height;
    std::string m_recipe;
    bool m_folded;
    Layer m_root;
};

} // namespace packer
