#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A panel: a widget anchored at its bottom left, with an optional background.
class Layout : public Widget {
public:
    Layout() { setAnchor(anchor::bottomLeft); }

    bool init(Size size = {});

    void setBackgroundColor(Color color) { m_backgroundColor = color; }
    /// A nine-slice over the whole panel.
    void setBackground(const std::string& pictureName, const Rect& insets = {});
    /// From now on the visible children are stacked from the top down, in the order of drawing.
    void setStacked(float spacing = 0);
    /// Stacks at once; this also happens in every frame that runs.
    void stackChildren();

protected:
    void draw(DrawList& list, const Paint& paint) override;
    void onEnter() override;
    void update(float) override { stackChildren(); }
    bool isResting() const override { return true; }
    Node* cloneAlone() const override { return copyLayoutTo(create<Layout>()); }
    Node* copyLayoutTo(Layout* other) const;

private:
    Color m_backgroundColor = colors::clear;
    NineSlice* m_background = nullptr;
    std::optional<float> m_stackSpacing;
};

/// The pin of a node that covers its parent.
inline const Pin kFillParent{Relative{anchor::center, {}}, Relative{{1, 1}, {}}};

/// Moves the node so that the top left corner of its bounding box lies there.
void placeTopLeft(Node& node, Vec2 corner);

} // namespace engine
