/*
 * Lays out the strip of reward entries, opens a dialog from each entry and turns the entries' red
 * dots on and off. init() takes the strip out of its layout file and wires the entries.
 * showRegisterAwardButton() then decides which entries are shown and stacks them from the bottom
 * up. A touch on most entries closes the menu first and then opens the dialog, so the touch
 * handler holds a reference to the menu meanwhile. onEnter() fills the entries again from the held
 * player records, because one menu is shown many times.
 */
#include "activity/rewards/FreeChipMenu.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "app/CommonCustomEventType.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/ZOrder.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr int kRewardDialogZ = zOrder::dialog;
/// Above and below the entries.
constexpr float kStripMargin = 30;
constexpr float kInnerMargin = 2;
constexpr float kNoActivityTipWidth = 140;

// Changes the height alone and ignores a null node, so a background picture missing from the
// layout does no harm.
void setHeight(Node* node, float height) {
    if (node)
        node->setSize({node->width(), height});
}

} // namespace

FreeChipMenu* FreeChipMenu::create() {
    // The one menu lasts from its first making until logout.
    return keptNode<FreeChipMenu>();
}

void FreeChipMenu::destroyInstance() {
    // The local reference keeps the menu alive after it has been dropped, so that its dialogs can
    // still be taken down below.
    const RefPtr<FreeChipMenu> menu = dropKeptNode<FreeChipMenu>();
    if (!menu)
        return;
    // An owner that still holds the menu keeps a closed one, whose dialogs are gone.
    for (Node* dialog :
         {static_cast<Node*>(menu->m_signDialog.get()), static_cast<Node*>(menu->m_registerDialog.get())})
        if (dialog && dialog->isRunning())
            dialog->removeFromParent();
    menu->m_signDialog = nullptr;
    menu->m_registerDialog = nullptr;
    menu->removeFromParent();
}

bool FreeChipMenu::init() {
    NModelDlgBase::init();
    initContent();
    // Without a strip init() ends here, before any event handler has been registered.
    if (!m_strip)
        return false;
    setBackBtnEnable(true);
    playerHub().register_event_handler(UserInfoEvent::FreeChips, *this);
    playerHub().register_event_handler(UserInfoEvent::BoxAward, *this);
    subscriptions().listen(CommonCustomEventType::HAS_NEW_ACTIVITY_EVENT,
                           [this](int flag) { showNewActivityFlag(flag == static_cast<int>(Activity_Flag::New)); });
    return true;
}

void FreeChipMenu::initContent() {
    Node* layout = loadLayout("views/roomFreechipView.csb");
    auto* strip = layout->find<ScrollView>("ScrollView_menu");
    if (!strip)
        return;
    // Only the strip is used from the loaded layout; it has to leave its old parent before it
    // becomes this menu's container.
    strip->detach();
    m_strip = strip;
    setContainer(strip);
    // Anchored at its bottom right corner and placed at x = width(), the strip sits flush with the
    // right edge whatever its own width.
    strip->setAnchor({1, 0});
    strip->setPosition({width(), 0});

    m_loginButton = strip->require<Widget>("Button_login");
    m_taskButton = strip->require<Widget>("Button_task");
    m_signButton = strip->require<Widget>("Button_sign");
    m_activityButton = strip->require<Widget>("Button_activity");
    // find() may give null for this entry and the box entry, so the code that uses them checks
    // first.
    m_registerButton = strip->find<Widget>("Button_regist");
    m_boxButton = strip->find<Widget>("Button_box");

    // The numbers pick the text keys and have nothing to do with the order on the strip, which
    // showRegisterAwardButton() sets.
    initEntry(m_loginButton, 1);
    initEntry(m_signButton, 3);
    initEntry(m_activityButton, 4);
    initEntry(m_registerButton, 6);
    initEntry(m_boxButton, 5);
    // Wraps an entry's action so that it runs through freechipButtonTouchCallback(), which locks
    // the other entries during the touch.
    const auto touchedWith = [this](Widget* button, std::function<void()> action) {
        if (button)
            button->setOnTouch([this, button, action = std::move(action)](TouchPhase phase) {
                freechipButtonTouchCallback(button, phase, action);
            });
    };
    touchedWith(m_loginButton, [this] {
        // The menu closes before its dialog opens; the code can go on using the menu because the
        // touch callback holds a reference.
        destroy();
        createLoginAwardDlg();
    });
    touchedWith(m_signButton, [this] {
        destroy();
        createDailySignDlg();
    });
    touchedWith(m_registerButton, [this] {
        destroy();
        createRegisterAwardDlg();
    });
    touchedWith(m_boxButton, [this] { onBoxTouched(); });
    // This entry takes a plain click, so touching it does not lock the others.
    m_activityButton->setOnClick([this] { onActivityClicked(); });
    showNewActivityFlag(playerNotices().get_activity_flag() == Activity_Flag::New);
    showRegisterAwardButton(true);
}

void FreeChipMenu::initEntry(Widget* entry, int textNumber) {
    if (!entry)
        return;
    // For the sign entry, number 3, the keys are freechip.menubtn_main_title3 and
    // freechip.menubtn_sub_title3.
    entry->require<Label>("Text_title")->setText(tr(fmt::format("freechip.menubtn_main_title{}", textNumber)));
    entry->require<Label>("Text_dsp")->setText(tr(fmt::format("freechip.menubtn_sub_title{}", textNumber)));
}

// Began locks the other entries, so that a second finger can't open a second dialog; Ended and
// Cancelled both unlock them. Leaving out either would keep the entries dead, also when the menu
// is shown again.
void FreeChipMenu::freechipButtonTouchCallback(Widget* sender, TouchPhase phase, const std::function<void()>& action) {
    switch (phase) {
    case TouchPhase::Began:
        PlayAudioHelper::getInstance().playAudioButtonClicked();
        // The touched entry stays enabled, or it would lose its own touch.
        enableEntries(false, sender);
        break;
    case TouchPhase::Ended: {
        // The action may close the menu, and this reference keeps it alive for the enableEntries()
        // call after it.
        const RefPtr kept(this);
        action();
        enableEntries(true);
        break;
    }
    case TouchPhase::Cancelled:
        enableEntries(true);
        break;
    case TouchPhase::Moved:
        break;
    }
}

// Works on m_buttons alone, so an entry that showRegisterAwardButton() left out is not changed.
void FreeChipMenu::enableEntries(bool enabled, const Widget* except) {
    for (Widget* button : m_buttons)
        if (button != except)
            button->setEnabled(enabled);
}

void FreeChipMenu::createLoginAwardDlg() {
    LogEventHelper::LogEvent("ClickLoginAward");
    if (auto* dialog = engine::create<LoginAwardDlg>())
        dialog->showOnScene(kRewardDialogZ);
}

// Makes the dialog once and reuses it. A failed creation returns null, and the next call tries
// again.
DailySignDlg* FreeChipMenu::createDailySignDlg() {
    if (!m_signDialog)
        m_signDialog = engine::create<DailySignDlg>();
    if (!m_signDialog)
        return nullptr;
    // The dialog may still have a parent from an earlier showing, and it must leave that parent
    // before it is added again.
    m_signDialog->detach();
    m_signDialog->showOnScene(kRewardDialogZ);
    return m_signDialog.get();
}

void FreeChipMenu::createRegisterAwardDlg() {
    if (!m_registerDialog)
        m_registerDialog = engine::create<RegisterAwardDlg>();
    // Unlike the sign dialog, one that is already on screen is left where it is.
    if (!m_registerDialog || m_registerDialog->isRunning())
        return;
    m_registerDialog->showOnScene(kRewardDialogZ);
}

ActivityCenterDlg* FreeChipMenu::createActivityDlg(int tab) {
    constexpr int kTabs = ActivityCenterDlg::kPanelCount;
    LogEventHelper::LogEvent("ClickActivityInTable");
    ActivityCenterDlg* center = ActivityCenterDlg::getInstance();
    if (!center)
        return nullptr;
    // A tab outside the range, such as the -1 from onActivityClicked(), leaves the center's own
    // choice of tab alone.
    if (tab >= 0 && tab < kTabs)
        center->setOnEnterSelectContentShow(tab);
    runningScene()->add(center, {.z = zOrder::lobbyDialog});
    return center;
}

void FreeChipMenu::onActivityClicked() {
    // With no activities at all there is nothing to open.
    if (playerNotices().get_activity_flag() == Activity_Flag::None) {
        // The strip stands at the screen's right edge, so the tip goes to its left.
        const Vec2 at = m_activityButton->toWorld({0, m_activityButton->height() / 2});
        TipsHelper::makePopTips(tr("freechip.no_activity_button_label"), toLocal(at), this, kNoActivityTipWidth,
                                TipsHelper::PopDirection::Left);
        return;
    }
    // The flag is set to Seen before the menu closes, so the new icon is already off when the menu
    // is shown next.
    onNewActivityViewed();
    destroy();
    createActivityDlg(-1);
}

void FreeChipMenu::onNewActivityViewed() {
    playerNotices().set_activity_flag(Activity_Flag::Seen);
    showNewActivityFlag(false);
}

void FreeChipMenu::showNewActivityFlag(bool shown) {
    if (Node* flag = m_activityButton ? m_activityButton->find("new_icon") : nullptr)
        flag->setVisible(shown);
}

// The entry shows on every day before the last, and on the last day only while isAward is above
// zero. If kDays were 7, index 5 would show it, index 6 would show it with isAward 1 but not with
// 0, and -1 or 7 would hide it.
void FreeChipMenu::setRegisterBtnResponse(const RegisterAwardInfo& award) {
    constexpr std::int32_t kLastDay = RegisterAwardInfo::kDays - 1;
    showRegisterAwardButton((award.dayIndex >= 0 && award.dayIndex < kLastDay) ||
                            (award.dayIndex == kLastDay && award.isAward > 0));
}

// Rebuilds m_buttons from nothing and fits the strip to it, so it can be called again whenever the
// register entry comes or goes.
void FreeChipMenu::showRegisterAwardButton(bool show) {
    if (!m_registerButton)
        return;
    m_buttons.clear();
    if (show)
        m_buttons.push_back(m_registerButton);
    for (Widget* button : {m_signButton, m_activityButton, m_loginButton, m_boxButton})
        if (button)
            m_buttons.push_back(button);

    // The register entry sets the row height even while it is hidden. With rows of 100 and four
    // entries the strip becomes 430 high, Image_2 402 and Image_2_0 430.
    const float step = m_registerButton->height();
    const float entries = static_cast<float>(m_buttons.size()) * step;
    m_strip->setSize({m_strip->width(), entries + kStripMargin});
    m_strip->setContentSize({m_strip->width(), entries + kStripMargin});
    setHeight(m_strip->find("Image_2"), entries + kInnerMargin);
    setHeight(m_strip->find("Image_2_0"), entries + kStripMargin);

    // The register entry marks the bottom row. When shown it is first in the list and gets this
    // same position back, and when hidden it is not moved, so repeated calls start from the same
    // point.
    const Vec2 bottom = m_registerButton->position();
    // Everything is hidden first, and the loop below shows only what is in m_buttons; the task
    // entry is not in it and stays hidden.
    for (Widget* button : {m_registerButton, m_taskButton, m_signButton, m_activityButton, m_loginButton, m_boxButton})
        if (button)
            button->setVisible(false);
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        m_buttons[k]->setPosition(bottom + Vec2{0, static_cast<float>(k) * step});
        m_buttons[k]->setVisible(true);
    }
}

// A dot is lit for a count above zero. Entries or dots that are missing are passed over.
void FreeChipMenu::setNewAwardTipStatus(const FreeChipDatas& summary) {
    const auto light = [](Widget* entry, std::int32_t count) {
        if (Node* dot = entry ? entry->find("award_tips") : nullptr)
            dot->setVisible(count > 0);
    };
    light(m_loginButton, summary.loginAward);
    light(m_activityButton, summary.activityCenter);
    light(m_registerButton, summary.registerAward);
    light(m_signButton, summary.signAward);
    light(m_boxButton, summary.boxAward);
}

void FreeChipMenu::applicationWillEnterForeground(long /*secondsAway*/) {
    // Asks without a spinner; a good answer restarts the countdown through FreechipMgr.
    queryBoxState();
}

void FreeChipMenu::onEnter() {
    NModelDlgBase::onEnter();
    // The register entry's place is settled first, then the dots and the box are brought up to
    // date from the held records.
    setRegisterBtnResponse(playerAwards().get_register_awardInfo());
    setNewAwardTipStatus(playerAwards().get_free_chip_datas());
    refreshBoxEntry();
}

void FreeChipMenu::onExit() {
    // Ends a pending box wait and stops the box countdown before the base class handles the exit.
    cleanUpBoxEntry();
    NModelDlgBase::onExit();
}
