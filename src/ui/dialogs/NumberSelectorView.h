#pragma once

#include "engine/scene/Progress.h"
#include "ui/dialogs/DlgBase.h"
#include "ui/widgets/ButtonEx.h"

/// Carries the chosen number, `NumberSelectorView::kPassed` or `NumberSelectorView::kTimedOut`.
inline constexpr engine::Event<int> kNumberChosen{"event_custorm_number_choose"};

/// A ring of buttons for choosing a number from 5 to 9, or passing, before a countdown ends.
class NumberSelectorView : public ModelDlgBase {
public:
    static constexpr int kPassed = 0;
    static constexpr int kTimedOut = -1;

    bool init();

    using ModelDlgBase::show;
    /// Opens it on the running scene, with part of the countdown already gone.
    void show(int lowest, bool passAllowed, float elapsedSeconds);
    /// Closes it without an answer.
    void destroy() override { close({}); }

private:
    void addPassButton();
    void addNumberButtons();
    void addChoice(ButtonEx* button, int value, engine::Vec2 position, float angle,
                   const std::array<std::string, 3>& labels);
    void addRing();
    void enableChoices(const std::function<bool(int value)>& isAllowed);
    void close(std::optional<int> answer);

    /// Each is tagged with what it answers.
    std::vector<ButtonEx*> m_choices;
    Node* m_panel = nullptr;
    Node* m_ringBack = nullptr;
    engine::Progress* m_ring = nullptr;
    bool m_closing = false;
};
