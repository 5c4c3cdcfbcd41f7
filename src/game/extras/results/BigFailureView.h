#pragma once

#include "ui/dialogs/DlgBase.h"

class ButtonEx;

/// The outcome of a match between two sides of two players.
struct MatchOutcome {
    struct Side {
        std::array<std::string, 2> names;
        std::array<std::int64_t, 2> amounts{};
        int count = 0;
    };

    Side losers;
    Side winners;
    std::int64_t ownResult = 0;
};

/// Shows a lost match, and answers through the table's "play again" and "go back" events.
class BigFailureView : public ModelColorDlgBase {
public:
    bool init(const MatchOutcome& outcome);

    /// Adds the dialog to the running scene.
    void show() override;
    void destroy() override;

protected:
    struct Theme {
        const char *back, *highlight, *titleBar, *ray, *belt, *titleTag, *close, *closePressed, *sound;
        bool winnersOnTop;
    };

    virtual Theme theme() const;
    /// Marks the loser, 0 or 1, who ran from the match.
    bool markEscape(int index);

private:
    void makeDialogLayer(const MatchOutcome& outcome);
    void makeButtons();
    ButtonEx* makeButton(const std::string& text);
    engine::Node* makeSideRow(const MatchOutcome::Side& side, bool lost);
    engine::Node* makeBelt() const;
    void answerWith(ButtonEx* button, engine::Event<> event);
    void animateOpening();

    engine::Node* m_dialogLayer = nullptr;
    engine::Node* m_light = nullptr;
    engine::Node* m_score = nullptr;
    engine::Node* m_belt = nullptr;
    engine::Node* m_titleTag = nullptr;
    engine::Node* m_losersRow = nullptr;
    std::vector<engine::Node*> m_flags;
    ButtonEx* m_againButton = nullptr;
    ButtonEx* m_goBackButton = nullptr;
    ButtonEx* m_closeButton = nullptr;
};

/// The same for a match that was won.
class BigWinView : public BigFailureView {
protected:
    Theme theme() const override;
};

/// Either dialog, for a match that ended because one of the losers escaped.
template <class Dialog>
class MatchOverEscape : public Dialog {
public:
    bool init(const MatchOutcome& outcome, int escapeIndex) {
        return Dialog::init(outcome) && Dialog::markEscape(escapeIndex);
    }
};

using MatchOverEscapeFail = MatchOverEscape<BigFailureView>;
using MatchOverEscapeWin = MatchOverEscape<BigWinView>;
