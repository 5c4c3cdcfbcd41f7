/*
 * Builds the ordinary final report, then hides the knock mark in all four boxes, because the base
 * class shows it for rank 1.
 */
#pragma once

#include "game/report/FinalReportView.h"

/// The report of a round that nobody knocked.
class BoringReportView : public FinalReportView {
public:
    using FinalReportView::init;
    bool init(const ReportLines& lines, const std::vector<UserInfo>& players) override {
        if (!FinalReportView::init(lines, players))
            return false;
        for (const std::string color : kColors)
            m_basePage->require("knock_" + color)->setVisible(false);
        return true;
    }
};
