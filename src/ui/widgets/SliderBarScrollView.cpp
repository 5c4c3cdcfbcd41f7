/*
 * Hooks a scroll indicator into a scroll view: changes of size, changes of content and each update
 * are passed on to virtual methods that do nothing by default. The second class fills them in with
 * a track and a thumb, both computed anew from the current offset.
 */
#include "ui/widgets/SliderBarScrollView.h"

#include <algorithm>

using namespace engine;

bool SliderBarScrollView::init(Size size) {
    // The bar comes before the base init, so that the hooks already have their nodes should that
    // init set a size.
    createSliderBar();
    return ScrollView::init(size);
}

void SliderBarScrollView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    resizeSliderBarShuttle();
}

void SliderBarScrollView::update(float seconds) {
    ScrollView::update(seconds);
    sliderBarScrolling();
}

void SliderBarScrollView::onResize() {
    resizeSliderBarBg();
    ScrollView::onResize();
}

void ActSliderBarScrollView::createSliderBar() {
    m_track = add(create<NineSlice>("freechip_sliderbar_bg.png", Size(12, 100), Rect(0, 4, 12, 4)),
                  {.anchor = anchor::bottomRight, .z = 20, .name = "track", .hidden = true});
    m_thumb = m_track->add(create<NineSlice>("freechip_sliderbar_shuttle.png", Size(4, 20), Rect(0, 4, 4, 4)),
                           {.at = m_track->size().center(), .z = 30, .name = "thumb"});
}

void ActSliderBarScrollView::setSliderBarShuttleSize(float ratio) {
    m_thumb->setSize({m_thumb->width(), room() * ratio});
}

void ActSliderBarScrollView::resizeSliderBarBg() {
    m_track->setSize({m_track->width(), height()});
    m_track->setPosition({width(), 0});
}

void ActSliderBarScrollView::resizeSliderBarShuttle() {
    // Visibility is settled first, because the scrolling step returns early while the track is
    // hidden.
    m_track->setVisible(maxOffset() > 0);
    sliderBarScrolling();
}

void ActSliderBarScrollView::sliderBarScrolling() {
    if (!m_track->isVisible())
        return;
    // A pull past an end counts as that much more content, which shortens the thumb against that end.
    const float above = std::max(offset(), 0.f);
    const float below = std::max(maxOffset() - offset(), 0.f);
    const float whole = above + height() + below;
    // With a height of 100, a maximum offset of 300 and an offset of 0, the whole is 400: the
    // thumb takes a quarter of the room and its centre lies at 350/400, against the top.
    setSliderBarShuttleSize(height() / whole);
    m_thumb->setY(margin() + room() * (below + height() / 2) / whole);
}
