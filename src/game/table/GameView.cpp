/*
 * Builds the fixed parts of a table screen and handles its entrance, the free chip chest, the room
 * label and the back key. A mode first loads its layout with `addRoot`; `initUI` then finds the
 * seats and buttons in it by name and gives them their handlers. Several buttons, and the back
 * key, only raise table events and leave the action to whoever listens. The entrance clears the
 * table before it animates the buttons, so it can be played again for a new snapshot.
 */
#include "game/table/GameView.h"

#include "activity/rewards/FreeChipMenu.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/DeviceResolution.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "game/extras/RoomMenuView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "hall/store/StoreDlg.h"
#include "ui/ZOrder.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

constexpr int kFixedWidgetZ = 10;
constexpr char kChestLight[] = "box-1";
constexpr char kChest[] = "box-2";
constexpr int kSlideInTag = 1;

/// A slide under way is left to end, since the button's place is not known meanwhile.
void slideIn(Node& button, float offset) {
    if (button.hasAction(kSlideInTag))
        return;
    const Vec2 place = button.position();
    // Moves the button away at once and lets it travel back. With -100 a button at x 300 starts at
    // 200 and ends at 300.
    button.setX(place.x + offset);
    button.run(act::moveTo(tableTimes::kEnterSlide, place), kSlideInTag);
}

} // namespace

void GameView::addRoot(const std::string& layoutFile, int z) {
    m_root = add(loadLayout(layoutFile), {.size = size(), .z = z});
}

// `addRoot` must have run before, since the seats, buttons and chest are all looked up under the
// root. The touch listener comes last and is added only if there is none yet.
void GameView::initUI() {
    addSeats();
    wireButtons();
    addFreeChipButton();
    stopLoadingAnimation();
    initOperaterCallback();
    enableMyselfSelectPoker();
}

void GameView::addSeats() {
    // The seats are stored in the order of their positions, so that a position can serve as the
    // index into `m_seats`.
    for (int position = 0; position < kTablePositions; ++position) {
        Node* box = m_root->require(fmt::format("SeatView{}", position));
        box->setZ(kFixedWidgetZ);
        // A box stays hidden until a player is put into it.
        box->setVisible(false);
        if (GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3)
            box->setScale(0.9f);
        m_seats.push_back(std::make_unique<SeatView>(position, box));
        m_seats.back()->setInviteBt(m_root->require<Widget>(fmt::format("Button_invite_{}", position)));
    }
}

void GameView::wireButtons() {
    // Finds a button of the layout, raises it above the plain layout widgets and sets its click
    // handler. The button is returned for those that are animated or hidden later.
    const auto wire = [this](std::string_view name, std::function<void()> onClick) {
        auto* button = m_root->require<Widget>(name);
        button->setZ(kFixedWidgetZ);
        button->setOnClick(std::move(onClick));
        return button;
    };
    m_menu = create<RoomMenuView>();
    m_menuButton = wire("MenuBtn", [this] { m_menu->showOnScene(zOrder::tablePanel); });
    m_chatButton = wire("ChatBtn", [] { events().raise(TableEvent::kOpenChat); });
    m_emotionButton = wire("ExpBtn", [] { events().raise(TableEvent::kOpenEmotion); });
    m_sortButton = wire("SortBtn", [this] { sortHandCard(); });
    m_shopButton = wire("ShopBtn", [] { StoreDlg::create()->showOnScene(); });
}

void GameView::addFreeChipButton() {
    auto* light = m_root->require<Armature>("freechip_box");
    auto* chest = m_root->require<Armature>("freechip_box2");
    auto* button = create<Button>();
    button->setNineSlice();
    // The light's position is read while it still hangs under the root; once `moveIn` has put it
    // into the button, its position counts from there.
    m_freeChipButton = m_root->add(button, {.at = light->position(), .size = {68, 62}, .name = "FreeChipBtn"});
    m_freeChipMenu = FreeChipMenu::create();
    button->setOnClick([this] {
        // The menu is shared and may be null, or may already be on a scene, where it must not be
        // added a second time.
        if (!m_freeChipMenu || m_freeChipMenu->isRunning())
            return;
        m_freeChipMenu->showOnScene(zOrder::tableDialog);
    });
    // Moves a figure from the layout into the middle of the button, under a name by which
    // `onFreechipUpdate` finds it again.
    const auto moveIn = [button](Armature* figure, const std::string& name) {
        figure->setPin({});
        button->add(figure, {.at = button->size().center(), .name = name});
    };
    moveIn(light, kChestLight);
    moveIn(chest, kChest);
    light->setVisible(false);
}

void GameView::onFreechipUpdate(bool ready) {
    auto* light = m_freeChipButton->require<Armature>(kChestLight);
    auto* chest = m_freeChipButton->require<Armature>(kChest);
    light->setVisible(ready);
    if (ready) {
        light->play("light");
        chest->play("open chest");
    } else {
        // Back to the idle look: the hidden light stops playing, and the chest returns to its
        // first frame, closed.
        light->stop();
        chest->goToFrame(0);
    }
}

void GameView::onEnter() {
    Layer::onEnter();
    setKeyboardEnabled(true);
    WizardHelper::getInstance().setTableWizardCanCheck(true);
}

void GameView::onExit() {
    setKeyboardEnabled(false);
    // A tutorial step still running is ended as cut short before the layer leaves.
    endTableWizard(WizardHelper::kStepCutShort);
    Layer::onExit();
}

void GameView::onKeyReleased(KeyEvent& event) {
    if (event.key == Key::Back)
        events().raise(TableEvent::kGoBack);
}

float GameView::playEnterAnimation() {
    // Drops the old round's delayed steps and empties the seats, so nothing from before shows up
    // in the new snapshot.
    clear();
    m_root->setVisible(true);
    slideIn(*m_shopButton, -100);
    slideIn(*m_menuButton, 100);
    // These fade in where they stand, while the other two slide in from opposite sides.
    for (Widget* button : {m_emotionButton, m_chatButton, m_freeChipButton}) {
        button->setOpacity(0);
        button->run(act::fadeIn(tableTimes::kEnter));
    }
    return tableTimes::kEnter;
}

/// The label stands along the top edge, above the upper meld areas: at the middle of the table the lower areas' third
/// lines of melds would cover it.
void GameView::setRoomInfo(std::int64_t blind, int roomId) {
    constexpr float kBelowTop = 16;
    // Creates a label on the first call and finds it by name afterwards, so a later call only
    // changes the text. The offsets put the room number 60 left of the middle and the blind 60
    // right of it.
    const auto write = [this](const std::string& name, float offset, const std::string& text) {
        if (!m_zones->child(name)) {
            m_zones->add(create<Label>("", localFont(), 18, Color{113, 161, 183}),
                         {.at = {width() / 2 + offset, height() - kBelowTop}, .name = name});
        }
        m_zones->child<Label>(name)->setText(text);
    };
    write("Value_roomid", -60, tr("room.game_room_info_id", roomId));
    write("Value_blind", 60, tr("room.game_room_info_blind", convertAmount2StrTran(blind)));
}

void GameView::hideBackBtnAndShopBtn() {
    for (Node* node :
         std::initializer_list<Node*>{m_menuButton, m_shopButton, m_root->child(114), m_root->child(115)}) {
        // The two children looked up by number may be absent from a layout.
        if (node)
            node->setVisible(false);
    }
}

void GameView::showLoadingAnimation() {
    LoadingHelper::getInstance().ShowNormalLoading(true, this);
}

void GameView::stopLoadingAnimation() {
    LoadingHelper::getInstance().HideLoading();
}
