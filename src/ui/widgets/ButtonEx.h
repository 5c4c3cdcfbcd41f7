#pragma once

#include "engine/widgets/Button.h"
#include "ui/widgets/ClickCallback.h"

/// The game's button: it sounds when pressed and calls back when released inside. See also `makeButton`.
class ButtonEx : public engine::Button {
public:
    /// Takes the place of any handler given to `setOnTouch`.
    void setCallBack(ClickCallback callback);
    /// Empty for a silent button.
    void setAudioFile(std::string file) { m_audioFile = std::move(file); }

    using Button::setEnabled;
    void setEnabled(bool enabled, bool changeLook);

    engine::Node* getNormalRender() const { return normalLook(); }
    engine::Node* getSelectedRender() const { return pressedLook(); }
    engine::Node* getDisabledRender() const { return disabledLook(); }

private:
    std::string m_audioFile = "audio/oper_button_clicked.ogg";
};
