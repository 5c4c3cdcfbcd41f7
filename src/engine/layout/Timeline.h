#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays keyframed tracks on the named nodes below its parent. See assets/README.md for how tracks are written.
class Timeline : public Node {
public:
    static constexpr float kFramesPerSecond = 60;

    /// The tracks' nodes are looked up below `root`, which must hold on to the timeline.
    bool init(Node* root = nullptr, const Json& tracks = {});

    void play(float firstFrame, float lastFrame, bool loop = false);
    void stop() { setUpdating(m_playing = false); }
    bool isPlaying() const { return m_playing; }
    /// Poses the nodes; a timeline that is playing goes on from there.
    void goToFrame(float frame);
    /// Called when a play without a loop reaches its last frame.
    void setOnComplete(std::function<void()> handler) { m_onComplete = std::move(handler); }

protected:
    void update(float seconds) override;

private:
    struct Key {
        float frame;
        Json value;
        float (*easing)(float); // on the way to this key
    };

    struct Track {
        WeakPtr<Node> node;
        void (*apply)(Node&, const Json& from, const Json& to, float progress);
        std::vector<Key> keys;
    };

    std::vector<Track> m_tracks;
    float m_frame = 0;
    float m_firstFrame = 0;
    float m_lastFrame = 0;
    bool m_loops = false;
    bool m_playing = false;
    std::function<void()> m_onComplete;
};

} // namespace engine
