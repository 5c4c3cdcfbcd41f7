/*
 * Shows one picture in an inner nine-slice pinned to fill the widget, so that resizing the widget
 * stretches it.
 */
#include "engine/widgets/ImageView.h"

#include "engine/widgets/Layout.h"

namespace engine {

ImageView::ImageView() : m_sprite(addPart(create<NineSlice>())) {
    m_sprite->setInsets(NineSlice::kWhole);
    m_sprite->setPin(kFillParent);
}

bool ImageView::init(const std::string& pictureName) {
    setPicture(pictureName);
    return true;
}

// The picture is swapped first because the size comes from its frame. A nine-slice view keeps its
// size unless that is empty.
void ImageView::setPicture(const std::string& pictureName) {
    m_sprite->swapPicture(pictureName);
    if (!m_isNineSlice || size().isEmpty())
        setSize(m_sprite->frame().size());
}

void ImageView::setNineSlice(const Rect& insets) {
    m_isNineSlice = true;
    m_sprite->setInsets(insets);
}

Node* ImageView::cloneAlone() const {
    auto* copy = create<ImageView>(m_sprite->pictureName());
    if (m_isNineSlice)
        copy->setNineSlice(m_sprite->insets());
    return copyWidgetTo(copy);
}

} // namespace engine
