#pragma once

#include "engine/text/Label.h"
#include "game/table/BaseView.h"

/// A board of two teams' totals and round scores, over the layout "views/GameScoreView.csb".
class GameScoreView final : public BaseView {
public:
    explicit GameScoreView(engine::Node* node);

    void init() override;
    float show() override;
    float hide() override;

    void reset();
    void setGotScore(int ours, int theirs);
    void setRoundScore(int ours, int theirs);
    /// Counts each total up, a point at a time.
    void addGotScore(int ours, int theirs);
    /// Counts both round scores down to 0, and returns the seconds that this takes.
    float resetRound();
    void addUsRoundScore() { m_usRound.set(m_usRound.value + 1); }
    void addThemRoundScore() { m_themRound.set(m_themRound.value + 1); }

private:
    struct Score {
        engine::Label* text = nullptr;
        int value = 0;

        void set(int newValue);
    };

    void countUp(Score& score, int amount, const char* timer);
    void countDown(Score& score, const char* timer);

    Score m_usTotal;
    Score m_themTotal;
    Score m_usRound;
    Score m_themRound;
    engine::Timers m_timers;
    engine::Subscription m_onBackground;
};
