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
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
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

    template <auto free>
    struct FreedBy {
        void operator()(auto* sound) const { free(sound); }
    };
    using Effect = std::unique_ptr<Mix_Chunk, FreedBy<&Mix_FreeChunk>>;
    using Music = std::unique_ptr<Mix_Music, FreedBy<&Mix_FreeMusic>>;

    /// Closes the device when the mixer ends. It is the first member, so that every sound is freed before.
    struct OpenDevice {
        OpenDevice() = default;
        OpenDevice(const OpenDevice&) = delete;
        OpenDevice& operator=(const OpenDevice&) = delete;
        ~OpenDevice();
    };

    Mixer() = default;

    OpenDevice m_device;
    std::map<std::string, Effect> m_effects;
    std::array<unsigned, kChannelCount> m_effectOnChannel{};
    Music m_music;
};

} // namespace engine
