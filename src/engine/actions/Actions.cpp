/*
 * Builds the ready-made actions, all but the delay, out of one class that is given closures
 * instead of being derived from. A factory passes a `Begin`; `start` calls it with the node, and
 * it reads the starting values and returns an `Apply`, which `seek` then calls with the progress.
 * Actions that have an opposite also pass a `Reverse`. So `start` has to come before the first
 * `seek`, and the node has to outlive the run, since the `Apply` holds it by reference.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Progress.h"

#include <algorithm>

namespace engine::act {
namespace {

using Apply = std::function<void(float)>;
using Begin = std::function<Apply(Node&)>;
using Reverse = std::function<ActionPtr()>;

class Tween : public Action {
public:
    Tween(float seconds, Begin begin, Reverse reverse)
        : Action(seconds), m_begin(std::move(begin)), m_reverse(std::move(reverse)) {}

    // Asks `m_begin` anew at every start, so a repeated `moveBy` of 10 goes on from where the last
    // round ended: 0 to 10, then 10 to 20.
    void start(Node& node) override { m_apply = m_begin(node); }
    // An action without length goes straight to progress 1, which also avoids dividing by zero.
    // Under an easing the progress can leave the range 0 to 1.
    void seek(Node&, double seconds) override { m_apply(duration() > 0 ? seconds / duration() : 1); }
    ActionPtr reversed() const override { return m_reverse ? m_reverse() : nullptr; }

private:
    // Has to live as long as `m_apply`, because some of the closures it returns refer to values
    // captured in it.
    Begin m_begin;
    Reverse m_reverse;
    Apply m_apply;
};

// The reverse is a closure, called only on demand. Built at once, `fadeIn` would make a `fadeOut`,
// which would make a `fadeIn`, without end.
ActionPtr reversible(float seconds, Begin begin, Reverse reverse) {
    return std::make_shared<Tween>(seconds, std::move(begin), std::move(reverse));
}

// The effect runs at every `seek`, so whoever drives the action has to seek it just once per run.
ActionPtr instant(std::function<void(Node&)> effect, Reverse reverse) {
    return reversible(
        0, [effect = std::move(effect)](Node& node) { return [&](float) { effect(node); }; }, std::move(reverse));
}

float mix(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

/// Takes a property from its present value to the one that `goal` makes of it.
template <class Get, class Set, class Goal>
Begin change(Get get, Set set, Goal goal) {
    // Both ends are fixed when the run starts. Each step sets a mix of the two, so what others do
    // to the property meanwhile is overwritten.
    return [=](Node& node) -> Apply {
        const auto from = std::invoke(get, node);
        return [&node, set, from, to = goal(from)](float progress) { std::invoke(set, node, mix(from, to, progress)); };
    };
}

/// Follows a path from the present position. Whatever else moves the node meanwhile shifts the path.
Apply follow(Node& node, std::function<Vec2(float)> path) {
    return [&node, path = std::move(path), shift = Vec2(), last = node.position()](float progress) mutable {
        // Takes up what others did since the last step. If this path left the node at x 10 and it
        // is now at 15, `shift` grows by 5 and all later points lie 5 further on.
        shift += node.position() - last;
        last = path(progress) + shift;
        node.setPosition(last);
    };
}

Apply hop(Node& node, Vec2 to, float height, int jumps) {
    return follow(node, [=, from = node.position()](float progress) {
        // Each jump is a parabola that peaks at `height`: with 2 jumps, progress 0.25 is 0.5
        // within the jump, and 4 * 0.5 * 0.5 is 1. With 0 jumps this stays 0, which leaves the
        // straight line that `moveTo` and `moveBy` need.
        const float withinJump = std::fmod(progress * jumps, 1.f);
        return mix(from, to, progress) + Vec2(0, 4 * height * withinJump * (1 - withinJump));
    });
}

void setScaleXY(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

void setOpacity(Node& node, float opacity) {
    node.setOpacity(std::lround(opacity));
}

Begin fading(int opacity) {
    return change(&Node::opacity, setOpacity, [=](float) { return opacity; });
}

Begin progressing(std::optional<float> from, float to) {
    return [=](Node& node) -> Apply {
        // A node that is no `Progress` makes this throw `std::bad_cast` when the run starts.
        auto& bar = dynamic_cast<Progress&>(node);
        return [&bar, to, start = from.value_or(bar.percent())](float t) { bar.setPercent(mix(start, to, t)); };
    };
}

} // namespace

ActionPtr custom(float seconds, Begin begin) {
    return reversible(seconds, std::move(begin), nullptr);
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return custom(seconds, [=](Node& node) { return hop(node, position, height, jumps); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return reversible(
        seconds, [=](Node& node) { return hop(node, node.position() + offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return custom(seconds, change(&Node::scaleXY, setScaleXY, [=](Vec2) { return Vec2(x, y); }));
}

ActionPtr scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

ActionPtr scaleBy(float seconds, float x, float y) {
    return reversible(seconds,
                      change(&Node::scaleXY, setScaleXY, [=](Vec2 from) { return Vec2(from.x * x, from.y * y); }),
                      [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return custom(seconds, [=](Node& node) -> Apply {
        // `std::remainder` gives -180 to 180. From 350 to 10 degrees it yields 20, so `from`
        // becomes -10 and the node turns 20 forwards instead of 340 back. Shifting the start and
        // not the target lets the run end on `degrees` itself.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.f);
        return [=, &node](float progress) { node.setRotation(mix(from, degrees, progress)); };
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return reversible(seconds, change(&Node::rotation, &Node::setRotation, [=](float from) { return from + degrees; }),
                      [=] { return rotateBy(seconds, -degrees); });
}

ActionPtr flipTo(float seconds, Vec2 degrees) {
    return custom(seconds, change(&Node::flip, &Node::setFlip, [=](Vec2) { return degrees; }));
}

ActionPtr flipBy(float seconds, Vec2 degrees) {
    return reversible(seconds, change(&Node::flip, &Node::setFlip, [=](Vec2 from) { return from + degrees; }),
                      [=] { return flipBy(seconds, -degrees); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return custom(seconds, fading(opacity));
}

// The reverse fades to 0, not back to the opacity at which this one began.
ActionPtr fadeIn(float seconds) {
    return reversible(seconds, fading(255), [=] { return fadeOut(seconds); });
}

ActionPtr fadeOut(float seconds) {
    return reversible(seconds, fading(0), [=] { return fadeIn(seconds); });
}

ActionPtr tintTo(float seconds, Color color) {
    return custom(seconds, [=](Node& node) -> Apply {
        return [=, &node, from = node.color()](float progress) {
            // The clamp is for easings that overshoot: from 0 to 255, a progress of 1.1 would give
            // about 280.
            const auto channel = [&](int a, int b) {
                return std::clamp<int>(std::lround(mix(a, b, progress)), 0, 255);
            };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

ActionPtr blink(float seconds, int times) {
    return custom(seconds, [=](Node& node) -> Apply {
        // Each blink is hidden in its first half and shown in its second: with 2 blinks the node
        // shows from just after progress 0.25 until 0.5. The end brings back the visibility found
        // here.
        return [=, &node, wasVisible = node.isVisible()](float progress) {
            node.setVisible(progress < 1 ? std::fmod(progress * times, 1.f) > 0.5f : wasVisible);
        };
    });
}

ActionPtr progressTo(float seconds, float percent) {
    return custom(seconds, progressing(std::nullopt, percent));
}

ActionPtr progress(float seconds, float from, float to) {
    return reversible(seconds, progressing(from, to), [=] { return progress(seconds, to, from); });
}

ActionPtr animate(Animation animation) {
    const int count = static_cast<int>(animation.frames.size());
    const float seconds = count * animation.secondsPerFrame;
    return custom(seconds, [count, animation = std::move(animation)](Node& node) -> Apply {
        auto& sprite = dynamic_cast<Sprite&>(node);
        // An empty animation must not reach the clamp, whose upper bound would be -1. With 4
        // frames, progress 0.5 shows index 2, and progress 1 is held at index 3.
        return [&, earlier = sprite.frame()](float progress) {
            if (count == 0 || (progress >= 1 && animation.restoresFrame))
                sprite.setFrame(earlier);
            else
                sprite.setFrame(animation.frames[std::clamp<int>(progress * count, 0, count - 1)]);
        };
    });
}

ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return custom(seconds, [=](Node&) { return [&](float progress) { apply(mix(from, to, progress)); }; });
}

ActionPtr tween(float seconds, std::string key, float from, float to) {
    return custom(seconds,
                  [=](Node& node) { return [&](float progress) { node.onTween(key, mix(from, to, progress)); }; });
}

// Reverses to a delay of the same length, so that a reversed sequence keeps its pauses; a null
// would be dropped there.
ActionPtr delay(float seconds) {
    class Delay : public Action {
    public:
        using Action::Action;
        void seek(Node&, double) override {}
        ActionPtr reversed() const override { return delay(static_cast<float>(duration())); }
        bool isIdle() const override { return true; }
    };
    return std::make_shared<Delay>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    // Calling an empty `std::function` would throw, so an absent callback is skipped.
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

ActionPtr callWithNode(std::function<void(Node&)> callback) {
    return instant(std::move(callback), nullptr);
}

ActionPtr place(Vec2 position) {
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

ActionPtr remove() {
    return callWithNode(&Node::removeFromParent);
}

} // namespace engine::act
