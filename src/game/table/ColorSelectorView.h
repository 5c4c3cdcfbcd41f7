#pragma once

#include "ui/dialogs/ChoiceWheel.h"

/// Carries a `POKERCOLOR`, or `ColorSelectorView::kTimedOut`.
inline constexpr engine::Event<int> kColorChosen{"EVENT_CUSTORM_COLOR_CHOOSE"};

/// A ring of buttons for choosing a suit before a countdown ends.
class ColorSelectorView : public ChoiceWheel {
public:
    bool init();

    using ChoiceWheel::show;
    /// Opens it on the running scene, with part of the countdown already gone.
    void show(float elapsedSeconds);
    /// Closes it without an answer.
    void destroy() override;

private:
    void onChosen(int color) override;
    void disableComponents();
};
