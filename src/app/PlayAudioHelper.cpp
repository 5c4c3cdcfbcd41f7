/*
 * Puts two stored switches, one for music and one for effects, between the callers and the
 * engine's audio. Effects pass through playEffectMusic, which drops them while their switch is
 * off; the countdown tests the switch itself, because it has to keep the handle it is stopped by.
 * Music goes through a remembered track, so switching it on starts whatever was asked for last.
 * The switches are read from the settings at construction and written back whenever they are
 * opened or closed.
 */
#include "app/PlayAudioHelper.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// The stored choices are found by these keys. Under a changed key, a player who had switched the
// sound off would hear it again, since both switches default to on.
constexpr char kMusicSetting[] = "setting_BackgroundMusic";
constexpr char kEffectsSetting[] = "setting_EffectMusic";

// Bare file names: preLoadAudio puts "audio/" in front, while the play methods take the path with
// its folder.
constexpr const char* kEffects[] = {"action_distribute.ogg",
                                    "action_slider.ogg",
                                    "action_useprop.ogg",
                                    "ani_levelup.ogg",
                                    "counterTimer.ogg",
                                    "first_level_tip.ogg",
                                    "oper_button_clicked.ogg",
                                    "oper_loading_ok.ogg",
                                    "oper_selectPass.ogg",
                                    "oper_ui_sliding.ogg",
                                    "prop_bomb.ogg",
                                    "prop_chess.ogg",
                                    "prop_kiss.ogg",
                                    "prop_pigment.ogg",
                                    "prop_rose.ogg",
                                    "prop_tomato.ogg",
                                    "triple_money.ogg",
                                    "bear_angry.ogg",
                                    "bear_bad.ogg",
                                    "bear_yeah.ogg",
                                    "bear_assist_spy.ogg",
                                    "bear_gethead.ogg",
                                    "bear_house_spy.ogg",
                                    "bear_bomb.ogg",
                                    "table_clickcard.ogg",
                                    "table_deal.ogg",
                                    "table_dig.ogg",
                                    "table_discard.ogg",
                                    "table_kelvo.ogg",
                                    "table_eat.ogg",
                                    "table_use.ogg",
                                    "table_rush.ogg",
                                    "table_over.ogg",
                                    "dlg_open.ogg",
                                    "timer_ding.ogg"};

} // namespace

PlayAudioHelper::PlayAudioHelper()
    : m_musicOn(settings().getBool(kMusicSetting, true)), m_effectsOn(settings().getBool(kEffectsSetting, true)) {}

void PlayAudioHelper::preLoadAudio() {
    setEffectMusicVolume(1);
    for (const char* effect : kEffects)
        audio().preloadEffect(std::string("audio/") + effect);
    audio().preloadMusic(kLobbyMusic);
    audio().preloadMusic(kTableMusic);
}

void PlayAudioHelper::playEffectMusic(const std::string& path) {
    if (m_effectsOn)
        audio().playEffect(path);
}

void PlayAudioHelper::playAudioButtonClicked(const std::string& path) {
    playEffectMusic(path.empty() ? "audio/oper_button_clicked.ogg" : path);
}

void PlayAudioHelper::playAudioAddChips(const std::string& path) {
    // The switch is tested here as well, so that a call that will play nothing does not cut off
    // other sounds either.
    if (m_effectsOn)
        audio().stopAllEffects();
    playEffectMusic(path.empty() ? "audio/triple_money.ogg" : path);
}

void PlayAudioHelper::playLevelUpAudio() {
    playEffectMusic("audio/ani_levelup.ogg");
}

void PlayAudioHelper::playDistributeAudio() {
    playEffectMusic("audio/action_distribute.ogg");
}

void PlayAudioHelper::playFirstLevelAudio() {
    playEffectMusic("audio/first_level_tip.ogg");
}

// The number of seconds has no effect: the sound runs until stopCounterTimerAudio.
void PlayAudioHelper::playCounterTimerAudio(int) {
    if (!m_effectsOn)
        return;
    // Only one handle is kept. A countdown still ticking has to stop before its handle is
    // overwritten, or it could no longer be stopped by it.
    stopCounterTimerAudio();
    m_countdownSound = audio().playEffect("audio/counterTimer.ogg", true);
}

void PlayAudioHelper::stopCounterTimerAudio() {
    // The handle is not reset, so this may pass 0 before the first countdown, or one that was
    // stopped already.
    audio().stopEffect(m_countdownSound);
}

void PlayAudioHelper::playBackgroundMusic(const std::string& path) {
    // Remembered before the switch is tested, so that a track asked for while the music is off
    // starts when openBackgroundMusic is called.
    m_track = path;
    if (m_musicOn)
        audio().playMusic(m_track);
}

void PlayAudioHelper::openBackgroundMusic() {
    m_musicOn = true;
    settings().set(kMusicSetting, true);
    audio().playMusic(m_track);
}

void PlayAudioHelper::closeBackgroundMusic() {
    m_musicOn = false;
    settings().set(kMusicSetting, false);
    // The track stays remembered for the next openBackgroundMusic.
    audio().stopMusic();
}

void PlayAudioHelper::openEffectMusic() {
    m_effectsOn = true;
    settings().set(kEffectsSetting, true);
}

void PlayAudioHelper::closeEffectMusic() {
    // This holds back the effects asked for from now on; it does not stop one that is already
    // playing.
    m_effectsOn = false;
    settings().set(kEffectsSetting, false);
}

void PlayAudioHelper::setBackgroundMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}

void PlayAudioHelper::setEffectMusicVolume(float volume) {
    audio().setEffectsVolume(volume);
}
