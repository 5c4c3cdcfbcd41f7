#pragma once

#include "data/records/UserInfo.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Layer.h"
#include "game/report/ReportLine.h"
#include "game/table/TableTimes.h"

/// Everyone's result of a round: a base page with a count-down to leaving, and a detail page with the cards. It is made
/// by `create<FinalReportView>(message, players)`, which is null when either has nobody. The players are in the order
/// of the screen positions.
class FinalReportView : public engine::Layer {
public:
    /// Its name on the running scene.
    static constexpr char kName[] = "FinalReportView";

    virtual bool init(const ReportLines& lines, const std::vector<UserInfo>& players);
    template <std::derived_from<QB_Message> Message>
    bool init(const Message& message, const std::vector<UserInfo>& players) {
        return init(makeFinalReportInfo(message), players);
    }

    /// The robot's notice would lie over the report and its count-down, and swallow the first touch: while the report
    /// shows, the notice steps out of sight.
    void showTheReport();
    void hideTheReport() { removeFromParent(); }
    void onEnter() override;
    void onExit() override;
    void showTheDetailReport();

protected:
    /// By screen position; the layout's nodes are named after them.
    static constexpr const char* kColors[] = {"blue", "yellow", "green", "red"};

    /// Both pages with their buttons, and nothing of a round in them.
    void loadPages();

    Node* m_basePage = nullptr;

private:
    /// "small" for a box, "_maisui" for the wreath, and nothing for the title.
    static std::string rankPicture(int rank, std::string_view kind);

    void fillBaseBox(const std::string& color, const baseAccountInfo& line, const UserInfo& player);
    void fillDetailBox(const std::string& color, const ReportLine& line, const UserInfo& player);
    void emptyBoxes(const std::string& color);
    void showOwnRank(int rank);
    void wireButtons();
    void startCountDown();
    void showRobotNotice(bool shown) const;
    void unfoldDetailPage();

    Node* m_detailPage = nullptr;
    engine::Timeline* m_timeline = nullptr;
    int m_secondsLeft = tableTimes::kReportSeconds;
};
