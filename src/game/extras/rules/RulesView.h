#pragma once

#include "ui/dialogs/DlgBase.h"

/// The rules, on two tabs: how rounds are scored, and how they are played.
class RulesView : public NModelDlgBase {
public:
    bool init();

private:
    void CreateSubPage();
    /// The list of how to play.
    static engine::Node* createScoringRulesPage();
    /// The page of scores.
    static engine::Node* createPlayRulesPage();
};
