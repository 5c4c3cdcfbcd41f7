/*
 * Plays keyframes on named nodes. init() turns each track into a node, a function that applies one
 * property, and keys sorted by frame; update() moves the current frame on at 60 per second, and
 * goToFrame() poses all nodes for it. Time is counted in frames everywhere but in update()'s
 * argument.
 */
#include "engine/layout/Timeline.h"

#include "engine/core/Problems.h"
#include "engine/layout/AssetJson.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

using Apply = void (*)(Node&, const Json&, const Json&, float);
using Easing = float (*)(float);

float mixedNumber(const Json& from, const Json& to, float t) {
    return std::lerp(numberOf(from), numberOf(to), t);
}

Vec2 mixedPair(const Json& from, const Json& to, float t) {
    return pairOf(from) * (1 - t) + pairOf(to) * t;
}

void applyScale(Node& node, const Json& from, const Json& to, float t) {
    const Vec2 scale = mixedPair(from, to, t);
    node.setScale(scale.x, scale.y);
}

// Pictures don't blend: the earlier key's holds until the next key is reached. The comparison
// avoids setting the same picture again on every update.
void applyPicture(Node& node, const Json& from, const Json&, float) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->pictureName() != textOf(from))
        sprite->setPicture(textOf(from));
}

Apply propertyNamed(const std::string& name) {
    using Value = const Json&;
    static const std::map<std::string, Apply> kProperties{
        {"at", [](Node& node, Value a, Value b, float t) { node.setPosition(mixedPair(a, b, t)); }},
        {"x", [](Node& node, Value a, Value b, float t) { node.setX(mixedNumber(a, b, t)); }},
        {"y", [](Node& node, Value a, Value b, float t) { node.setY(mixedNumber(a, b, t)); }},
        {"rotation", [](Node& node, Value a, Value b, float t) { node.setRotation(mixedNumber(a, b, t)); }},
        {"opacity", [](Node& node, Value a, Value b, float t) { node.setOpacity(std::lround(mixedNumber(a, b, t))); }},
        {"visible", [](Node& node, Value a, Value, float) { node.setVisible(flagOf(a)); }},
        {"scale", applyScale},
        {"picture", applyPicture}};
    const auto found = kProperties.find(name);
    return found == kProperties.end() ? nullptr : found->second;
}

// Maps progress from 0 to 1 onto the same range. Halfway, "in" gives 0.25, "out" 0.75 and "smooth"
// 0.5; an unknown or absent name is linear.
Easing easingNamed(const std::string& name) {
    if (name == "in")
        return [](float t) { return t * t; };
    if (name == "out")
        return [](float t) { return t * (2 - t); };
    if (name == "smooth")
        return [](float t) { return t * t * (3 - 2 * t); };
    return [](float t) { return t; };
}

} // namespace

bool Timeline::init(Node* root, const Json& tracks) {
    for (const auto& [nodeName, properties] : tracks.members())
        for (const auto& [property, keys] : properties.members()) {
            Track track{root->require(nodeName), propertyNamed(property)};
            for (const Json& key : keys.items())
                track.keys.push_back({numberOf(key.at(0)), key.at(1), easingNamed(textOf(key.at(2)))});
            // goToFrame() searches the keys by halves and needs at least one, so a track that is
            // empty, out of order or of an unknown property is reported and left out. The others
            // still play.
            if (track.apply && !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Key::frame))
                m_tracks.push_back(std::move(track));
            else
                reportProblem("bad track \"" + property + "\" of \"" + nodeName + '"');
        }
    return true;
}

void Timeline::play(float firstFrame, float lastFrame, bool loop) {
    m_firstFrame = firstFrame;
    m_lastFrame = lastFrame;
    // A loop needs a length above 0, because update() divides by it.
    m_loops = loop && lastFrame > firstFrame;
    setUpdating(m_playing = true);
    goToFrame(firstFrame);
}

void Timeline::goToFrame(float frame) {
    m_frame = frame;
    for (const Track& track : m_tracks) {
        // With keys at 0 and 30, frame 15 lies between them at progress 0.5, eased by the later
        // key. Before the first key or after the last, both ends are the same key, which holds.
        // Otherwise the later key lies strictly beyond the frame, so the division is never by 0.
        const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
        const Key& from = next == track.keys.begin() ? *next : next[-1];
        const Key& to = next == track.keys.end() ? from : *next;
        const float progress = &from == &to ? 0 : to.easing((frame - from.frame) / (to.frame - from.frame));
        if (track.node)
            track.apply(*track.node, from.value, to.value, progress);
    }
}

void Timeline::update(float seconds) {
    constexpr float kTolerance = 0.01f;
    const float frame = m_frame + seconds * kFramesPerSecond;
    // A frame within 0.01 of the end counts as the end, so rounding doesn't cost another update.
    if (frame < m_lastFrame - kTolerance)
        return goToFrame(frame);
    // Looping from 10 to 40, frame 45 becomes 10 + 5 = 15. The max() matters when the tolerance
    // lets in a frame just short of the end.
    if (m_loops)
        return goToFrame(m_firstFrame + std::fmod(std::max(0.f, frame - m_lastFrame), m_lastFrame - m_firstFrame));
    // Stopping comes before the notification, so that a play() begun by the handler stays in
    // force.
    stop();
    goToFrame(m_lastFrame);
    notify(m_onComplete);
}

} // namespace engine
