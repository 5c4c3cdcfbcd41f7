#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its middle stretches.
class NineSlice : public Sprite {
public:
    /// Insets that stretch all of the picture.
    static constexpr Rect kWhole{0, 0, 1e6, 1e6};

    using Sprite::init;
    bool init(const std::string& pictureName, Size size, const Rect& insets = {});

    /// The part that stretches, in points from the picture's top left. With no insets that is the middle third; a zero
    /// width or height from 0 stretches the whole of that direction.
    void setInsets(const Rect& insets) { m_insets = insets; }
    const Rect& insets() const { return m_insets; }
    /// Changes the picture and keeps the size.
    void swapPicture(const std::string& pictureName);

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override;

private:
    Rect m_insets;
};

} // namespace engine
