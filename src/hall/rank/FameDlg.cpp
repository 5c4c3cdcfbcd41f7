/*
 * Builds both ranking pages up front, each with a champion panel on the left and a list on the
 * right, and fills them from server replies. A chosen tab goes to UpdateSubpageStatus, which hides
 * both pages and sends a request. The reply reaches onRanking, which fills the page it was asked
 * for and shows it only if its tab is still the chosen one. Each page remembers the player's own
 * rank, so the title can show the last known value while loading.
 */
#include "hall/rank/FameDlg.h"

#include "app/Tr.h"
#include "hall/LobbyTimes.h"
#include "hall/rank/FameChampionItem.h"
#include "hall/rank/FameListViewItem.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr char kChampionBackground[] = "dlgbg-d-008.png";
constexpr float kChampionWidth = 300;
constexpr float kRowWidth = 580;

} // namespace

bool FameDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    setBackBtnEnable(true);
    m_tip = contentLayer->add(makeLabel(tr("friends.load_friends_data_tips"), 24, {144, 129, 120}),
                              {.at = contentSize.center(), .name = "tip"});
    m_ownRank = titleNode->add(makeLabel("", 22, {219, 174, 16}),
                               {.at = {65, titleSize.height / 2 + 2}, .anchor = anchor::left, .name = "ownRank"});
    setMyRankString(m_pages[kDaily].ownRank);

    const Size championSize(kChampionWidth, contentSize.height);
    addPage(kDaily, create<DailyRichChampionItem>(kChampionBackground, championSize));
    addPage(kTotal, create<TotalRichChampionItem>(kChampionBackground, championSize));
    // Built after both pages, because its callback uses the node of each page.
    m_tabs =
        titleNode->add(makeTabBar(trList("fame.tab_tile_vector"), 404, [this](int tab) { UpdateSubpageStatus(tab); }),
                       {.at = {contentSize.width / 2, titleSize.height}});
    setSelectedTab(kDaily);
    return true;
}

void FameDlg::setSelectedTab(int tab) {
    m_tabs->setSelectedTab(tab);
}

void FameDlg::addPage(Tab tab, FameChampionItem* champion) {
    Page& page = m_pages[tab];
    // Hidden until onRanking has entries to show.
    page.node = contentLayer->add(create<Node>(), {.hidden = true});
    page.champion = page.node->add(champion, {.name = "champion"});
    page.champion->setTitleLabel(tr("fame.super_star"));
    page.list = page.node->add(create<ListView>(contentSize - Size(kChampionWidth, 0)),
                               {.at = {kChampionWidth, 0}, .name = "ranks"});
    page.list->setBounce(true);
}

void FameDlg::UpdateSubpageStatus(int tab) {
    // Keeps other numbers from being used as an index into m_pages.
    if (tab != kDaily && tab != kTotal)
        return;
    m_shownTab = tab;
    for (const Page& page : m_pages)
        page.node->setVisible(false);
    setMyRankString(m_pages[tab].ownRank);
    requestRanking(tab);
}

void FameDlg::requestRanking(int tab) {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    // The server counts from 1: the daily tab, 0, asks for type 1, and the total tab, 1, for type
    // 2.
    callApi("getFamerank", "Famerank", "getrank", {{"ranktype", tab + 1}},
            [self = RefPtr(this), tab](const HttpResponseData& reply) {
                // The spinner is shared, so it is hidden only while it still hangs on this dialog.
                // This comes before the result is looked at, so that a failed reply removes it
                // too.
                if (LoadingHelper& spinner = LoadingHelper::getInstance(); spinner.parent() == self.get())
                    spinner.HideLoading();
                // Any JSON answer is shown, and one without a list as an empty list.
                if (const Json result = reply.result(); result && self->isRunning())
                    self->onRanking(tab, decodeRecord<FameRanking>(result));
            });
}

void FameDlg::onRanking(int tab, const FameRanking& ranking) {
    const std::vector<WorldRankFamous>& entries = ranking.entries;
    Page& page = m_pages[tab];
    // A reply without an own rank keeps the one known before.
    page.ownRank = ranking.ownRank.value_or(page.ownRank);
    showRanking(tab, entries);
    // A late reply has filled its own page by now, but must not touch what the other tab is
    // showing.
    if (tab != m_shownTab)
        return;
    page.node->setVisible(!entries.empty());
    m_tip->setVisible(entries.empty());
    setMyRankString(page.ownRank);
}

void FameDlg::showRanking(int tab, const std::vector<WorldRankFamous>& entries) {
    // Old rows may stay, since onRanking keeps the page hidden when there are no entries.
    if (entries.empty())
        return;
    const Page& page = m_pages[tab];
    page.champion->setItemData(entries.front());
    // Copied at each fill, so the owner has to set traceCallback before the ranking arrives.
    page.champion->setTraceCallback(traceCallback);

    // The first entry belongs to the champion panel, so 20 entries give 19 rows, and row 0 shows
    // entry 1. Rows are reused when their number is unchanged and are otherwise all built anew.
    const int rowCount = static_cast<int>(entries.size()) - 1;
    if (page.list->itemCount() != rowCount)
        page.list->removeAllItems();
    for (int i = 0; i < rowCount; ++i) {
        auto* row = page.list->item<FameListViewItem>(i);
        if (!row)
            row = page.list->addItem(makeRow(tab, i));
        row->setItemDate(entries[i + 1]);
        row->setTraceCallback(traceCallback);
    }
    page.list->scrollToStart(lobbyTimes::kListScrollSeconds);
}

FameListViewItem* FameDlg::makeRow(int tab, int index) {
    if (tab == kDaily)
        return create<DailyRichItem>(rowStripePicture(index), kRowWidth);
    return create<TotalRichItem>(rowStripePicture(index), kRowWidth);
}

void FameDlg::setMyRankString(const std::string& rank) {
    m_ownRank->setText(tr("fame.my_rank", rank));
}
