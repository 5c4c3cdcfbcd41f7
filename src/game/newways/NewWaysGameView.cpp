/*
 * Builds the fixed parts of the table and the pieces that change from round to round. init sets up
 * the layout, lights and zones once; initPokerView swaps in a tray for a given player count, and
 * removePokerView takes it away with the state tied to it. m_tray is null before the first
 * initPokerView and after resetGame, and the round handlers work on the same pointer.
 */
#include "game/newways/NewWaysGameView.h"

#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "game/newways/TurnLights.h"
#include "game/table/TableTimes.h"

using namespace engine;

bool NewWaysGameView::init() {
    addRoot("views/NewWaysGameView.csb", 5);
    m_lights = add(create<TurnLights>());
    m_zones = add(create<TableZoneManager>(), {.z = 3});
    m_zones->hidePokerHeap();
    initUI();
    // Has to follow initUI, so that the button stays hidden whatever the setup did with it.
    m_sortButton->setVisible(false);
    return true;
}

void NewWaysGameView::initPokerView(int playerCount) {
    removePokerView();
    m_tray = add(create<GamePokerView>(playerCount), {.z = 4});
}

void NewWaysGameView::removePokerView() {
    if (GamePokerView* tray = std::exchange(m_tray, nullptr))
        tray->removeFromParent();
    // A choice left over from the old tray would be compared with the next round's first discard.
    m_chosenDiscard.reset();
    showRoomLabel(true);
    m_lights->hideActivityLight();
}

void NewWaysGameView::resetGame() {
    resetSeatsAndHand();
    removePokerView();
}

// Needs a tray, whose hand gives the right-hand limit. With the chat button ending at 100 and the
// hand starting at 300 the target is 200, so a seat at 260 is moved by 60.
void NewWaysGameView::seatMovetoTheLeft() {
    const float target = (m_chatButton->boundingBox().maxX() + m_tray->getHandCardsStartX()) / 2;
    m_seats[0]->moveToTheLeft(m_seats[0]->getPosition().x - target);
}

void NewWaysGameView::setRoomInfo(std::int64_t blind, int roomId) {
    constexpr float kGap = 25;
    // Removing the label of the same name first lets setRoomInfo be called again without stacking
    // texts.
    const auto write = [this](const std::string& name, const std::string& text) {
        removeChild(name);
        return add(create<Label>(text, localFont(), 18, Color(48, 106, 131)), {.anchor = anchor::left, .name = name});
    };
    Label* room = write("Value_roomid", tr("room.game_room_info_id", roomId));
    Label* stake = write("Value_blind", tr("room.game_room_info_blind", convertAmount2StrTran(blind)));
    // Centres the pair as one block. With widths 100 and 75 the block is 200 wide, so the room
    // label starts 100 left of the centre and the stake label 125 further on.
    room->setPosition(size().center() - Vec2((room->width() + kGap + stake->width()) / 2, 105));
    stake->setPosition(room->position() + Vec2(room->width() + kGap, 0));
}

void NewWaysGameView::showRoomLabel(bool shown) {
    for (const char* name : {"Value_roomid", "Value_blind"})
        if (Node* label = child(name))
            label->setVisible(shown);
}

void NewWaysGameView::showQuickStartBtn() {
    if (!ConfigHelpMgr::getInstance().getNWmatchSwitch())
        return;
    if (!child(kQuickStartName))
        addQuickStartBtn({.at = size().center() - Vec2(0, 250), .z = 2});
    child(kQuickStartName)->setVisible(true);
}

void NewWaysGameView::showCardTips(const std::string& text, int) {
    constexpr char kName[] = "CARD_TIPS_DLG";
    // An empty text leaves a tip that is already showing alone.
    if (text.empty())
        return;
    removeChild(kName);
    auto* label = create<Label>(text, localFont(), 24, Color(126, 75, 24));
    auto* frame = add(create<NineSlice>("table_discard_tips_dlg.png"),
                      {.at = size().center() - Vec2(0, 50), .z = 1000, .name = kName});
    frame->setInsets({6, 0, 1, 51});
    frame->setSize({label->width() + 120, frame->height()});
    const Vec2 middle = frame->size().center();
    frame->add(create<Sprite>("table_discard_tips_arrow.png"), {.at = {middle.x, 5}, .anchor = anchor::top, .tag = 1});
    frame->add(create<Sprite>("table_discard_tips_icon.png"), {.at = {50, middle.y}, .tag = 2});
    frame->add(label, {.at = middle + Vec2(35, 0), .name = "TEXT_CONTENT"});
    // The tip starts at 85% of its width, grows to full width, waits and then removes itself.
    frame->setScale(0.85f, 1);
    frame->run(act::sequence(act::scaleTo(tableTimes::kNewWaysTipGrow, 1), act::delay(tableTimes::kNewWaysTipStay),
                             act::remove()));
}
