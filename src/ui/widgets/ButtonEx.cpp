/*
 * Turns the phases of a touch into a sound at its beginning and a callback at its end, and lets a
 * button be disabled without changing its look.
 */
#include "ui/widgets/ButtonEx.h"

#include "app/PlayAudioHelper.h"

using namespace engine;

void ButtonEx::setCallBack(ClickCallback callback) {
    setOnTouch([this, callback = std::move(callback)](TouchPhase phase) {
        if (phase == TouchPhase::Began && !m_audioFile.empty())
            PlayAudioHelper::getInstance().playAudioButtonClicked(m_audioFile);
        else if (phase == TouchPhase::Ended)
            notify(callback, this);
    });
}

void ButtonEx::setEnabled(bool enabled, bool changeLook) {
    setEnabled(enabled);
    if (changeLook)
        setBright(enabled);
}
