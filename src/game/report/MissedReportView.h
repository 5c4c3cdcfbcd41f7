#pragma once

#include "game/report/FinalReportView.h"

/// In place of the report of a round that ended while the line was down: none of its results, but the same choice to
/// play again or to leave, on the same count-down.
class MissedReportView : public FinalReportView {
public:
    bool init();
};
