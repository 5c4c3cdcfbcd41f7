/*
 * Draws one room's entry from a layout file and reports a tap on it as a picked room. Init stores
 * the mode and loads the layout before the room's data is set, since the style depends on the mode
 * and the texts go into the layout's nodes. The badges sit in a looping page view that is rebuilt
 * whenever the activities change. A flag lets one pick through and then blocks further ones until
 * the entry is enabled again.
 */
#include "roomlist/RoomItemView.h"

#include "app/Format.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "roomlist/RoomActView.h"
#include "ui/widgets/LoopPageView.h"

using namespace engine;

namespace {

struct Style {
    const char* face;
    Color captionColor;
    const char* blindFont;
};

// Levels 1 and 2 share a face within each mode. Levels 3 and 4 have their own in Classic; in
// another mode they fall through to the last style, as does a level outside 1 to 4.
Style styleOf(int level, GAME_MODE mode) {
    const bool classic = mode == GAME_MODE::Classic;
    if (level == 1 || level == 2)
        return classic ? Style{"normal1_button.png", {203, 170, 118}, "fonts/room_blind3.fnt"}
                       : Style{"normal2_button.png", {255, 177, 255}, "fonts/room_blind4.fnt"};
    if (classic && (level == 3 || level == 4))
        return {"advance1_button.png", {171, 205, 218}, "fonts/room_blind2.fnt"};
    return {"advance2_button.png", {179, 192, 206}, "fonts/room_blind.fnt"};
}

// Lets just the shown badge take taps, so that one rolled out of sight can't open its activity.
// The cast relies on setActivities making each page a RoomActView.
void enableOnly(const LoopPageView& badges, const Node* shown) {
    for (Node* page : badges.getPages())
        static_cast<RoomActView*>(page)->setEnabled(page == shown);
}

} // namespace

bool RoomItemView::init(const Room& room, GAME_MODE mode) {
    m_mode = mode;
    // The entry takes the layout's size, from which the list works out its place and height.
    setSize(add(loadLayout("views/RoomListItemView.csb"))->size());
    require<Widget>("Panel_main")->setOnTouch([this](TouchPhase phase) { onPanelTouch(phase); });
    setData(room);
    return true;
}

void RoomItemView::setData(const Room& room) {
    m_room = room;
    const Style style = styleOf(room.level, m_mode);
    require<Sprite>("Sprite_icon")->setPicture(style.face);
    require("Text_blind")->setColor(style.captionColor);
    require("node_blind")->add(create<BitmapLabel>(convertAmount2StrTran(room.blind), style.blindFont));
    require<Label>("Text_carry")->setText(convertAmount2StrTran(room.carry));
    setOnlineNum(room.onlineCount);
    setActivities(room.activities);
}

void RoomItemView::setOnlineNum(std::int64_t count) {
    // Zero is a known count and is shown as a number; a negative one becomes a dash.
    require<Label>("Text_num")->setText(count < 0 ? "-" : convertAmount2StrTran(count));
}

void RoomItemView::setActivities(std::vector<RoomActivityInfo> activities) {
    m_room.activities = std::move(activities);
    Node* slot = require("Button_act");
    slot->removeAllChildren();
    // The old page view went with the slot's children, so the pointer must not outlive them:
    // restartActivityAction tests it.
    m_badges = nullptr;
    require("room_list_item_act_logo")->setVisible(m_room.activities.empty());
    if (m_room.activities.empty())
        return;

    LoopPageView::Pages pages;
    for (const RoomActivityInfo& activity : m_room.activities)
        pages.push_back(create<RoomActView>(activity, slot->size()));
    m_badges = slot->add(create<LoopPageView>(slot->size(), LoopPageView::Direction::Up),
                         {.at = slot->size().center(), .anchor = anchor::center});
    m_badges->setPages(pages);
    m_badges->setMoveAction(0.5f, &act::backOut);
    m_badges->setMoveInterval(2);
    // Switches at the start of a move, so a tap during the roll already goes to the incoming
    // badge.
    m_badges->setMoveBeginCallback([this](Node* coming, int) { enableOnly(*m_badges, coming); });
    restartActivityAction();
}

void RoomItemView::restartActivityAction() {
    if (!m_badges)
        return;
    m_badges->reset(0);
    // The first page is there without a move, so the callback above has not enabled it alone.
    enableOnly(*m_badges, m_badges->getCurPage());
    m_badges->startRun();
}

void RoomItemView::setBetIcon(Node* icon) {
    Node* holder = require("Sprite_bg");
    // Found by name, so a new icon replaces the old one instead of covering it.
    holder->removeChild("Sprite_bet_icon");
    holder->add(icon, {.at = {holder->width() / 2, holder->height() - 85},
                       .anchor = anchor::top,
                       .z = 10,
                       .name = "Sprite_bet_icon"});
}

void RoomItemView::onPanelTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        // Pressing shrinks the entry even when it can't be picked, as the flag is looked at on
        // release.
        setScale(0.9f);
    } else if (phase == TouchPhase::Cancelled) {
        setScale(1);
    } else if (phase == TouchPhase::Ended) {
        run(act::scaleTo(0.1f, 1));
        // Reads and clears the flag in one step, so a quick second tap raises nothing.
        if (std::exchange(m_canBePicked, false))
            events().raise(kRoomPickedEvent, RoomPick{m_room.blind, m_room.carry, m_mode});
    }
}
