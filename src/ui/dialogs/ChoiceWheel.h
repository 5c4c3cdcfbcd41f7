#pragma once

#include "engine/scene/Progress.h"
#include "ui/dialogs/DlgBase.h"
#include "ui/widgets/ButtonEx.h"

/// Base of the choosers that set their buttons in a ring about a countdown.
class ChoiceWheel : public ModelDlgBase {
public:
    static constexpr int kTimedOut = -1;
    /// The wheel grows and its buttons settle for this long, and take no tap meanwhile.
    static constexpr float kOpenSeconds = 0.4f;
    /// How long the player has to choose, from the opening.
    static constexpr float kCountdownSeconds = 9.5f;

protected:
    /// A tap on a button.
    virtual void onChosen(int value) = 0;

    void addWheel(engine::Size size);
    /// The button is turned by `angle`, its direction from the centre; the labels of its three looks stay upright.
    void addChoice(ButtonEx* button, int value, engine::Vec2 position, float angle,
                   const std::array<std::string, 3>& labels);
    /// Opens it on the running scene, with its buttons disabled. When time is up it closes and raises `answer`.
    void open(int tag, float settleDistance, float elapsedSeconds, engine::Event<int> answer);
    void startRing(float elapsedSeconds);
    void enableChoices(const std::function<bool(int value)>& isAllowed, bool changeLook);

    /// Each is tagged with what it answers.
    std::vector<ButtonEx*> m_choices;
    Node* m_wheel = nullptr;
    Node* m_ringBack = nullptr;
    engine::Progress* m_ring = nullptr;
};
