/*
 * Reads a recipe from a property list and flies particles by it. init fills the recipe, and
 * restart clears the state of a run but keeps the recipe. From then on update moves, emits and
 * drops particles, while draw works out size, turn and fade from each one's age, so none of these
 * is stored.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/layout/AssetJson.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/storage/PropertyList.h"

namespace engine {

bool ParticleEmitter::init(const std::string& file) {
    const Json json = file.empty() ? Json() : readPropertyList(file);
    // Assigning a whole new recipe also empties its colours, so a second init doesn't add to the
    // palette of the first.
    m_recipe = {.picture = picture(textOf(json["picture"])),
                .rate = numberOf(json["rate"]),
                .duration = numberOf(json["duration"]),
                .life = pairOf(json["life"], {1, 1}),
                .speed = pairOf(json["speed"]),
                .angle = pairOf(json["angle"], {0, 360}),
                .size = pairOf(json["size"], {16, 16}),
                .spin = pairOf(json["spin"]),
                .spread = pairOf(json["spread"]),
                .gravity = pairOf(json["gravity"]),
                .endScale = numberOf(json["endScale"], 1)};
    for (const Json& color : json["colors"].items())
        m_recipe.colors.push_back(colorOf(color));
    setAdditive(flagOf(json["additive"]));
    setUpdating(true);
    restart();
    return true;
}

void ParticleEmitter::restart() {
    m_particles.clear();
    m_elapsed = m_owed = 0;
    m_emitting = true;
}

void ParticleEmitter::emit() {
    const auto within = [&](Vec2 range) {
        return std::lerp(range.x, range.y, std::generate_canonical<float, 24>(m_random));
    };
    const float angle = radians(within(m_recipe.angle));
    const auto& palette = m_recipe.colors;
    m_particles.push_back({{within({-1, 1}) * m_recipe.spread.x, within({-1, 1}) * m_recipe.spread.y},
                           Vec2(std::cos(angle), std::sin(angle)) * within(m_recipe.speed),
                           within(m_recipe.size),
                           within(m_recipe.spin),
                           within(m_recipe.life),
                           palette.empty() ? colors::white : palette[m_random() % palette.size()]});
}

void ParticleEmitter::update(float seconds) {
    for (Particle& particle : m_particles) {
        particle.velocity += m_recipe.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // A long frame must not let out a cloud.
    constexpr float kLongestFrame = 0.1f;
    // The fraction left in m_owed carries over: at a rate of 30 and frames of 0.02 s, about 0.6 is
    // owed, then 1.2, which lets out one particle and keeps 0.2. New ones come after the moving
    // loop, so they start at age 0, unmoved.
    if (m_emitting)
        for (m_owed += m_recipe.rate * std::min(seconds, kLongestFrame); m_owed >= 1; --m_owed)
            emit();
    // Comes after emitting, so that a particle with a life of 0 is gone before draw divides by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // With a duration of 0 the emitter runs until stopEmitting is called.
    if (m_recipe.duration > 0 && (m_elapsed += seconds) >= m_recipe.duration)
        stopEmitting();
}

void ParticleEmitter::draw(DrawList& list, const Paint& paint) {
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const float size = particle.size * std::lerp(1.f, m_recipe.endScale, progress);
        const float turn = radians(particle.spin * particle.age);
        const Vec2 axis = Vec2(std::cos(turn), std::sin(turn)) * size;
        Paint own = paint;
        own.transform =
            paint.transform * Transform{axis.x, -axis.y, axis.y, axis.x, particle.position.x, particle.position.y};
        // Fades slowly at first: halfway through its life a particle still has 1 - 0.25 of its
        // opacity.
        own.color = paint.color * particle.color * colors::white.withAlpha(255 * (1 - progress * progress));
        list.picture(own, m_recipe.picture, {-0.5, -0.5, 1, 1});
    }
}

} // namespace engine
