/*
 * Shows a ranking popup that loads in two rounds. On entering, a first request for tab 0 serves
 * only to learn the tab titles; the list and the tab bar are then built, and `UpdateSubpageStatus`
 * requests the rows of a tab for `setListData` to show. A row's award button leads through
 * `requestAwardData` to an award dialog. The requests share one spinner, and their callbacks hold
 * a counted reference to the dialog and do nothing once it has left the scene.
 */
#include "activity/rank/ActivityRankListDlg.h"

#include "activity/rank/ActivityRankAwardChargeCardDlg.h"
#include "activity/rank/ActivityRankListItem.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/widgets/ListView.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/ZOrder.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 90;
constexpr float kTabBarWidth = 404;
// One step below the ordinary dialogs, and used for the rank award popup; the goods dialog opens
// at `zOrder::dialog` itself.
constexpr int kAwardZ = zOrder::dialog - 1;
constexpr float kEmptyNoteSize = 26;

void showNetworkError() {
    TipsHelper::makeTips(tr("common.common_network_err_tips"));
}

LoadingHelper& spinner() {
    return LoadingHelper::getInstance();
}

} // namespace

ActivityRankListDlg* ActivityRankListDlg::create(int type) {
    return engine::create<ActivityRankListDlg>(Size(720, 486), type);
}

// The size is accepted but not used; the popup takes its measure from the `wide` format. `m_type`
// is stored here because every later request needs it.
bool ActivityRankListDlg::init(Size, int type) {
    m_type = type;
    return CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::HangingTall);
}

void ActivityRankListDlg::onEnter() {
    CommonPopupDlgBase::onEnter();
    requestRankInitData();
}

// Callbacks that arrive after the exit return before they reach `HideLoading`, so a spinner still
// turning for an open request has to be hidden here.
void ActivityRankListDlg::onExit() {
    spinner().HideLoading();
    CommonPopupDlgBase::onExit();
}

void ActivityRankListDlg::requestRankInitData() {
    spinner().ShowSmallLoading(false);
    HttpRequestHelper::requestActRankInfo(m_type, 0, [self = RefPtr(this)](int code, const ActivityRankData* page) {
        // The captured reference keeps the dialog alive for this check. It comes before
        // `HideLoading` because the spinner is shared: a late answer must not hide it while
        // something else is waiting.
        if (!self->isRunning())
            return;
        spinner().HideLoading();
        if (code != 0 || !page)
            return showNetworkError();
        // The list has to exist before the tabs, since choosing a tab ends in `setListData`, which
        // returns without effect while there is no list. The rows of this first page are not used.
        self->addList();
        self->createTab(page->tabs);
    });
}

// A ranking without tabs has no bar to choose from, but still shows its first tab.
void ActivityRankListDlg::createTab(const std::vector<std::string>& titles) {
    // The bar sits inside this dialog, so its callback can hold a plain `this`.
    auto* bar = makeTabBar(titles, kTabBarWidth, [this](int tab) { UpdateSubpageStatus(tab); });
    if (!bar)
        return UpdateSubpageStatus(0);
    titleNode->add(bar, {.at = {contentSize.width / 2, titleSize.height}, .anchor = anchor::center, .name = "tabs"});
    bar->setSelectedTab(0);
}

void ActivityRankListDlg::addList() {
    m_listView = contentLayer->add(engine::create<ListView>(contentSize),
                                   {.at = contentSize.center(), .anchor = anchor::center, .name = "rankList"});
    m_listView->setTouchEnabled(true);
    m_listView->setBounce(true);
    m_listView->setGravity(0.5f);
    m_listView->setItemMargin(0);
    m_emptyNote = contentLayer->add(makeLabel(tr("freechip.activity_rank_empty"), kEmptyNoteSize, ink::body),
                                    {.at = contentSize.center(), .name = "rankEmpty", .hidden = true});
}

void ActivityRankListDlg::UpdateSubpageStatus(int tab) {
    // A negative index names no tab, so nothing is requested and the present rows stay.
    if (tab < 0)
        return;
    spinner().ShowSmallLoading(false);
    HttpRequestHelper::requestActRankInfo(m_type, tab,
                                          [self = RefPtr(this), tab](int code, const ActivityRankData* page) {
                                              if (!self->isRunning())
                                                  return;
                                              spinner().HideLoading();
                                              if (code != 0 || !page)
                                                  return showNetworkError();
                                              // The rows are handed on while the callback runs, as
                                              // `page` belongs to the request; `setListData`
                                              // copies what it needs later.
                                              self->setListData(tab, page->rows);
                                          });
}

// Fits the number of row widgets to the data and refills them, rather than building the list anew.
// List and empty note are shown in turn, never together.
void ActivityRankListDlg::setListData(int tab, const std::vector<ActivityRankItemData>& rows) {
    if (!m_listView)
        return;
    m_listView->setVisible(!rows.empty());
    m_emptyNote->setVisible(rows.empty());
    // The hidden list keeps its old widgets, which the next tab with rows takes over.
    if (rows.empty())
        return;
    // At most one of the two loops does anything. With 10 widgets and 7 rows the last 3 are
    // removed; if 12 rows follow, 5 are added. `std::ssize` keeps the comparison signed, like
    // `itemCount`.
    while (m_listView->itemCount() > std::ssize(rows))
        m_listView->removeItem(m_listView->itemCount() - 1);
    while (m_listView->itemCount() < std::ssize(rows))
        m_listView->addItem(engine::create<ActivityRankListItem>(Size(m_listView->width(), kRowHeight)));

    for (int k = 0; k < std::ssize(rows); ++k) {
        auto* item = m_listView->item<ActivityRankListItem>(k);
        item->setItemData(rows[k]);
        // A reused widget may still carry the highlight from an earlier fill, so it is cleared on
        // every row before the first may get it back.
        item->setBgHighlight(false);
        // This list begins with the darker stripe.
        item->setBackground(rowStripePicture(k + 1));
        // Rank and tab are copied into the callback, because `rows` is gone by the time of a tap.
        // Setting it on each fill also replaces the callback of the row that the widget showed
        // before.
        item->setGetAwardCallback([this, rank = rows[k].rank, tab] { requestAwardData(m_type, rank, tab); });
    }
    // Only the first row is compared with the current user; if the player stands further down,
    // that row gets no highlight. `front` is valid here because empty data has already returned.
    if (rows.front().userId == static_cast<std::int32_t>(currentUserId()))
        m_listView->item<ActivityRankListItem>(0)->setBgHighlight(true);
    m_listView->scrollToStart();
}

void ActivityRankListDlg::requestAwardData(int type, const std::string& rank, int tab) {
    spinner().ShowSmallLoading(false);
    // The rank isn't part of the request; it is carried along for the popup's badge. An answer
    // without awards closes the spinner and shows nothing, without an error message.
    HttpRequestHelper::getActRankAward(
        type, tab, [self = RefPtr(this), rank](int code, const std::vector<ActivityRankAwardData>* awards) {
            if (!self->isRunning())
                return;
            spinner().HideLoading();
            if (code != 0 || !awards)
                return showNetworkError();
            if (!awards->empty())
                self->showAward(rank, awards->front());
        });
}

// The goods dialog takes no rank. The other popup opens without the picture's animation, unlike
// the awards shown at login.
void ActivityRankListDlg::showAward(const std::string& rank, const ActivityRankAwardData& award) {
    if (award.info.awardType == ActivityRankAwardData::kGoods) {
        engine::create<ShowOrSubmitAwardDlg>(award.info.goodsId, award.info.goodsName, award.info.bigImageUrl,
                                             award.info.tel, award.info.email)
            ->showOnScene(zOrder::dialog);
    } else if (auto* dialog = ActivityRankAwardChargeCardDlg::create(rank, award, false)) {
        dialog->showOnScene(kAwardZ);
    }
}
