#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, stretched over its size. A missing picture is reported and leaves the sprite empty.
class Sprite : public Node {
public:
    Sprite() { setAnchor(anchor::center); }

    /// From a frame's or a file's name.
    bool init(const std::string& pictureName = {});
    bool init(Frame frame);

    /// Both give the sprite the picture's size.
    void setPicture(const std::string& pictureName);
    void setFrame(Frame frame);
    const Frame& frame() const { return m_frame; }
    /// Empty unless the picture was set by name.
    const std::string& pictureName() const { return m_pictureName; }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override { return copyPictureTo(create<Sprite>()); }
    Sprite* copyPictureTo(Sprite* other) const;
    /// The paint, mirrored as the sprite is.
    Paint mirrored(Paint paint) const;

private:
    Frame m_frame;
    std::string m_pictureName;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
