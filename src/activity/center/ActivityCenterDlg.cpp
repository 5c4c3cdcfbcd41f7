/*
 * Runs the activity center, a single dialog that is kept and put on the scene again at each
 * opening. Since the instance is reused, onEnter has to undo what the last showing left behind: it
 * clears the closing and list flags, empties the panels, starts the slide-in and asks for the
 * activities. A tab preset through open() lasts for one showing, and selectTab falls back to the
 * most pressing activity. Choosing a tab shows its panel, marks the activity as viewed and loads
 * its picture under a spinner shared with other screens. Closing fades the root out before the
 * dialog leaves its parent.
 */
#include "activity/center/ActivityCenterDlg.h"

#include "app/CommonCustomEventType.h"
#include "app/DeviceResolution.h"
#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/DlgBgHelper.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kEnterSeconds = 0.5f;
constexpr float kExitSeconds = 0.3f;
constexpr float kTabFontSize = 28;
constexpr Color kEmptyTabColor{144, 129, 120};
constexpr Color kSelectedTabColor{218, 255, 254};
constexpr float kTabHeight = 80;
// Taken off each button's width, so that neighbours don't touch: a share of 200 leaves a button of
// 182.
constexpr float kTabGap = 18;
/// The pictures are drawn for this square.
constexpr float kPictureSide = 260;
constexpr float kNarrowPictureScale = 0.85f;

} // namespace

ActivityCenterDlg* ActivityCenterDlg::getInstance() {
    // The one dialog lasts from its first opening on.
    return keptNode<ActivityCenterDlg>();
}

// Returns null when there is no dialog to show. A negative tab presets none.
ActivityCenterDlg* ActivityCenterDlg::open(int tab) {
    ActivityCenterDlg* center = getInstance();
    if (!center)
        return nullptr;
    // Comes before the tab is set, because leaving the scene runs onExit, which puts m_presetTab
    // back to -1. It also frees a center that is still shown somewhere, so that it can be added to
    // the running scene.
    center->removeFromParent();
    if (tab >= 0)
        center->setOnEnterSelectContentShow(tab);
    runningScene()->add(center, {.z = zOrder::lobbyDialog});
    return center;
}

bool ActivityCenterDlg::init() {
    ModelDlgBase::init();
    addBackground();
    loadLayoutFile();
    // The layout must hold the bottom bar, the title and every panel, as later code uses them
    // without a check. The test stands before addTabBar, which already measures m_bottom.
    if (!m_bottom || !m_title || std::ranges::count(m_panels, nullptr) > 0)
        return false;
    addTabBar();
    m_close = m_root->require<Widget>("Button_close");
    m_close->setOnClick([this] { playExitAnimation(); });
    listenForUpdates();
    return true;
}

void ActivityCenterDlg::addBackground() {
    container->add(DlgBgHelper::createBgWith1KSizeJpg("login/login_bg.jpg", 1136, 1024, 640),
                   {.at = container->size().center(), .anchor = anchor::center});
}

void ActivityCenterDlg::loadLayoutFile() {
    m_root = container->add(loadLayout("views/activityCenterView.csb"), {.size = container->size()});
    // Lets the fade in playExitAnimation, which runs on the root alone, reach everything in it.
    m_root->setCascadeOpacity(true);
    m_bottom = m_root->find("Panel_bottom");
    m_title = m_root->find("title");
    // The title's place in the layout is remembered now, since the enter animation moves it away
    // and needs a goal to come back to.
    if (m_title)
        m_titlePlace = m_title->position();
    for (int i = 0; i < kPanelCount; ++i) {
        // Panels count from 0 here and from 1 in the layout, so m_panels[0] is "Panel_act1". A
        // missing one stays null and makes init fail.
        m_panels[i] = m_root->find(fmt::format("content/Panel_act{}", i + 1));
        if (m_panels[i] && GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3)
            m_panels[i]->require("pic_back")->setScale(kNarrowPictureScale);
    }
}

void ActivityCenterDlg::addTabBar() {
    const Size bar = m_bottom->size();
    CommonTabControl::Titles titles;
    for (int i = 0; i < kPanelCount; ++i)
        titles.push_back(makeLabel(tr("freechip.no_activity_button_label"), kTabFontSize, kEmptyTabColor));
    // The highlight fills a tab's full share of the bar, while the buttons set below are narrower
    // by the gap.
    auto* highlight =
        create<NineSlice>("act_tab_back-2.png", Size(bar.width / kPanelCount, bar.height), Rect(8, 0, 4, 93));
    highlight->add(create<Sprite>("act_tab_array.png"),
                   {.at = {highlight->width() / 2, highlight->height() - 4}, .anchor = anchor::bottom});
    m_tabs = create<CommonTabControl>(highlight, "act_tab_back.png", bar, Rect(6, 0, 4, 93), titles,
                                      [this](int index) { onTabSelected(index); });
    m_tabs->setSliderContentSize(highlight->size());
    m_tabs->setButtonScale9Frame("act_tab_back-1.png", Rect(8, 0, 4, 80));
    m_tabs->setButtonSize({bar.width / kPanelCount - kTabGap, kTabHeight});
    m_tabs->setSelectFontName(localFont());
    m_tabs->setSelectFontSize(kTabFontSize);
    m_tabs->setSelectFontColor(kSelectedTabColor);
    m_bottom->add(m_tabs, {.at = {bar.width / 2, 0}, .anchor = anchor::bottom, .name = "tabs"});
    // Tabs stay off until there is an activity behind them; resetPanels brings them back to this
    // state at each opening.
    for (int i = 0; i < kPanelCount; ++i)
        m_tabs->setEnable(i, false);
}

void ActivityCenterDlg::listenForUpdates() {
    subscriptions().listenAlone(CommonCustomEventType::CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG, [this] {
        // The dialog goes on listening while it is off the scene, where there is nothing to fade
        // out.
        if (isRunning())
            playExitAnimation();
    });
    playerHub().register_dc_common_notify_handler(
        USER_COMMON_MSG_NOTIFY_TYPE::ActivityUpdate, *this,
        [this](const QB_UserCommNotify_Request& notice) { onActivityUpdateNotify(notice); });
}

void ActivityCenterDlg::onEnter() {
    ModelDlgBase::onEnter();
    // Still true from the last playExitAnimation; left so, the dialog could not be closed a second
    // time.
    m_closing = false;
    m_hasList = false;
    resetPanels();
    playEnterAnimation();
    // Sent last, so that the reset above cannot wipe out what an answer brings.
    requestActivitiesData();
}

void ActivityCenterDlg::setCovered(bool covered) {
    m_title->setVisible(!covered);
    m_close->setVisible(!covered);
}

void ActivityCenterDlg::onExit() {
    // Also needed for a center that is removed directly, as Context::closeCenter does, without
    // passing through playExitAnimation.
    m_presetTab = -1;
    m_entered = false;
    hideOwnLoading();
    ModelDlgBase::onExit();
}

void ActivityCenterDlg::resetPanels() {
    m_root->require("Text_empty")->setVisible(false);
    for (int i = 0; i < kPanelCount; ++i) {
        m_panels[i]->setVisible(false);
        setTabTitle(i, tr("freechip.no_activity_button_label"), kEmptyTabColor);
        m_tabs->setEnable(i, false);
        showFlag("Sprite_new{}", i, false);
        showFlag("Sprite_award{}", i, false);
    }
}

void ActivityCenterDlg::setTabTitle(int index, const std::string& title, Color color) {
    Label* label = makeLabel(title, kTabFontSize, color);
    m_tabs->setNode(label, index);
    // The selected tab keeps the colour it has after setNode, so that it does not lose its
    // highlight; the others get the given colour once more.
    if (index != m_tabs->currentIndex())
        label->setColor(color);
}

void ActivityCenterDlg::showFlag(const char* format, int index, bool shown) {
    // Index 0 with "Sprite_new{}" looks for "Panel_flag/Sprite_new1". The format is known only at
    // run time, hence fmt::runtime. A flag that the layout lacks is ignored.
    if (Node* flag = m_root->find("Panel_flag/" + fmt::format(fmt::runtime(format), index + 1)))
        flag->setVisible(shown);
}

void ActivityCenterDlg::playEnterAnimation() {
    // An earlier closing may have left a fade running and the root transparent, so both are undone
    // before anything slides in.
    m_root->stopAllActions();
    m_root->setOpacity(255);
    // The bar starts its own height below the bottom edge, and the title starts half its height
    // above the top edge; both arrive after the same half second.
    m_bottom->setPosition({0, -m_bottom->height()});
    m_bottom->run(act::moveTo(kEnterSeconds, {0, 0}));
    m_title->stopAllActions();
    m_title->setPosition({m_titlePlace.x, height() + m_title->height() / 2});
    // m_entered turns true once the title has landed, and checkAndCreateActivities is called right
    // after it, so a list that came during the slide is not forgotten.
    m_title->run(act::sequence(act::moveTo(kEnterSeconds, m_titlePlace), act::call([this] {
                                   m_entered = true;
                                   checkAndCreateActivities();
                               })));
}

void ActivityCenterDlg::playExitAnimation() {
    // Close button, back key and close event can all end up here; while a fade is running, further
    // calls return at once. onEnter clears the flag.
    if (std::exchange(m_closing, true))
        return;
    m_presetTab = -1;
    m_entered = false;
    m_root->run(act::sequence(act::fadeOut(kExitSeconds), act::call([this] { removeFromParent(); })));
}

void ActivityCenterDlg::onKeyReleased(KeyEvent& event) {
    // Each key stops here, not just Back, so that nothing beneath the open dialog reacts to it.
    event.stopped = true;
    if (event.key == Key::Back && isRunning())
        playExitAnimation();
}

void ActivityCenterDlg::selectTab() {
    const int shown = std::min<int>(std::ssize(m_activities), kPanelCount);
    // The room list presets an index into the whole list, which may lie beyond the tabs.
    if (m_presetTab < 0 || m_presetTab >= shown)
        m_presetTab = getPriorityIndex(m_activities);
    m_tabs->setSelectedTab(m_presetTab);
}

// Scores 2 for a claimable award and 1 for a new activity, so claimable beats merely new and both
// together, 3, beat either. Scores of 1, 2, 0, 2 give index 1, as a tie stays with the earlier
// one. An empty list gives 0, and activities beyond the last panel are not looked at.
int ActivityCenterDlg::getPriorityIndex(const std::vector<ActivitData>& activities) {
    int best = 0;
    int bestScore = -1;
    for (int i = 0; i < std::min<int>(std::ssize(activities), kPanelCount); ++i) {
        const int score = (activities[i].status == ActivitData::kClaimable ? 2 : 0) + (activities[i].isNew ? 1 : 0);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void ActivityCenterDlg::onTabSelected(int index) {
    LogEventHelper::LogEvent(fmt::format("ShowActivity{}", index + 1));
    // All panels are hidden before the index is checked, so a tab without an activity leaves none
    // showing.
    for (Node* panel : m_panels)
        panel->setVisible(false);
    // A panel without an activity would be an empty frame.
    if (index < 0 || index >= std::min<int>(std::ssize(m_activities), kPanelCount))
        return;
    m_panels[index]->setVisible(true);
    onNewActivityViewed(index);
    loadPicture(index);
}

void ActivityCenterDlg::loadPicture(int index) {
    Node* frame = m_panels[index]->require("pic_back");
    auto* logo = frame->require<Sprite>("act_logo");
    // Goes through world coordinates, because the spinner is a child of the dialog and not of the
    // frame: 50 above the frame's middle, then 20 more in the dialog's own scale.
    const Vec2 spinnerAt = toLocal(frame->toWorld({frame->width() / 2, frame->height() / 2 + 50})) + Vec2(0, 20);
    LoadingHelper::getInstance().ShowSmallLoading(false, this, spinnerAt);
    // A picture that does not come must not leave another activity's in its place.
    logo->setVisible(false);
    const ActivitData& activity = m_activities[index];
    ImageHelper::instance().updateUserHeadImage(
        logo, ImageHelper::kUploadedImageId, 0, activity.pictureUrl,
        [self = WeakPtr(this)](Sprite* sprite, bool found) {
            if (self)
                self->hideOwnLoading();
            if (!found || sprite->width() <= 0 || sprite->height() <= 0)
                return;
            // Width and height are scaled separately to fill the square: 130 by 520 is scaled by 2
            // and by 0.5. The size test above keeps the division from meeting a zero.
            sprite->setScale(kPictureSide / sprite->width(), kPictureSide / sprite->height());
            sprite->setAnchor({0, 0});
            sprite->setPosition({1, 1});
            sprite->setVisible(true);
        },
        "activit_img" + std::to_string(activity.id));
}

// There is one spinner for the whole program, so it is hidden only while it hangs on this dialog;
// one that another screen has taken over keeps turning.
void ActivityCenterDlg::hideOwnLoading() {
    if (LoadingHelper& spinner = LoadingHelper::getInstance(); spinner.parent() == this)
        spinner.HideLoading();
}
