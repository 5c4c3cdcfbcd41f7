/*
 * Builds the table's menu from two sound switches and three buttons. A switch acts on
 * PlayAudioHelper at once and leaves the menu open, while a button runs its action and then
 * destroys the menu. The row for changing tables is kept in a member, because the game state turns
 * it on and off.
 */
#include "game/extras/RoomMenuView.h"

#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "game/extras/TablePanel.h"
#include "game/extras/rules/RulesView.h"
#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/Switch.h"

using namespace engine;

namespace {

constexpr Size kMenu{302, 450};
constexpr Size kRow{278, 81};
constexpr Vec2 kIconAt{45, kRow.height / 2};

/// A row whose switch follows one of the sound settings.
class SwitchRow : public Node {
public:
    using Getter = bool (PlayAudioHelper::*)() const;
    using Setter = void (PlayAudioHelper::*)();

    // The getter sets the starting position, and a click calls one of the two setters. These are
    // member function pointers, so one class serves both the effects and the music.
    bool init(const std::string& icon, Getter isOn, Setter switchOn, Setter switchOff) {
        setSize(kRow);
        add(create<Sprite>(icon), {.at = kIconAt});
        auto* toggle = add(create<Switch>("setting_switch_mask.png", "setting_switch_thumb.png"), {.name = "switch"});
        toggle->setPosition({kRow.width - toggle->width() / 2 - 30, kRow.height / 2});
        toggle->setOn(std::invoke(isOn, PlayAudioHelper::getInstance()), false);
        // The switch is asked for its state when clicked, so the setter follows what it shows at
        // that moment.
        toggle->setOnClick([=] { std::invoke(toggle->isOn() ? switchOn : switchOff, PlayAudioHelper::getInstance()); });
        return true;
    }
};

void dressLook(Node& look, const std::string& icon, const std::string& caption, Color color) {
    look.add(create<Sprite>(icon), {.at = kIconAt, .name = "icon"});
    look.add(makeLabel(caption, 28, color), {.at = kRow.center() - Vec2{40, 0}, .anchor = {0, 0.5}, .name = "title"});
}

void openRules() {
    create<RulesView>()->showOnScene(zOrder::tableRules);
}

} // namespace

bool RoomMenuView::init() {
    using Audio = PlayAudioHelper;
    NModelDlgBase::init();
    container->setSize(kMenu);
    // Anchored by its top left corner, the menu hangs from the upper edge of the dialog, 10 in
    // from the left.
    container->setAnchor({0, 1});
    container->setPosition({10, height()});
    container->add(makeTablePanel(kMenu));

    addRow(0, create<SwitchRow>("room_effectIcon.png", &Audio::isEffectMusicOn, &Audio::openEffectMusic,
                                &Audio::closeEffectMusic));
    addRow(1, create<SwitchRow>("room_musicIcon.png", &Audio::isBackgroundMusicOn, &Audio::openBackgroundMusic,
                                &Audio::closeBackgroundMusic));
    addRow(2, makeButtonRow("room_pxIcon", 3, [this] { timers().once(0.05f, openRules); }));
    m_changeTableRow = makeButtonRow("room_changeTableIcon", 2, [] { events().raise(TableEvent::kChangeRoom); });
    // The greyed look needs its own icon and caption, since makeButtonRow() dresses just the
    // normal and pressed looks.
    dressLook(*m_changeTableRow->disabledLook(), "room_changeTableIcon_d.png", tr("room.room_menu_name_2"),
              {105, 99, 95});
    addRow(3, m_changeTableRow);
    addRow(4, makeButtonRow("room_backIcon", 1, [] { events().raise(TableEvent::kGoBack); }));

    // Subscribed after the rows are built, because the handler uses m_changeTableRow without a
    // null check.
    subscriptions().listenAlone(TableEvent::kGameStateChange,
                                [this](userStatesEnum state) { onGameStateChanged(state); });
    return true;
}

void RoomMenuView::addRow(int index, Node* row) {
    // Row 0 is the lowest, centred at 57, and row 4 the highest at 389. A step of 83 against a row
    // height of 81 leaves 2 between rows.
    const Vec2 at{kMenu.width / 2, 83 * index + 57};
    container->add(row, {.at = at, .anchor = anchor::center, .z = 2, .name = fmt::format("Btn{}", index)});
    // The line falls into the gap below its row: for row 1, centred at 140, it lies at 98, between
    // 97.5 and 99.5. The lowest row needs none.
    if (index > 0)
        container->add(makeTableSeparator(242), {.at = at - Vec2{0, 42}, .z = 2});
}

Button* RoomMenuView::makeButtonRow(const std::string& icon, int captionNumber, std::function<void()> action) {
    const std::string caption = tr(fmt::format("room.room_menu_name_{}", captionNumber));
    auto* row = create<Button>("", "room_menu_bk.png");
    row->setNineSlice();
    row->setSize(kRow);
    dressLook(*row->normalLook(), icon + ".png", caption, tableInk::row);
    dressLook(*row->pressedLook(), icon + "_s.png", caption, {251, 250, 249});
    row->setOnClick([this, action] {
        notify(action);
        // Comes last, as the menu and this handler's captures must not be used once it is
        // destroyed.
        destroy();
    });
    return row;
}

void RoomMenuView::onGameStateChanged(userStatesEnum state) {
    // Changing tables is barred while the user is playing, and the row becomes usable again in the
    // other states.
    m_changeTableRow->setEnabled(state != userStatesEnum::Playing);
    m_changeTableRow->setBright(state != userStatesEnum::Playing);
}
