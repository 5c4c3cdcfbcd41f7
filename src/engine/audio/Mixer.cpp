/*
 * Plays effects and music through SDL_mixer. Opening yields a mixer only when both the audio
 * subsystem and the device are up, and the mixer's destruction undoes both. Effects are decoded
 * once and kept by file name, music is loaded anew for each playing, and a table of ids by channel
 * lets an effect be stopped later.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

/// The sound libraries complain at length about a machine without a card, which is no fault.
class MutedErrorOutput {
public:
    MutedErrorOutput() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedErrorOutput() {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }

private:
    // Set before the constructor's body runs, so it still holds the real output when that is
    // redirected.
    int m_saved = ::dup(STDERR_FILENO);
};

int mixerVolume(float volume) {
    // Cuts off the fraction: 0.3 of 128 gives 38.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// `Mix_LoadWAV` would leave a file open whose format it does not know.
Mix_Chunk* decodeEffect(const char* path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

template <class Owned, class Sound>
Owned load(const std::string& file, Sound* (*loader)(const char*)) {
    Owned sound(loader(files().find(file).value_or("").c_str()));
    if (!sound)
        reportProblem("damaged sound \"" + file + '"');
    return sound;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
    const MutedErrorOutput muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // No mixer exists yet whose end would undo this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    Mix_HaltMusic();
}

Mixer::OpenDevice::~OpenDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::loadEffect(const std::string& file) {
    const auto [entry, isNew] = m_effects.try_emplace(file);
    // A failed sound stays in the map as null, so it is decoded and reported once, not at each
    // playing.
    if (isNew)
        entry->second = load<Effect>(file, &decodeEffect);
    return entry->second.get();
}

// The new id replaces that of the sound which had the channel before, so stopping an ended effect
// can't cut off its successor.
void Mixer::playEffect(unsigned id, const std::string& file, bool loop) {
    if (Mix_Chunk* chunk = loadEffect(file))
        if (const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForEver : 0); channel >= 0)
            m_effectOnChannel.at(channel) = id;
}

void Mixer::stopEffect(unsigned id) {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (m_effectOnChannel[channel] == id)
            Mix_HaltChannel(channel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kAllChannels, mixerVolume(volume));
}

void Mixer::playMusic(const std::string& file, bool loop) {
    stopMusic();
    m_music = load<Music>(file, &Mix_LoadMUS);
    // The counts differ: music counts its playings, so once is 1, while a channel counts repeats,
    // so once is 0.
    if (m_music)
        Mix_PlayMusic(m_music.get(), loop ? kForEver : 1);
}

void Mixer::stopMusic() {
    // Nothing may be playing from the music when it is freed.
    Mix_HaltMusic();
    m_music.reset();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace engine
