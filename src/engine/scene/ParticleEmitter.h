#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Sends small pictures flying from its position, as a property list describes. See assets/README.md.
class ParticleEmitter : public Node {
public:
    /// Starts at once. A missing file is reported and gives no particles.
    bool init(const std::string& file = {});

    void restart();
    /// Those in the air fly on.
    void stopEmitting() { m_emitting = false; }

protected:
    void update(float seconds) override;
    bool isResting() const override { return !m_emitting && m_particles.empty(); }
    void draw(DrawList& list, const Paint& paint) override;

private:
    /// Each pair is the least and the most.
    struct Recipe {
        Frame picture;
        float rate = 0;
        float duration = 0;
        Vec2 life, speed, angle, size, spin;
        Vec2 spread;
        Vec2 gravity;
        float endScale = 1;
        std::vector<Color> colors;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size, spin, life;
        Color color;
        float age = 0;
    };

    void emit();

    Recipe m_recipe;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = false;
};

} // namespace engine
