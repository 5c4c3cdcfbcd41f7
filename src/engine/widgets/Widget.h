#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that claims the touches within its size. It takes none until it has a handler or touch is enabled.
class Widget : public Node {
public:
    Widget() { setAnchor(anchor::center); }

    /// A disabled widget takes no touches, and neither do the widgets in it. Its look does not change: see `setBright`.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isBright() const { return m_bright; }
    void setBright(bool bright);
    /// Whether the finger is down on it.
    bool isPressed() const { return m_pressed; }

    /// A release outside the widget counts as cancelled.
    void setOnTouch(std::function<void(TouchPhase)> handler);
    void setOnClick(std::function<void()> handler);
    /// The touch that the handlers are being called for.
    const Touch& touch() const { return m_touch; }
    /// Makes the touched area larger than the widget, about its centre.
    void setTouchAreaScale(float x, float y) { m_touchAreaScale = {x, y}; }
    /// Whether a finger there would be on the widget.
    virtual bool isHitAt(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool losesTouchWhenCovered() const override { return true; }

protected:
    /// Called when pressed, bright or enabled has changed.
    virtual void updateLook() {}
    /// Called on a release inside, before the handlers.
    virtual void onClick() {}
    Node* cloneAlone() const override { return copyWidgetTo(create<Widget>()); }
    Node* copyWidgetTo(Widget* other) const;

private:
    bool isEnabledWithParents() const;
    void report(TouchPhase phase, const Touch& touch, bool pressed);

    bool m_enabled = true;
    bool m_bright = true;
    bool m_pressed = false;
    Vec2 m_touchAreaScale{1, 1};
    Touch m_touch;
    std::function<void(TouchPhase)> m_onTouch;
    std::function<void()> m_onClick;
};

} // namespace engine
