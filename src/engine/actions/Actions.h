#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Frames shown one after another on a sprite.
struct Animation {
    std::vector<Frame> frames;
    float secondsPerFrame = 0;
    /// Whether the sprite gets its earlier frame back at the end.
    bool restoresFrame = false;
};

/// Animations by name.
using AnimationCache = std::map<std::string, Animation>;

inline AnimationCache& animations() {
    return shared<AnimationCache>();
}

/// The ready-made actions. Durations come first, in seconds.
///     node->run(act::sequence(act::delay(1), act::spawn(act::fadeOut(0.2f), act::scaleTo(0.2f, 0)), act::remove()));
namespace act {

/// Moves add up: two at once, or a move and a `setPosition`, both count.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// Along a cubic curve from the present position.
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float x, float y);
/// The shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
/// About the X and the Y axis.
ActionPtr flipTo(float seconds, Vec2 degrees);
ActionPtr flipBy(float seconds, Vec2 degrees);
ActionPtr fadeTo(float seconds, int opacity);
/// From the present opacity.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
ActionPtr blink(float seconds, int times);
/// For a `Progress` node.
ActionPtr progressTo(float seconds, float percent);
ActionPtr progress(float seconds, float from, float to);
/// For a sprite.
ActionPtr animate(Animation animation);

/// Hands the running value to a closure, or under a name to the node's `onTween`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply);
ActionPtr tween(float seconds, std::string key, float from, float to);
/// For the game's own actions: `begin` reads the node at the start and returns what to do at each progress, 0 to 1.
ActionPtr custom(float seconds, std::function<std::function<void(float)>(Node&)> begin);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr callWithNode(std::function<void(Node&)> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
/// Removes the node from its parent. What follows at once in a sequence still runs.
ActionPtr remove();

/// Null parts are left out of both.
ActionPtr sequence(std::vector<ActionPtr> parts);
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
template <class... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> callback);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

/// Bends the action's time: the curve maps progress to progress.
ActionPtr ease(ActionPtr action, std::function<float(float)> curve);
ActionPtr backOut(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr exponentialIn(ActionPtr action);
ActionPtr exponentialOut(ActionPtr action);

} // namespace act
} // namespace engine
