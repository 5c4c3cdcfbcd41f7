/*
 * Moves a node along a circular arc, computing each position from the progress so that no error
 * builds up.
 */
#include "game/widgets/CircleMoveAct.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace {

ActionPtr turnAbout(float seconds, Vec2 centre, Vec2 start, float angle, int direction) {
    const float turn = direction == 0 ? -angle : angle;
    return act::custom(seconds, [=, arm = start - centre](Node& node) {
        return [=, &node](float progress) {
            const float angleNow = turn * progress;
            // With centre (0, 0), start (10, 0) and a turn of +90 degrees, the node passes (7.1,
            // 7.1) halfway and ends at (0, 10).
            node.setPosition(centre + arm * std::cos(angleNow) + Vec2(-arm.y, arm.x) * std::sin(angleNow));
        };
    });
}

} // namespace

ActionPtr CircleMoveAct::create(float seconds, Vec2 centre, Vec2 start, float degrees, int direction) {
    return turnAbout(seconds, centre, start, radians(degrees), direction);
}

ActionPtr CircleMoveAct::create(float seconds, Vec2 centre, Vec2 start, Vec2 end, int direction) {
    const float chord = (end - start).length();
    const float diameter = 2 * (start - centre).length();
    // A radius of 10 and a chord of 10 give 2 * asin(0.5), or 60 degrees. A chord as long as the
    // diameter or longer gives a half turn, which also covers a radius of zero.
    return turnAbout(seconds, centre, start, 2 * std::asin(chord < diameter ? chord / diameter : 1), direction);
}
