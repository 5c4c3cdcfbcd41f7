#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a share of its picture: a sector from twelve o'clock, or a bar from the left.
class Progress : public Sprite {
public:
    enum class Shape { Radial, Bar };

    /// 0 to 100; 0 at first.
    float percent() const { return m_percent; }
    void setPercent(float percent);
    void setShape(Shape shape) { m_shape = shape; }
    /// Anticlockwise, or from the right.
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override;

private:
    float m_percent = 0;
    Shape m_shape = Shape::Radial;
    bool m_reversed = false;
};

} // namespace engine
