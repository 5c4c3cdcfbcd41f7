#pragma once

#include "engine/layout/Timeline.h"

namespace engine {

struct ArmatureData;

/// An animated figure: sprites with keyframed tracks, in named movements. Their positions count from its centre.
class Armature : public Node {
public:
    Armature() { setAnchor(anchor::center); }

    /// Reads "armature/<name>.tfjz" unless it was preloaded, and shows the start of its first movement. False, and
    /// reported, when the file is missing or damaged.
    bool init(const std::string& name);
    bool init() { return true; }

    /// Reads an armature file on the loading thread, and calls back on a later frame with whether that worked.
    static void preload(const std::string& file, std::function<void(bool loaded)> done);

    /// Loops as the movement says, unless told. A missing movement is reported and changes nothing.
    void play(const std::string& movement, std::optional<bool> loop = std::nullopt);
    bool hasMovement(const std::string& movement) const;
    void stop();
    /// Stops on that frame of the present movement.
    void goToFrame(float frame);
    bool isPlaying() const { return m_timeline && m_timeline->isPlaying(); }
    const std::string& movement() const { return m_movement; }
    /// Called when a movement that does not loop has ended.
    void setOnComplete(std::function<void()> handler) { m_onComplete = std::move(handler); }

protected:
    Node* cloneAlone() const override;

private:
    void pose(const std::string& movement);

    std::string m_armatureName;
    std::shared_ptr<const ArmatureData> m_data;
    std::string m_movement;
    Node* m_figure = nullptr;
    Timeline* m_timeline = nullptr;
    std::function<void()> m_onComplete;
};

} // namespace engine
