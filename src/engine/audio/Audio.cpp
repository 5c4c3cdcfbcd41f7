/*
 * Plays effects and music through a `Mixer` and keeps its own record of what was asked for. The
 * mixer exists only once `openDevice` has succeeded. Without it, files are still looked up, and
 * looping effects, recent effects and the present music are still noted, so `isLooping` answers
 * the same with or without sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char kDecodeTimer[] = "decode";
constexpr std::size_t kRememberedEffects = 64;

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

// Can be called again: an open mixer is kept, and a failed opening is tried anew.
bool Audio::openDevice() {
    if (!m_mixer)
        m_mixer = Mixer::open();
    return m_mixer != nullptr;
}

bool Audio::exists(const std::string& file) {
    if (file.empty())
        return false;
    const bool found = files().find(file).has_value();
    if (!found)
        reportProblem("missing sound \"" + file + '"');
    return found;
}

void Audio::preloadEffect(const std::string& file) {
    if (!exists(file) || !m_mixer)
        return;
    // Decoding is spread out, one file for each tick of the timer, rather than done here in one
    // go.
    m_toDecode.push_back(file);
    m_timers.every(kDecodeTimer, 0, [this] { decodeNext(); });
}

// Needs a file in the queue, which is why the timer is cancelled as soon as the last one is taken.
void Audio::decodeNext() {
    m_mixer->loadEffect(m_toDecode.front());
    m_toDecode.pop_front();
    if (m_toDecode.empty())
        m_timers.cancel(kDecodeTimer);
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    if (!exists(file))
        return 0;
    const EffectId id = ++m_lastId;
    m_played.push_back(file);
    // The 65th effect pushes out the first.
    if (m_played.size() > kRememberedEffects)
        m_played.pop_front();
    // The entry stays until the effect is stopped by its id or with all others.
    if (loop)
        m_looping[id] = file;
    if (m_mixer)
        m_mixer->playEffect(id, file, loop);
    return id;
}

void Audio::stopEffect(EffectId id) {
    m_looping.erase(id);
    if (m_mixer)
        m_mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
    m_looping.clear();
    if (m_mixer)
        m_mixer->stopAllEffects();
}

void Audio::setEffectsPaused(bool paused) {
    if (m_mixer)
        m_mixer->setEffectsPaused(paused);
}

void Audio::setEffectsVolume(float volume) {
    if (m_mixer)
        m_mixer->setEffectsVolume(volume);
}

bool Audio::isLooping(const std::string& file) const {
    return std::ranges::any_of(m_looping, [&](const auto& effect) { return effect.second == file; });
}

void Audio::playMusic(const std::string& file, bool loop) {
    // The earlier music stops even if the new file turns out to be missing.
    stopMusic();
    if (!exists(file))
        return;
    m_music = file;
    if (m_mixer)
        m_mixer->playMusic(file, loop);
    // The pause outlasts a change of music: a piece begun while paused is paused at once.
    setMusicPaused(m_musicPaused);
}

void Audio::stopMusic() {
    m_music.clear();
    if (m_mixer)
        m_mixer->stopMusic();
}

void Audio::setMusicPaused(bool paused) {
    m_musicPaused = paused;
    if (m_mixer)
        m_mixer->setMusicPaused(paused);
}

void Audio::setMusicVolume(float volume) {
    if (m_mixer)
        m_mixer->setMusicVolume(volume);
}

} // namespace engine
