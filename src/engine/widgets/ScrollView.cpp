/*
 * Moves a content node behind a clipped view according to one number, the offset from the start. A
 * drag changes it directly, while a timed glide or the speed left by a flick changes it frame by
 * frame in update(). These moves go through setOffset(), which places the content and tells the
 * handler; setContentSize() corrects the offset without telling it. A glide and a coasting speed
 * exclude each other, since scrollTo() clears the speed and a new drag drops the glide.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kPullResistance = 0.4f;
constexpr float kFrictionPerSecond = 4;
constexpr float kSlowestCoast = 20;
constexpr float kBounceBackSeconds = 0.25f;
constexpr float kWheelStep = 70;
constexpr float kWheelSeconds = 0.12f;

} // namespace

ScrollView::ScrollView() : m_content(addPart(create<Node>())) {
    setClip(Clip::Rectangle);
    setTouchEnabled(true);
    setUpdating(true);
}

bool ScrollView::init(Size size, Direction direction) {
    m_direction = direction;
    return Layout::init(size);
}

void ScrollView::setContentSize(Size size) {
    m_wantedContentSize = size;
    m_content->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // A drag or a glide deals with the ends itself; at rest, content that has shrunk would
    // otherwise leave the view past its end.
    if (!m_dragging && !m_glide)
        m_offset -= overshoot(m_offset);
    placeContent();
}

float ScrollView::maxOffset() const {
    return lengthOf(m_content->size()) - lengthOf(size());
}

float ScrollView::overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, maxOffset());
}

void ScrollView::scrollTo(float offset, float seconds) {
    const float goal = offset - overshoot(offset);
    m_speed = 0;
    m_glide.reset();
    if (seconds > 0)
        m_glide = Glide{m_offset, goal, seconds};
    else
        setOffset(goal);
}

void ScrollView::setOffset(float offset) {
    // The old offset is kept so that an end is reported when it is reached, not again while the
    // content is pulled beyond it.
    const float before = std::exchange(m_offset, offset);
    placeContent();
    if (offset == before)
        return;
    notify(m_onScroll, Scroll::Moved);
    if (offset <= 0 && before > 0)
        notify(m_onScroll, Scroll::ReachedStart);
    if (offset >= maxOffset() && before < maxOffset())
        notify(m_onScroll, Scroll::ReachedEnd);
}

void ScrollView::placeContent() {
    // A view 100 high over content 300 high gives -200: at offset 0 the top edges meet, and at
    // offset 200 the bottom edges do.
    const float top = height() - m_content->height();
    m_content->setPosition(m_direction == Direction::Vertical ? Vec2(0, top + m_offset) : Vec2(-m_offset, top));
}

float ScrollView::offsetChange(Vec2 fromWorld, Vec2 toWorld) const {
    const Vec2 moved = toLocal(toWorld) - toLocal(fromWorld);
    return m_direction == Direction::Vertical ? moved.y : -moved.x;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch))
        return false;
    // A finger put down stops a coasting flick at once, but a glide goes on until a drag begins.
    m_speed = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Layout::onTouchMoved(touch);
    float change = offsetChange(touch.previous, touch.location);
    if (!m_dragging) {
        // Measured from where the touch began, so the distance spent on reaching the threshold is
        // not lost when the drag starts.
        change = offsetChange(touch.start, touch.location);
        if (std::abs(change) < kDragThreshold)
            return;
        m_dragging = true;
        m_glide.reset();
        m_offsetAtLastFrame = m_offset;
        input().takeOverTouch(this);
    }
    const float wanted = m_offset + change;
    if (m_bounces)
        setOffset(m_offset + change * (overshoot(wanted) != 0 ? kPullResistance : 1));
    else
        setOffset(wanted - overshoot(wanted));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // After a drag the base class hears of a cancelled touch, not a completed one.
    m_dragging ? Layout::onTouchCancelled(touch) : Layout::onTouchEnded(touch);
    endDrag();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    // Cleared before endDrag(), so a cancelled touch cannot set off a flick.
    m_speed = 0;
    endDrag();
}

void ScrollView::endDrag() {
    // Does nothing for a touch that never became a drag. Both values are reset first, so
    // onDragEnded() starts from rest and decides what moves next.
    if (std::exchange(m_dragging, false))
        onDragEnded(std::exchange(m_speed, 0));
}

void ScrollView::onDragEnded(float speed) {
    // scrollTo() limits its goal to the valid range, so asking for the present offset glides back
    // to the nearer end.
    if (overshoot(m_offset) != 0)
        scrollTo(m_offset, kBounceBackSeconds);
    else if (std::abs(speed) > kSlowestCoast)
        m_speed = speed;
    else
        notify(m_onScroll, Scroll::Stopped);
}

bool ScrollView::onWheel(float notches) {
    if (!isEnabled() || m_dragging || maxOffset() <= 0)
        return false;
    // Counts from the goal of a running glide, so quick notches add up: two of them from 0 aim at
    // 140, not at 70 plus the little already covered.
    scrollTo((m_glide ? m_glide->to : m_offset) - notches * kWheelStep, kWheelSeconds);
    return true;
}

void ScrollView::update(float seconds) {
    if (m_dragging) {
        // Smoothed, since the finger's moves do not arrive evenly.
        if (seconds > 0)
            m_speed = std::lerp(m_speed, (m_offset - std::exchange(m_offsetAtLastFrame, m_offset)) / seconds, 0.4f);
    } else if (isScrolling()) {
        coast(seconds);
        // Asked again because this step may have ended the motion, or a handler may have started
        // another.
        if (!isScrolling())
            notify(m_onScroll, Scroll::Stopped);
    }
}

void ScrollView::coast(float seconds) {
    float next = m_offset + m_speed * seconds;
    if (m_glide) {
        // The cube makes the glide fast at first and gentle at the end: at half time 0.5 is left,
        // its cube is 0.125, and 87.5% of the way is done.
        const float left = std::max(0.f, 1 - (m_glide->elapsed += seconds) / m_glide->seconds);
        // The goal is limited again on each frame, since the content may have changed its length
        // during the glide.
        next = std::lerp(m_glide->to - overshoot(m_glide->to), m_glide->from, left * left * left);
        if (left == 0)
            m_glide.reset();
    } else {
        m_speed *= std::exp(-kFrictionPerSecond * seconds);
        // Coasting ends when it gets too slow to notice or meets an end; it does not bounce there.
        if (std::abs(m_speed) < kSlowestCoast || overshoot(next) != 0)
            m_speed = 0;
        next -= overshoot(next);
    }
    setOffset(next);
}

Node* ScrollView::cloneAlone() const {
    auto* copy = create<ScrollView>(size(), m_direction);
    copy->m_bounces = m_bounces;
    copy->setContentSize(m_wantedContentSize);
    for (const Node* node : m_content->children())
        copy->m_content->add(node->clone());
    return copyLayoutTo(copy);
}

} // namespace engine
