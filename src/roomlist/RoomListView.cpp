/*
 * Shows the room list screen and builds its tabs and rows of rooms when the service raises a
 * complete list. Each category gets one tab and one hidden row at the same index, and choosing a
 * tab shows its row. A list that arrives later replaces the earlier tabs and rows. A failed
 * request, the back key and the menu button all lead to backToHall. Events are heard just between
 * onEnter and onExit.
 */
#include "roomlist/RoomListView.h"

#include "app/ConfigHelpMgr.h"
#include "app/DeviceResolution.h"
#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "hall/store/StoreDlg.h"
#include "roomlist/RoomItemView.h"
#include "ui/dialogs/DlgBgHelper.h"
#include "ui/widgets/CommonTabControl.h"

using namespace engine;

namespace {

/// Of the screen's width.
constexpr float kListShare = 0.86f;
constexpr int kEntryWidth = 205;
constexpr int kFirstListTag = 1004;
// The second list and a list's first entry both get 1005, but they have different parents: lists
// hang on the board, entries in a list's content.
constexpr int kFirstEntryTag = 1005;
constexpr char kMascotTimer[] = "roomlist_arm";

// Tags by which onTabLayoutTouchEvent finds a tab's titles again.
enum TabPartTag { kSelectedTitle = 1, kUnselectedTitle, kCategoryPicture };

bool isNarrowScreen() {
    return GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3;
}

// Shifts the panel away and moves it back by the same amount, so it ends where the layout put it.
void slideIn(Node& panel, Vec2 from) {
    panel.setPosition(panel.position() + from);
    panel.setOpacity(0);
    panel.run(act::spawn(act::fadeIn(0.3f), act::moveBy(0.3f, -from)));
}

// Picks the tab by two limits. If they were 1000 and 50000, 999 chips would give 0, 1000 would
// give 1 and 50000 would give 2.
int tabSuitingChips() {
    const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    const std::int64_t chips = playerProfile().get_user_total_chips();
    if (std::cmp_less(chips, config.get_primary_room_chips()))
        return 0;
    return std::cmp_less(chips, config.get_middle_room_chips()) ? 1 : 2;
}

Node* makeTab(const std::string& level, const std::string& pictureUrl) {
    auto* selected = create<Sprite>(level + "_tab_title_select.png");
    auto* tab = create<Layout>(selected->size());
    const Vec2 center = tab->size().center();
    // Both titles lie on the same spot and take turns being visible; a new tab starts unselected.
    tab->add(selected, {.at = center, .tag = kSelectedTitle, .hidden = true});
    tab->add(create<Sprite>(level + "_tab_title_disable.png"), {.at = center, .tag = kUnselectedTitle});
    auto* picture = tab->add(create<Sprite>(), {.at = tab->size().at(anchor::topRight), .tag = kCategoryPicture});
    // The last argument is the part after the final slash, so "a/b/x.png" gives "x.png". Without a
    // slash, rfind returns npos, adding 1 wraps it to 0, and the whole text is used.
    if (!pictureUrl.empty())
        ImageHelper::instance().updateSpriteImage(picture, pictureUrl, pictureUrl.substr(pictureUrl.rfind('/') + 1),
                                                  [](Sprite* sprite, bool) {
                                                      sprite->stretchTo({50, 30});
                                                  });
    return tab;
}

Node* makeTabFrame() {
    auto* frame = create<NineSlice>("bt_bg_5.png", Size(450, 79), Rect(26, 25, 4, 4));
    frame->add(create<Sprite>("room_list_tab_spade.png"))->setPin({Relative{anchor::left, {40, 0}}});
    frame->add(create<Sprite>("room_list_tab_heart.png"))->setPin({Relative{anchor::right, {-40, 0}}});
    return frame;
}

} // namespace

bool RoomListView::init(GAME_MODE mode) {
    ModelLayer::init();
    m_mode = mode;
    add(DlgBgHelper::createBgWith1KSizeJpg("login/login_bg.jpg"), {.at = size().center(), .anchor = anchor::center});
    // Kept apart from the background, so that leaving fades the layout and not the picture behind
    // it.
    m_layout = add(loadLayout("views/RoomListView.csb"), {.size = size()});
    m_board = require("Panel_botom");
    // The top panel comes in from 100 above its place, and the board from 12 below.
    slideIn(*require("Panel_top"), {0, 100});
    slideIn(*m_board, {0, -12});
    require<Widget>("Button_shop")->setOnClick([] { StoreDlg::create()->showOnScene(); });
    require<Widget>("Button_menu")->setOnClick([this] { playExitAction(); });
    setKeyboardEnabled(true);
    return true;
}

void RoomListView::onEnter() {
    ModelLayer::onEnter();
    fillTopPanel();
    // An entry that was picked stays blocked, so coming back to this screen has to free it.
    setRoomButtonTouchEnable(true);
    subscriptions().listen(kRoomListCompleteEvent, [this](const RoomData& rooms) { makeRoomListView(rooms); });
    subscriptions().listen(kRoomListFailureEvent, [this] { backToHall(); });
}

void RoomListView::onExit() {
    // Otherwise the mascots could be added after the screen has been left.
    timers().cancel(kMascotTimer);
    // onEnter subscribes afresh each time; without this, a list would be built twice after a
    // return.
    subscriptions().clear();
    ModelLayer::onExit();
}

void RoomListView::fillTopPanel() {
    require<Sprite>("room_listview_title")
        ->setPicture(m_mode == GAME_MODE::NewWays ? "newways_room_listview_title.png" : "tamo_room_listview_title.png");
    // A narrow screen leaves 150 for the name instead of 250.
    require<Label>("Text_name")
        ->setText(longStringFormatShort(playerProfile().get_user_name(), 24, isNarrowScreen() ? 150 : 250));
    require<Label>("Text_chips")->setText(convertAmount2StrTran(playerProfile().get_user_total_chips()));
}

void RoomListView::makeRoomListView(const RoomData& rooms) {
    showTimeoutText(false);
    // The members are emptied as the nodes are removed, so no pointer to an old tab or row is left
    // behind.
    if (m_tabControl)
        std::exchange(m_tabControl, nullptr)->removeFromParent();
    for (ScrollView* list : std::exchange(m_lists, {}))
        list->removeFromParent();
    m_tabs.clear();
    // Without a category the index below would be -1.
    if (rooms.categories.empty())
        return;

    createTab(rooms.categories);
    for (const RoomCatagory& category : rooms.categories)
        m_lists.push_back(createRoomList(category.rooms));
    // Chips may suit a tab that the answer lacks: with two lists, a suited tab of 2 becomes 1.
    const int tab = std::min(tabSuitingChips(), static_cast<int>(m_lists.size()) - 1);
    // Comes after the rows are made, because the tab handler walks the rows and tabs together.
    m_tabControl->setSelectedTab(tab);
    playEnterAction(*m_lists[tab]);
    timers().once(kMascotTimer, 1, [this] { showMascots(); });
}

void RoomListView::createTab(const std::vector<RoomCatagory>& categories) {
    for (const RoomCatagory& category : categories) {
        // The first tab is "normal", the last "advance" and those between "mid"; a single tab is
        // "normal". The address comparison needs the loop to go by reference.
        const char* level = m_tabs.empty() ? "normal" : &category == &categories.back() ? "advance" : "mid";
        m_tabs.push_back(makeTab(level, category.pictureUrl));
    }
    const Node* pattern = m_board->require("Image_slider");
    // A clone is used so that the pattern stays in the layout for the next rebuild.
    Node* highlight = pattern->clone();
    highlight->setVisible(true);
    m_tabControl = create<CommonTabControl>(highlight, makeTabFrame(), Rect(71, 12, 308, 55), m_tabs,
                                            [this](int index) { onTabLayoutTouchEvent(index); });
    m_board->add(m_tabControl, {.at = pattern->position() + Vec2(0, 0.5), .anchor = anchor::center, .z = 2});
}

void RoomListView::onTabLayoutTouchEvent(int index) {
    if (index >= 1 && index <= 3)
        LogEventHelper::LogEvent(fmt::format("ShowRoomList{}", index));
    // Rows and tabs share their index, so one pass shows the chosen row with its selected title
    // and hides the others.
    for (int i = 0; i < std::ssize(m_lists); ++i) {
        m_lists[i]->setVisible(i == index);
        m_tabs[i]->child(kSelectedTitle)->setVisible(i == index);
        m_tabs[i]->child(kUnselectedTitle)->setVisible(i != index);
    }
}

int RoomListView::getRoomsCountInShow() const {
    // Whole entries that fit, gaps not counted: a width of 1280 gives 1100 / 205, which is 5.
    return static_cast<int>(kListShare * width()) / kEntryWidth;
}

ScrollView* RoomListView::createRoomList(const std::vector<Room>& rooms) {
    const float span = kListShare * width();
    const int shown = getRoomsCountInShow();
    // Spreads the entries that fit over the whole span: at a width of 1280 that is (1100.8 - 1025)
    // / 4, about 19. With fewer than two the divisor would be zero or negative, so a fixed gap is
    // used.
    const float gap = isNarrowScreen() || shown < 2 ? 25 : (span - shown * kEntryWidth) / (shown - 1);

    auto* list = create<ScrollView>(Size(), ScrollView::Direction::Horizontal);
    Size content;
    int index = 0;
    for (const Room& room : rooms) {
        auto* entry = create<RoomItemView>(room, m_mode);
        // With a gap of 19, entries start at 0, 224, 448 and so on.
        const float left = index * (kEntryWidth + gap);
        list->content()->add(
            entry,
            {.at = Vec2(left, 0) + entry->size().center(), .anchor = anchor::center, .tag = kFirstEntryTag + index++});
        // Ends at the latest entry's right edge, with no gap after it: three entries with a gap of
        // 19 make 653. No rooms leave the size at zero.
        content = {left + kEntryWidth, entry->height()};
    }
    list->setSize({std::min(span, content.width), content.height});
    list->setContentSize(content);
    // Needs both sizes set, since the signs depend on how far the row can scroll.
    addScrollSigns(*list, kEntryWidth + gap);
    // Fewer rooms than fit, as on a wide screen, stand in the middle rather than leave a gap at the right.
    return m_board->add(list, {.at = {(width() - list->width()) / 2, 236},
                               .anchor = anchor::left,
                               .tag = kFirstListTag + static_cast<int>(m_lists.size()),
                               .hidden = true});
}

// A row wider than the screen shows part of a room at its edge; an arrow there says that the row goes on, and moves it
// by a room.
void RoomListView::addScrollSigns(ScrollView& list, float pitch) {
    // The whole row is in view, so there is nothing to point to.
    if (list.maxOffset() <= 0)
        return;
    constexpr float kInset = 30;
    const float middle = list.height() * 0.6f;
    // The signs are added to the list, not its content, which holds nothing but room entries;
    // setRoomButtonTouchEnable casts each child there.
    auto* back =
        list.add(create<Button>("room_list_more_left.png"), {.at = {kInset, middle}, .z = 1, .name = "moreLeft"});
    auto* on = list.add(create<Button>("room_list_more_right.png"),
                        {.at = {list.width() - kInset, middle}, .z = 1, .name = "moreRight"});
    // A margin of 1 hides a sign when the row is practically at that end, even if the offset is
    // not exact.
    const auto showSigns = [&list, back, on] {
        back->setVisible(list.offset() > 1);
        on->setVisible(list.offset() < list.maxOffset() - 1);
    };
    // Clamped to the row's ends: with a pitch of 224, a step back from 100 goes to 0 and not to
    // -124.
    back->setOnClick([&list, pitch] { list.scrollTo(std::max(0.f, list.offset() - pitch), 0.3f); });
    on->setOnClick([&list, pitch] { list.scrollTo(std::min(list.maxOffset(), list.offset() + pitch), 0.3f); });
    list.setOnScroll([showSigns](ScrollView::Scroll) { showSigns(); });
    // No scroll has happened yet, so the first state has to be set by hand.
    showSigns();
}

// Covers the hidden rows too, so switching tabs never reveals an entry in another state. Before
// the first list arrives there are none, and nothing happens.
void RoomListView::setRoomButtonTouchEnable(bool enabled) {
    for (const ScrollView* list : m_lists)
        for (Node* entry : list->content()->children())
            static_cast<RoomItemView*>(entry)->setBtnEnable(enabled);
}

// Brings in the entries that fit on screen one after another, starting at 0.15, 0.225, 0.3 seconds
// and so on. Each rises 63 of the 70 it was lowered by while widening past its size, then settles.
// The last step moves to the stored place itself, so the entry ends exactly there.
void RoomListView::playEnterAction(const ScrollView& list) {
    const Children& entries = list.content()->children();
    for (int i = 0; i < std::min<int>(getRoomsCountInShow(), entries.size()); ++i) {
        Node* entry = entries[i];
        const Vec2 place = entry->position();
        entry->setOpacity(0);
        entry->setScale(0.839f, 1);
        entry->setY(place.y - 70);
        entry->run(act::sequence(
            act::delay(0.15f + 0.075f * i),
            act::spawn(act::fadeIn(0.125f), act::scaleTo(0.125f, 1.094f, 1), act::moveBy(0.125f, {0, 63})),
            act::spawn(act::scaleTo(0.075f, 1), act::moveTo(0.075f, place))));
    }
}

void RoomListView::onKeyReleased(KeyEvent& event) {
    if (event.key == Key::Back)
        playExitAction();
}

void RoomListView::playExitAction() {
    // The running fade serves as the guard: pressing back or menu again during it does not start a
    // second exit. The slide-in runs on the panels, not the layout, so it doesn't block leaving.
    if (!m_layout->hasActions())
        m_layout->run(act::sequence(act::fadeOut(0.3f), act::call([this] { backToHall(); })));
}

void RoomListView::backToHall() {
    // Several paths lead here, and the scene may already have been replaced; popping then would
    // remove some other scene.
    if (parent() == runningScene())
        director().popScene();
}

void RoomListView::showTimeoutText(bool show) {
    auto* text = m_board->require<Label>("TimeoutText");
    // The wording follows the network's state at the time of the call.
    text->setText(tr(isNetworkReachable() ? "common.common_network_err_tips" : "common.no_network_tips"));
    text->setVisible(show);
    m_board->require("timeoutLogo")->setVisible(show);
}

void RoomListView::showMascots() {
    // The named mascot marks that the whole set is there, so a list that is built again doesn't
    // double it.
    if (m_board->child("bug_arm"))
        return;
    const auto appear = [this](float delay, const char* movement, Placement placement) {
        placement.hidden = true;
        auto* mascot = m_board->add(create<Armature>("zuvo_list_animation"), placement);
        // The movement starts before the mascot is shown, so its resting pose is not seen. The
        // name is captured as a bare pointer, which holds because the callers pass literals.
        mascot->run(act::sequence(act::delay(delay), act::call([=] { mascot->play(movement); }), act::show()));
    };
    const Vec2 bear = m_board->require("Sprite_bear")->position() + Vec2(50, -8);
    appear(0.15f, "Room_list_bug",
           {.at = m_board->require("Sprite_ins")->position() + Vec2(-70, 0), .name = "bug_arm"});
    // Body and hand share one spot but not one depth: the body goes to -2 and the hand to 1, which
    // leaves room for other things between them.
    appear(0.15f, "Room_list_bear_body", {.at = bear, .scale = 0.85f, .z = -2});
    appear(0.15f, "Room_list_bear_hand", {.at = bear, .scale = 0.85f, .z = 1});
    // Joins 0.9 seconds after the others, at the body's place and depth.
    appear(1.05f, "Room_list_bear_body_Copy1", {.at = bear, .scale = 0.85f, .z = -2});
}
