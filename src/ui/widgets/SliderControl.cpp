/*
 * Turns touches along one axis into a value from 0 to 1 and draws that value as a thumb position
 * and a cropped progress picture. A touch is converted to local space, limited to the track,
 * turned into a share of it and handed to setValue, which lays out and then calls back. The axis
 * is a pointer to a Vec2 member, so the same code serves both directions, while the subclasses set
 * the track and choose the crop.
 */
#include "ui/widgets/SliderControl.h"

#include "engine/scene/Input.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Vec2 kGrooveOrigin{143, 61};

} // namespace

void SliderControl::build(const std::string& background, const std::string& progress, const std::string& thumb,
                          const std::string& selectedThumb, Callback callback) {
    m_background = addPart(create<Sprite>(background));
    m_progress = addPart(create<Sprite>(progress), {.name = "progress"});
    m_thumb = addPart(create<Sprite>(thumb), {.name = "thumb"});
    m_selectedThumb = addPart(create<Sprite>(selectedThumb), {.hidden = true});
    // The full frame is kept so that each crop starts from the whole picture and not from the
    // previous crop.
    m_wholeProgress = m_progress->frame();
    m_callback = std::move(callback);
    setSize({std::max(m_background->width(), m_thumb->width()), std::max(m_background->height(), m_thumb->height())});
    setTouchEnabled(true);
}

void SliderControl::setTrack(float start, float end) {
    m_trackStart = start;
    // An end before the start collapses the track to a single point instead of reversing it.
    m_trackEnd = std::max(start, end);
    needsLayout();
}

void SliderControl::setValue(float value) {
    // The value is stored and reported as given; only the drawing limits it to 0 to 1.
    m_value = value;
    needsLayout();
    notify(m_callback, value);
}

float SliderControl::valueForLocation(Vec2 location) const {
    const float length = m_trackEnd - m_trackStart;
    // On a track from 20 to 220, a point at 70 gives 50 / 200 = 0.25. A track without length gives
    // 0, which avoids the division.
    const float share = length > 0 ? std::clamp((location.*m_axis - m_trackStart) / length, 0.f, 1.f) : 0;
    return std::clamp(share, m_minimum, m_maximum);
}

Vec2 SliderControl::locationFromTouch(const Touch& touch) const {
    Vec2 location = toLocal(touch.location);
    location.*m_axis = std::clamp(location.*m_axis, m_trackStart, m_trackEnd);
    return location;
}

bool SliderControl::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void SliderControl::onTouchMoved(const Touch& touch) {
    input().takeOverTouch(this);
    setValue(valueForLocation(locationFromTouch(touch)));
}

void SliderControl::updateLook() {
    m_thumb->setVisible(!isPressed());
    m_selectedThumb->setVisible(isPressed());
}

void SliderControl::needsLayout() {
    const float share = std::clamp(m_value, 0.f, 1.f);
    Vec2 place = size().center();
    place.*m_axis = std::lerp(m_trackStart, m_trackEnd, share);
    m_thumb->setPosition(place);
    m_selectedThumb->setPosition(place);
    // This must follow the placing of the thumb, since the horizontal slider crops at the thumb's
    // position.
    m_progress->setFrame(m_wholeProgress.cropped(uncovered(m_wholeProgress.size(), share)));
}

bool HorizontalSlider::init(const std::string& backgroundImage, const std::string& progressImage,
                            const std::string& thumbImage, const std::string& selectedThumbImage, Callback callback) {
    build(backgroundImage, progressImage, thumbImage, selectedThumbImage, std::move(callback));
    background()->setPosition(size().center());
    progress()->setAnchor(anchor::left);
    progress()->setPosition(size().center() - Vec2(progress()->width() / 2, 0));
    // The thumb's centre stops half its width from each end: a thumb of 40 on a progress picture
    // of 300 runs from 20 to 280.
    setTrack(thumb()->width() / 2, progress()->width() - thumb()->width() / 2);
    setValue(0);
    return true;
}

void HorizontalSlider::setThumbVisibleSize(Size size) {
    setTrack(size.width / 2, background()->width() - size.width / 2);
}

Rect HorizontalSlider::uncovered(Size whole, float) const {
    return {0, 0, std::min(thumb()->position().x, whole.width), whole.height};
}

bool VerticalSlider::init(const std::string& backgroundImage, const std::string& progressImage,
                          const std::string& thumbImage, const std::string& selectedThumbImage, Callback callback) {
    build(backgroundImage, progressImage, thumbImage, selectedThumbImage, std::move(callback));
    background()->setAnchor(anchor::bottom);
    background()->setPosition(size().at(anchor::bottom));
    progress()->setAnchor(anchor::bottomLeft);
    progress()->setPosition(kGrooveOrigin);
    setTrack(thumb()->height() / 2 + 58, thumb()->height() / 2 + 382);
    setValue(0);
    return true;
}

bool VerticalSlider::isHitAt(Vec2 world) const {
    return Rect(0, kGrooveOrigin.y, width(), trackEnd() + thumb()->height() / 2).contains(toLocal(world));
}

Rect VerticalSlider::uncovered(Size whole, float share) const {
    // The crop is measured from the top, so a share of 0.25 in a height of 400 gives y = 300 and
    // height 100. With the bottom-left anchor the picture then grows upwards.
    return {0, whole.height * (1 - share), whole.width, whole.height * share};
}
