#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// A window onto larger content, moved by dragging and by the wheel. Add what scrolls to `content()`.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };
    /// The start is the top or the left.
    enum class Scroll { Moved, ReachedStart, ReachedEnd, Stopped };

    ScrollView();

    bool init(Size size = {}, Direction direction = Direction::Vertical);

    Node* content() const { return m_content; }
    /// Never smaller than the view. What shows at the start of the view stays there.
    virtual void setContentSize(Size size);
    Direction direction() const { return m_direction; }
    /// Whether the content can be pulled past its ends. Off.
    void setBounce(bool bounce) { m_bounces = bounce; }
    /// Hears every move, each end reached, and the content coming to rest; a flick always glides on.
    void setOnScroll(std::function<void(Scroll)> handler) { m_onScroll = std::move(handler); }

    /// Points scrolled from the start, and the most there can be.
    float offset() const { return m_offset; }
    float maxOffset() const;
    bool isScrolling() const { return m_dragging || m_glide.has_value() || m_speed != 0; }

    /// At once when `seconds` is 0.
    void scrollTo(float offset, float seconds = 0);
    void scrollToPercent(float percent, float seconds = 0) { scrollTo(maxOffset() * percent / 100, seconds); }
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(maxOffset(), seconds); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool watchesTouchesInside() const override { return true; }
    bool onWheel(float notches) override;

protected:
    void update(float seconds) override;
    bool isResting() const override { return !isScrolling(); }
    void onResize() override { setContentSize(m_wantedContentSize); }
    Node* cloneAlone() const override;
    /// The finger has let go after a drag, at that many points of offset a second.
    virtual void onDragEnded(float speed);
    /// The part of a size that lies in the direction of scrolling.
    float lengthOf(Size size) const { return m_direction == Direction::Vertical ? size.height : size.width; }

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    float offsetChange(Vec2 fromWorld, Vec2 toWorld) const;
    float overshoot(float offset) const;
    void setOffset(float offset);
    void placeContent();
    void endDrag();
    void coast(float seconds);

    Node* m_content;
    Size m_wantedContentSize;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = false;
    float m_offset = 0;
    bool m_dragging = false;
    float m_offsetAtLastFrame = 0;
    float m_speed = 0;
    std::optional<Glide> m_glide;
    std::function<void(Scroll)> m_onScroll;
};

} // namespace engine
