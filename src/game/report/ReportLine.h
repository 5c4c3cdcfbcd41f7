#pragma once

#include "net/protocol/TableEvents.h"

/// What the report's base page shows of a player.
struct baseAccountInfo {
    std::int8_t seat = 0;
    std::int8_t rank = 0;
    std::int16_t roundScore = 0;
    std::int64_t chips = 0;
};

/// What its detail page adds.
struct detailAccountInfo {
    struct Row {
        std::int16_t score = 0;
        PokerCards cards;
    };

    Row melded;
    Row held;
    std::int16_t extraScore = 0;
    /// By score flag.
    std::map<std::uint16_t, std::int16_t> scoreItems;
    /// Whether the round was one of the new-ways mode, which has a special card in place of score items.
    bool silent = false;
    PokerCard specialCard;
};

struct ReportLine {
    baseAccountInfo base;
    detailAccountInfo detail;
};

using ReportLines = std::vector<ReportLine>;

ReportLine makeReportLine(const GameAccountInfo& account);
ReportLine makeReportLine(const GameSilentAccountInfo& account);

/// From any of the messages that end a round.
template <class Message>
ReportLines makeFinalReportInfo(const Message& message) {
    ReportLines lines;
    for (const auto& account : message.accounts)
        lines.push_back(makeReportLine(account));
    return lines;
}
