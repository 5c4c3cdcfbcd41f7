#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The open sound device behind `Audio`. A sound that can't be decoded is reported, and silent.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    Mix_Chunk* loadEffect(const std::string& file);
    void playEffect(unsigned id, const std::string& file, bool loop);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

private:
    static constexpr int kChannelCount = 24;

    Mixer() = default;

    std::map<std::string, Mix_Chunk*> m_effects;
    std::array<unsigned, kChannelCount> m_effectOnChannel{};
    Mix_Music* m_music = nullptr;
};

} // namespace engine
