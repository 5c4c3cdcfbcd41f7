/*
 * Holds a picture frame and draws it over the node's size, with the flips applied to the paint
 * only at drawing. Setting a picture by name passes through setFrame, which resets both name and
 * size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

bool Sprite::init(const std::string& pictureName) {
    setPicture(pictureName);
    return true;
}

bool Sprite::init(Frame frame) {
    setFrame(std::move(frame));
    return true;
}

void Sprite::setPicture(const std::string& pictureName) {
    std::string name = pictureName; // the argument may be our own member
    setFrame(picture(name));
    // Must follow setFrame, which clears the name.
    m_pictureName = std::move(name);
}

void Sprite::setFrame(Frame frame) {
    m_frame = std::move(frame);
    m_pictureName.clear();
    setSize(m_frame.size());
}

void Sprite::draw(DrawList& list, const Paint& paint) {
    list.picture(mirrored(paint), m_frame, {{}, size()});
}

Sprite* Sprite::copyPictureTo(Sprite* other) const {
    // Writes the fields directly, as setFrame would clear the name and change the other sprite's
    // size.
    other->m_frame = m_frame;
    other->m_pictureName = m_pictureName;
    other->m_flippedX = m_flippedX;
    other->m_flippedY = m_flippedY;
    return other;
}

Paint Sprite::mirrored(Paint paint) const {
    // x becomes width - x, which keeps the picture in its place: at a width of 100, 30 lands on
    // 70.
    if (m_flippedX)
        paint.transform = paint.transform * Transform{-1, 0, 0, 1, width(), 0};
    if (m_flippedY)
        paint.transform = paint.transform * Transform{1, 0, 0, -1, 0, height()};
    return paint;
}

} // namespace engine
