#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture that can be touched, stretched over the widget's size.
class ImageView : public Widget {
public:
    ImageView();

    bool init(const std::string& pictureName = {});

    /// Gives the view the picture's size, unless it is a nine-slice.
    void setPicture(const std::string& pictureName);
    void setNineSlice(const Rect& insets = {});
    Sprite* sprite() const { return m_sprite; }

protected:
    Node* cloneAlone() const override;

private:
    NineSlice* m_sprite;
    bool m_isNineSlice = false;
};

} // namespace engine
