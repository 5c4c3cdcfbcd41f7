#pragma once

#include "engine/core/Timers.h"

#include <deque>
#include <map>

namespace engine {

class Mixer;

/// Sound effects and music, by asset name. Until a device is open it is silent and decodes nothing, but still keeps
/// track, and still reports a missing sound. The empty name is no sound. Main thread only.
class Audio {
public:
    /// Never 0, which stands for no effect.
    using EffectId = unsigned;

    Audio();
    ~Audio();

    /// False, and silence from then on, when there is no sound card.
    bool openDevice();

    /// Decodes over the coming frames, so that the first playing does not have to.
    void preloadEffect(const std::string& file);
    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    /// Music is decoded as it plays, so this only sees that it is there.
    void preloadMusic(const std::string& file) { exists(file); }
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    /// The latest effects played, oldest first.
    const std::deque<std::string>& playedEffects() const { return m_played; }
    bool isLooping(const std::string& file) const;
    /// Empty when stopped.
    const std::string& music() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }

private:
    static bool exists(const std::string& file);
    void decodeNext();

    std::unique_ptr<Mixer> m_mixer;
    std::deque<std::string> m_toDecode;
    std::deque<std::string> m_played;
    std::map<EffectId, std::string> m_looping;
    EffectId m_lastId = 0;
    std::string m_music;
    bool m_musicPaused = false;
    Timers m_timers;
};

inline Audio& audio() {
    return shared<Audio>();
}

} // namespace engine
