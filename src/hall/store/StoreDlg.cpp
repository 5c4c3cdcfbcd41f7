/*
 * Builds the store's pages, switches between them and puts the one shared dialog on the running
 * scene. init makes the chip, prop and history pages and asks for chips, while the coin page waits
 * for CreateGoldPage. showOnScene attaches the dialog and fetches chips, coins and history anew.
 * The tab bar and setTopTabSelect both go through AddPageOnStage, which leaves at most one page
 * visible.
 */
#include "hall/store/StoreDlg.h"

#include "app/DeviceResolution.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "hall/LobbyTimes.h"
#include "hall/lobby/HallTouchLayer.h"
#include "hall/store/StoreBuyHistoryPage.h"
#include "hall/store/StoreChipPage.h"
#include "hall/store/StoreCoinPage.h"
#include "hall/store/StorePropPage.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"

using namespace engine;

namespace {

constexpr int kEveryChannel = -1;
constexpr int kChipTab = 0, kHistoryTab = 1;
constexpr int kSpinTag = 200;

/// The pages of props and coins are smaller on a narrow screen.
float goodsPageScale() {
    constexpr float kOnNarrowScreens = 0.86f;
    return GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3 ? kOnNarrowScreens : 1;
}

} // namespace

StoreDlg* StoreDlg::create() {
    return shared<SharedNode<StoreDlg>>().node;
}

template <class T>
T* StoreDlg::addPage(T* page) {
    return contentLayer->add(page, {.at = {0, 0}, .anchor = anchor::bottomLeft, .hidden = true});
}

bool StoreDlg::init() {
    CommonPopupModelDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::HangingTall);
    // Inside this class a bare create would name the static StoreDlg::create, so the engine's is
    // spelled out.
    m_chipPage = addPage(engine::create<StoreChipPage>(contentSize, m_chipChannels));
    m_propPage = addPage(engine::create<StorePropPage>(contentSize));
    m_propPage->setScale(goodsPageScale());
    m_historyPage = addPage(engine::create<StoreBuyHistoryPage>(contentSize));
    // AddPageOnStage dereferences the chip, prop and history pages, so all three are added before
    // it runs.
    AddPageOnStage(kChipPage);
    CreatTabButtonGroup();
    RequestChipsData(kEveryChannel, 0);
    return true;
}

StoreCoinPage* StoreDlg::CreateGoldPage() {
    if (!m_coinPage) {
        m_coinPage = addPage(engine::create<StoreCoinPage>(contentSize, m_coinChannels));
        m_coinPage->setScale(goodsPageScale());
    }
    return m_coinPage;
}

void StoreDlg::CreatTabButtonGroup() {
    const auto showTab = [this](int tab) { AddPageOnStage(tab == kChipTab ? kChipPage : kHistoryPage); };
    m_tabs = titleNode->add(makeTabBar(trList("store.store_top_tab_title"), 499, showTab),
                            {.at = titleSize.at(anchor::top), .name = "Tab"});
}

void StoreDlg::showOnScene(int z) {
    // While the store is running the call does nothing: z stays as it was and no list is fetched
    // again.
    if (isRunning())
        return;
    // It may still lie on a scene that is covered, half way through closing.
    removeFromParent();
    setVisible(true);
    container->setVisible(true);
    showIn(*runningScene(), {.z = z, .name = "GPOP"});
    // One for the chip list and one for the coin list. Each list that arrives takes one off, and
    // at 0 Google Play is asked for its prices.
    m_pendingReplies = 2;
    refrashStoreData();
    RequestHistoryData();
}

void StoreDlg::refrashStoreData() {
    RequestChipsData(kEveryChannel, 0);
    RequestGoldsData(kEveryChannel, 0);
}

void StoreDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    if (m_tabs)
        m_tabs->setSelectedTab(kChipTab);
    // A list of at least two channels is kept for later shows. A shorter one is emptied first,
    // because onChannelList fills the lists only when m_chipChannels is empty.
    if (m_chipChannels.size() <= 1) {
        m_chipChannels.clear();
        m_coinChannels.clear();
        initLocalPayData();
    }
}

void StoreDlg::onExit() {
    CommonPopupModelDlgBase::onExit();
    LoadingHelper::getInstance().HideLoading();
}

// Takes 0 to 3 and ignores the rest: index 2 gives 2003, the history page. The bar has two tabs
// for four pages, so coins and props go under the chip tab. AddPageOnStage comes last, so that the
// page asked for replaces any that the bar's callback may have shown.
void StoreDlg::setTopTabSelect(int index) {
    if (index < 0 || index > kPropPage - kChipPage)
        return;
    const int page = kChipPage + index;
    if (m_tabs)
        m_tabs->jumpToTab(page == kHistoryPage ? kHistoryTab : kChipTab);
    AddPageOnStage(page);
}

// CreateGoldPage must have run before kCoinPage is asked for, as m_coinPage is null until then.
void StoreDlg::AddPageOnStage(int page) {
    if (page == kHistoryPage)
        RequestHistoryData();
    m_chipPage->setVisible(page == kChipPage);
    m_propPage->setVisible(page == kPropPage);
    m_historyPage->setVisible(page == kHistoryPage);
    if (m_coinPage)
        m_coinPage->setVisible(page == kCoinPage);
}

void StoreDlg::showLoadingLayer() {
    if (!m_loadingLayer)
        createLoadingLayer();
    m_loadingLayer->setVisible(true);
    // The overlay's own button stops the wait; the store's beside it would close the store instead.
    setCloseBtVisible(false);
    Node* circle = m_loadingLayer->child("circle");
    // A second call while the circle turns would otherwise run two rotations at once.
    circle->stopAction(kSpinTag);
    circle->run(act::forever(act::rotateBy(lobbyTimes::kSpinnerTurnSeconds, 360)), kSpinTag);
}

void StoreDlg::hideLoadingLayer() {
    if (!m_loadingLayer)
        return;
    m_loadingLayer->setVisible(false);
    setCloseBtVisible(true);
    m_loadingLayer->child("circle")->stopAction(kSpinTag);
}

void StoreDlg::createLoadingLayer() {
    m_loadingLayer = add(engine::create<HallTouchLayer>(), {.z = 10, .name = "buying"});
    m_loadingLayer->add(engine::create<ColorLayer>(colors::black.withAlpha(127)));

    const Vec2 middle = size().center();
    const auto* circle =
        m_loadingLayer->add(engine::create<Sprite>("common_loading_circle.png"), {.at = middle, .name = "circle"});
    m_loadingLayer->add(engine::create<Sprite>("common_loading_icon.png"), {.at = middle});
    m_loadingLayer->add(makeLabel(tr("common.common_save_info_ing"), 24),
                        {.at = middle - Vec2(0, circle->height() / 2 + 24)});

    auto* close = engine::create<Button>("common_close.png", "common_close2.png");
    // The phase is not looked at, so the first touch event already hides the overlay.
    close->setOnTouch([this](TouchPhase) { hideLoadingLayer(); });
    m_loadingLayer->add(close, {.at = {width() - 16, height() - 16}, .anchor = anchor::topRight, .name = "stop"});
}
