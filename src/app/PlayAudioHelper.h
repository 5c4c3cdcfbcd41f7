#pragma once

#include "engine/core/Shared.h"

#include <string>

/// The game's sounds and music, under the two switches of the settings dialog, which it keeps across runs.
class PlayAudioHelper {
public:
    static constexpr char kLobbyMusic[] = "audio/bgm.ogg";
    static constexpr char kTableMusic[] = "audio/table_bgm.ogg";

    static PlayAudioHelper& getInstance() { return engine::shared<PlayAudioHelper>(); }

    PlayAudioHelper();

    void preLoadAudio();

    void playEffectMusic(const std::string& path);
    // An empty path plays the usual sound.
    void playAudioButtonClicked(const std::string& path = {});
    void playAudioDlgClosed(const std::string& path = {}) { playAudioButtonClicked(path); }
    /// Stops the other effects first.
    void playAudioAddChips(const std::string& path = {});
    void playLevelUpAudio();
    void playDistributeAudio();
    void playFirstLevelAudio();
    void playSeconLevelAudio() { playFirstLevelAudio(); }
    /// Ticks until it is stopped.
    void playCounterTimerAudio(int seconds = 0);
    void stopCounterTimerAudio();
    // These two moments are silent.
    void playAudioUISliding(const std::string& = {}) {}
    void playAudioLoadingSucceeded(const std::string& = {}) {}

    /// While the music is off, the track is only remembered.
    void playBackgroundMusic(const std::string& path);

    bool isBackgroundMusicOn() const { return m_musicOn; }
    void openBackgroundMusic();
    void closeBackgroundMusic();
    bool isEffectMusicOn() const { return m_effectsOn; }
    void openEffectMusic();
    void closeEffectMusic();
    void setBackgroundMusicVolume(float volume);
    void setEffectMusicVolume(float volume);

private:
    unsigned m_countdownSound = 0;
    bool m_musicOn;
    bool m_effectsOn;
    std::string m_track;
};

inline void playEffect(const std::string& path) {
    PlayAudioHelper::getInstance().playEffectMusic(path);
}
