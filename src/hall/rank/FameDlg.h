/*
 * Holds two ranking pages, of which at most one is visible, together with the tab bar and the
 * labels they share.
 */
#pragma once

#include "data/records/SocialRecords.h"
#include "engine/widgets/ListView.h"
#include "hall/rank/TraceCallback.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

#include <array>

class CommonTabControl;
class FameChampionItem;
class FameListViewItem;

/// The rich ranks: today's winners on one tab, the richest players on the other. Each choice of a tab loads it anew.
class FameDlg : public CommonPopupModelDlgBase {
public:
    // The values index m_pages and, raised by one, name the ranking in the request.
    enum Tab { kDaily, kTotal };

    // Passed on to the champion and the rows whenever entries are shown.
    TraceCallback traceCallback;

    bool init();
    void setSelectedTab(int tab);

private:
    struct Page {
        Node* node = nullptr;
        FameChampionItem* champion = nullptr;
        engine::ListView* list = nullptr;
        // Stands until a reply brings a rank.
        std::string ownRank = "20+";
    };

    void addPage(Tab tab, FameChampionItem* champion);
    void UpdateSubpageStatus(int tab);
    void requestRanking(int tab);
    void onRanking(int tab, const FameRanking& ranking);
    void showRanking(int tab, const std::vector<WorldRankFamous>& entries);
    static FameListViewItem* makeRow(int tab, int index);
    void setMyRankString(const std::string& rank);

    std::array<Page, 2> m_pages;
    // Replies are compared with this, as they may arrive after another choice.
    int m_shownTab = kDaily;
    CommonTabControl* m_tabs = nullptr;
    engine::Label* m_ownRank = nullptr;
    engine::Label* m_tip = nullptr;
};
