#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen, which ignores its anchor (the centre) until told otherwise.
class Layer : public Node {
public:
    Layer();

protected:
    Node* cloneAlone() const override { return create<Layer>(); }
};

/// A layer filled with its colour at its opacity; clear until it is given one. Its children do not fade with it.
class ColorLayer : public Layer {
public:
    ColorLayer();

    bool init(Color color = colors::clear);
    bool init(Color color, Size size);

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override { return create<ColorLayer>(); }
};

/// The root of what the screen shows.
class Scene : public Layer {};

} // namespace engine
