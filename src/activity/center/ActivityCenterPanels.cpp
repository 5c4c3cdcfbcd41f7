/*
 * Builds the tab panels from the list that the dialog holds. checkAndCreateActivities waits for
 * this opening's list, then has createActivity fill one panel for each activity that has a tab,
 * and picks the tab last. A change to a single activity goes straight to createActivity. The
 * panel's parts are found by name in the loaded layout; the progress bar, the description label
 * and the score button are added in code. Each build ends by handing the activity to
 * GameCountManager, whose callback leads back to the dialog when the target is reached.
 */
#include "activity/center/ActionMaker.h"
#include "activity/center/ActivityCenterDlg.h"
#include "activity/center/GameCountManager.h"
#include "activity/rank/ActivityRankListDlg.h"
#include "activity/rank/ActivityRankSpecDlg.h"
#include "app/Language.h"
#include "engine/widgets/ScrollView.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/UserLevelProgressSprite.h"

using namespace engine;

// Panels are reused by whichever activity comes to their tab, so each build sets everything that it shows.

namespace {

// The bar carries this tag so that the next build can find it and take it away.
constexpr int kProgressTag = 0;
constexpr float kProgressGap = 24;
constexpr int kRankDialogZ = 2001;
constexpr float kButtonSpacing = 180;
constexpr Size kScoreButtonSize{160, 65};
constexpr Color kTabTitleColor{160, 147, 138};
constexpr char kScoreButton[] = "Btn_Score_Detail";

} // namespace

// An empty list is shown too, so that the spinner does not turn on over nothing until its time-out.
void ActivityCenterDlg::checkAndCreateActivities() {
    // m_activities may still hold the list from login, so having entries is not enough to start
    // building.
    if (!m_hasList)
        return;
    createActivities();
    hideOwnLoading();
    // Comes after createActivities, which fills the panels and enables their tabs.
    selectTab();
}

void ActivityCenterDlg::createActivities() {
    m_root->require("Text_empty")->setVisible(m_activities.empty());
    // With five activities, 0 to 2 get panels. The others are not registered for counting here;
    // loadActivitiesData does that for the whole list at login.
    for (int i = 0; i < std::min<int>(std::ssize(m_activities), kPanelCount); ++i)
        createActivity(m_activities[i], i);
}

void ActivityCenterDlg::createActivity(const ActivitData& activity, int index) {
    Node& panel = *m_panels[index];
    // Removed before hasTarget is looked at, or an activity without a target would keep the bar of
    // the one before it.
    panel.removeChild(kProgressTag);
    if (activity.hasTarget)
        showProgress(activity, panel);
    Node& content = *panel.require("Panel_content");
    content.setVisible(true);
    // The date decides how high the scroll view is, so it goes before the description, which fills
    // that view and scrolls it to its start.
    showDate(activity.date, content);
    showDescription(activity, content);
    createActionButtons(activity, content);
    showFlag("Sprite_new{}", index, activity.isNew);
    setTabTitle(index, activity.title, kTabTitleColor);
    m_tabs->setEnable(index, true);
    showFlag("Sprite_award{}", index, activity.status == ActivitData::kClaimable);
    // The record held for the same id is replaced, so a rebuild goes on from the server's progress
    // instead of counting twice.
    startCounting(activity);
}

// The bar is as wide as the picture appears, scale included: a picture 300 wide at scale 0.8 gives
// a bar of 240, centred 120 to the right of the picture's position and hanging 24 below it.
void ActivityCenterDlg::showProgress(const ActivitData& activity, Node& panel) {
    const Node& picture = *panel.require("pic_back");
    const int width = static_cast<int>(picture.width() * picture.scaleXY().x);
    auto* bar = create<UserLevelProgressSprite>(width, static_cast<float>(activity.progress) /
                                                           static_cast<float>(activity.target));
    panel.add(bar, {.at = {picture.position().x + static_cast<float>(width) / 2, picture.position().y - kProgressGap},
                    .anchor = anchor::top,
                    .tag = kProgressTag});
    bar->add(create<Label>(fmt::format("{}/{}", activity.progress, activity.target),
                           Language::instance().getAlphaBoldFont(), 20),
             {.at = bar->size().center(), .z = 10});
}

// Without a date the description takes the date's line too, so that no empty line heads the panel.
void ActivityCenterDlg::showDate(const std::string& date, Node& content) {
    // The height is what lies between the scroll view's position and the top. With the view at 20
    // and the rule at 300, a dated panel gets 300 - 14 - 20 = 266; without a date, a label at 330
    // gives 310.
    constexpr float kGapUnderRule = 14;
    auto* scroll = content.require<ScrollView>("ScrollView_content");
    auto* label = content.require<Label>("Text_date");
    Node* rule = content.require("rule");
    const float top = date.empty() ? label->position().y : rule->position().y - kGapUnderRule;
    label->setText(date);
    rule->setVisible(!date.empty());
    scroll->setSize({scroll->width(), top - scroll->position().y});
}

void ActivityCenterDlg::showDescription(const ActivitData& activity, Node& content) {
    auto* scroll = content.require<ScrollView>("ScrollView_content");
    // The layout's own text is blanked, and a label added in code shows the description. It is
    // looked up by name, so later builds reuse it instead of stacking another on top.
    scroll->require<Label>("Text_dsp")->setText("");
    auto* label = scroll->find<Label>("Label_dsp");
    if (!label)
        label = scroll->content()->add(
            create<Label>(" ", TextStyle{.font = localFont(), .size = 24, .box = {scroll->width(), 0}}, ink::body),
            {.anchor = anchor::topRight, .name = "Label_dsp"});
    // The order matters: the text decides the label's height, the height decides the content size,
    // and the label is then pinned to the top right of that content.
    label->setText(activity.description);
    scroll->setContentSize({scroll->width(), label->height()});
    label->setPosition(scroll->content()->size().at(anchor::topRight));
    scroll->scrollToStart();
}

void ActivityCenterDlg::createActionButtons(const ActivitData& activity, Node& content) {
    auto* main = content.require<Button>("Button_1");
    main->setTitle(activity.buttonTitle);
    main->setOnClick(
        [main, action = ActionMaker::makeAction(activity.id, 0, activity, this)] { notify(action, main); });
    // The button stays from build to build and is handed to the action on a click, so the state it
    // was left in is reset here.
    main->setEnabled(true);

    auto* ranks = content.require<Button>("Button_2");
    ranks->setVisible(activity.showsRankList);
    if (activity.showsRankList) {
        ranks->setTitle(activity.rankButtonTitle);
        // The handler keeps its own copy of the type, because the click comes long after the
        // reference to the activity may have ended.
        ranks->setOnClick([this, type = activity.rankType] {
            ActivityRankListDlg::create(type)->showIn(*this, {.z = kRankDialogZ});
        });
    }

    // Null until an activity with score details first comes to this panel. From then on the button
    // is kept, and only hidden for activities without them.
    Button* score = content.find<Button>(kScoreButton);
    if (activity.showsScoreDetail) {
        if (!score)
            addScoreDetailButton(content);
        score = content.require<Button>(kScoreButton);
        score->setTitle(activity.scoreButtonTitle);
        score->setVisible(true);
        score->setOnClick([this, rows = activity.scoreRows] {
            create<ActivityRankSpecDlg>(rows)->showIn(*this, {.z = kRankDialogZ});
        });
    } else if (score) {
        score->setVisible(false);
    }

    // A closed activity shows the mask and no main button; an open one shows the button only while
    // isCounting() holds.
    const bool closed = activity.status == ActivitData::kClosed;
    content.require("Sprite_mask")->setVisible(closed);
    main->setVisible(!closed && activity.isCounting());
}

// Makes room in the row by moving Button_2 as well: with Button_1 at x 600, Button_2 goes to 420
// and the new button to 240.
void ActivityCenterDlg::addScoreDetailButton(Node& content) {
    auto* button = content.add(create<ButtonEx>("btbg-A-002.png"), {.name = kScoreButton});
    button->setNineSlice();
    button->setSize(kScoreButtonSize);
    button->title()->setStyle({.font = localFont(), .size = 28});
    Node* ranks = content.require("Button_2");
    ranks->setPosition(content.require("Button_1")->position() - Vec2(kButtonSpacing, 0));
    button->setPosition(ranks->position() - Vec2(kButtonSpacing, 0));
}

// Registers only what can still be reached: 9 of 10 is counted, while 10 of 10 or a target of 0 is
// not.
void ActivityCenterDlg::startCounting(const ActivitData& activity) {
    if (activity.target <= 0 || activity.progress >= activity.target || !activity.isCounting())
        return;
    StatisticsCountData record = StatisticsCountData::of(activity);
    // The manager may hold the record for longer than the dialog lives. The weak pointer neither
    // keeps the dialog alive nor lets the callback reach one that is gone.
    record.callback = [self = WeakPtr(this)](const StatisticsCountData& reached) {
        if (self)
            self->calcAvtivityGameCountCallback(reached);
    };
    GameCountManager::getInstance().startStatisticsCount(record);
}
