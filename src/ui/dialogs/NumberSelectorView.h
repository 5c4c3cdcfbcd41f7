#pragma once

#include "ui/dialogs/ChoiceWheel.h"

/// Carries the chosen number, `NumberSelectorView::kPassed` or `NumberSelectorView::kTimedOut`.
inline constexpr engine::Event<int> kNumberChosen{"event_custorm_number_choose"};

/// A ring of buttons for choosing a number from 5 to 9, or passing, before a countdown ends.
class NumberSelectorView : public ChoiceWheel {
public:
    static constexpr int kPassed = 0;

    bool init();

    using ModelDlgBase::show;
    /// Opens it on the running scene, with part of the countdown already gone.
    void show(int lowest, bool passAllowed, float elapsedSeconds);
    /// Closes it without an answer.
    void destroy() override { close({}); }

private:
    void addPassButton();
    void addNumberButtons();
    void onChosen(int value) override { close(value); }
    void close(std::optional<int> answer);

    bool m_closing = false;
};
