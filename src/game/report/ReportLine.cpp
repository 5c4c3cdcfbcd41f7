/*
 * Turns the account records of a finished round into report lines, taking the second list as
 * melded and the first as held.
 */
#include "game/report/ReportLine.h"

ReportLine makeReportLine(const GameAccountInfo& account) {
    return {{account.seat, account.rank, account.roundScore, account.chips},
            {.melded = {account.secondScore, account.secondCards},
             .held = {account.firstScore, account.firstCards},
             .extraScore = account.extraScore,
             .scoreItems = account.scoreItems}};
}

ReportLine makeReportLine(const GameSilentAccountInfo& account) {
    // The cast picks the other overload; without it this one would call itself without end.
    ReportLine line = makeReportLine(static_cast<const GameAccountInfo&>(account));
    // The new-ways mode sends the two lists the other way round.
    std::swap(line.detail.melded, line.detail.held);
    line.detail.silent = true;
    line.detail.specialCard = account.specialCard;
    return line;
}
