/*
 * Gives the wheel dialog its seasonal look by overriding the layout steps of WheelDlg while
 * keeping its shared builders. makeWheelGroup calls back into createBigWheel here, and
 * addDescBoard into createDescBoard and updateStatistDesc, so those overrides run without being
 * called in this code. The tags are the same as in the base look, because descRoom and the other
 * base methods find the parts by them. After a turn, runTurnStopCallback brings the start button,
 * ticker and count up to date.
 */
#include "activity/wheel/WheelOfLove2016Dlg.h"

#include "activity/wheel/WheelAwardItem.h"
#include "activity/wheel/WheelHelpDlg.h"
#include "activity/wheel/scrollRanking.h"
#include "app/Tr.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

#include <numbers>

using namespace engine;

namespace {

constexpr Size kPopupSize{606, 410};
constexpr const char* kLook = "wheel2016_of_upoint_";
constexpr int kDecorationZ = 19;
constexpr Color kDimmed{176, 176, 176};

// The pressed picture also serves as the disabled one. The caption is added to each state's render
// separately, which allows white for the normal state and grey for the other two.
ButtonEx* makeShortcut(const std::string& caption, const std::string& name) {
    auto* button =
        create<ButtonEx>("wheel2016_of_upoint_pray_button_normal.png", "wheel2016_of_upoint_pray_button_press.png",
                         "wheel2016_of_upoint_pray_button_press.png");
    button->setName(name);
    for (Node* look : {button->getNormalRender(), button->getSelectedRender(), button->getDisabledRender()}) {
        const Color color = look == button->getNormalRender() ? colors::white : kDimmed;
        look->add(makeLabel(caption, 20, color, Align::Center), {.at = button->size().center()});
    }
    return button;
}

} // namespace

bool WheelOfLove2016Dlg::init() {
    if (!CommonPopupDlgBase::init(POPUP_TYPE::Frameless, kPopupSize, POPUP_TITLE_TYPE::None))
        return false;
    // An offset from the place the popup's init has chosen, so it can only be applied after that
    // call.
    container->setPosition(container->position() + Vec2(145, -60));
    return true;
}

// Keeps the base order, with the texts last because they are measured from the wheel and the
// frame. runButtonCircleAction is not called, as this look's createWheel adds no rings of spots.
void WheelOfLove2016Dlg::initUI() {
    initDlgBackGround();
    Node* panel = container->add(create<Node>(),
                                 {.at = {0, 0}, .anchor = {0, 0}, .size = kPopupSize, .z = kPanelZ, .tag = kPanelTag});
    // Anchored at the bottom, not the centre as in the base look. The right edge from descRoom
    // still holds, but its wheelY is now the lower edge, and createDescAndTitle here does not use
    // it.
    panel->add(createWheel(), {.at = {-45, -15}, .anchor = anchor::bottom, .z = 2, .tag = kWheelGroupTag});
    panel->add(createAwardDetailBoard(), {.at = {10, 20}, .anchor = {0, 0}, .size = kPopupSize, .tag = kAwardBoardTag});
    panel->add(createDescAndTitle(kPopupSize), {.at = {0, 0}, .anchor = {0, 0}, .z = 2, .tag = kDescGroupTag});
}

// One picture makes both halves: upright from the popup's middle height of 205 upwards, and
// flipped from the bottom edge upwards.
void WheelOfLove2016Dlg::initDlgBackGround() {
    container->add(create<Sprite>("wheel2016_of_upoint_dlgBK.png"),
                   {.at = kPopupSize.center(), .anchor = anchor::bottom, .z = -1});
    container
        ->add(create<Sprite>("wheel2016_of_upoint_dlgBK.png"),
              {.at = {kPopupSize.width / 2, 0}, .anchor = anchor::bottom, .z = -1})
        ->setFlippedY(true);
}

Node* WheelOfLove2016Dlg::createWheel() {
    constexpr float kArrowRise = 70;
    Node* group = makeWheelGroup(kLook, kArrowRise);
    const float middle = group->width() / 2, top = group->height() / 2;
    // The side is the sign of the x offset: -1 places the left pieces as drawn, 1 the right ones
    // mirrored.
    for (const float side : {-1.f, 1.f}) {
        group->add(create<Sprite>("wheel2016_of_upoint_wheeldecorate3.png"), {.at = {middle + side * 185, top + 230}})
            ->setFlippedX(side > 0);
        group
            ->add(create<Sprite>("wheel2016_of_upoint_wheeldecorate1.png"),
                  {.at = {middle + side * 240, top - 106}, .z = kDecorationZ})
            ->setFlippedX(side > 0);
    }
    group->add(create<Sprite>("wheel2016_of_upoint_wheeldecorate2.png"),
               {.at = {middle, top + 260}, .z = kDecorationZ});
    auto* help = create<ButtonEx>("wheel2016_of_upoint_help.png", "wheel2016_of_upoint_help.png",
                                  "wheel2016_of_upoint_help.png");
    // Each click makes a new dialog, which puts itself on the running scene, so nothing of this
    // wheel needs to be captured.
    help->setCallBack([](Node*) {
        if (WheelHelpDlg* dialog = WheelHelpDlg::create())
            dialog->showDlg();
    });
    group->add(help, {.at = {middle - 210, top + 235}, .z = 23, .name = "wheel_help"});
    return group;
}

// Reached from makeWheelGroup. Unlike the base version it adds no middle picture, but it still has
// to place the award labels itself.
Node* WheelOfLove2016Dlg::createBigWheel(Node* group, Size half) {
    Node* disc = makeDisc(group, half, kLook);
    initWheelAward(disc);
    return disc;
}

// Only the centre is fixed here; the radius in placeSectorLabels follows the disc's width, so a
// disc of another size needs a new centre.
void WheelOfLove2016Dlg::initWheelAward(Node* disc) {
    placeSectorLabels(disc, {275, 275});
}

Node* WheelOfLove2016Dlg::createAwardDetailBoard() {
    constexpr int kTitleZ = 20;
    Node* board = create<Node>();
    Node* frame = board->add(create<NineSlice>(), {.at = {kPopupSize.width, kPopupSize.height},
                                                   .anchor = {1, 1},
                                                   .size = kPopupSize,
                                                   .z = -15,
                                                   .tag = kAwardFrameTag});
    frame->add(create<Sprite>("wheel2016_of_upoint_titlebk.png"),
               {.at = {frame->width() - 50, frame->height() - 40}, .anchor = {1, 0.5f}, .z = kTitleZ});
    frame->add(create<Sprite>("wheel2016_of_upoint_title.png"), {.at = {frame->width() - 30, frame->height() + 50},
                                                                 .anchor = {1, 0.5f},
                                                                 .z = kTitleZ,
                                                                 .tag = kTitleTag,
                                                                 .name = "wheel_title"});

    Node* panel = frame->add(create<NineSlice>(), {.at = {frame->width() - 45, 0},
                                                   .anchor = {1, 0},
                                                   .size = Size(frame->width() - 25, 160),
                                                   .tag = kTickerPanelTag});
    // The panel is 581 wide with its right edge at 561, which makes the ticker about 308 wide and
    // lets it run from about 253 to 561.
    const Size tickerSize(panel->width() * 0.53f, panel->height());
    if (scrollRanking* ticker = scrollRanking::create(m_config, tickerSize, 2)) {
        ticker->setAwardDspColor({255, 183, 66});
        ticker->setUserNameColor(colors::white);
        m_ticker = panel->add(ticker, {.at = {panel->position().x - tickerSize.width, 0},
                                       .anchor = {0, 0},
                                       .size = tickerSize,
                                       .tag = kTickerTag});
    }
    panel->add(create<NineSlice>("wheel2016_of_upoint_ranking_line.png", Size(tickerSize.width, 2), Rect(3, 0, 2, 2)),
               {.at = {panel->width(), panel->height() - 76}, .anchor = {1, 0.5f}});
    panel->add(create<NineSlice>("wheel2016_of_upoint_ranking_line2.png", Size(tickerSize.width, 3), Rect(3, 0, 2, 3)),
               {.at = {panel->width(), panel->height() + 10}, .anchor = {1, 0.5f}});
    return board;
}

// The board starts 12 points right of the wheel and is 40 narrower than the gap, so it ends 28
// before the frame's x. With a height of 410 its lower edge is at 204.
Node* WheelOfLove2016Dlg::createDescAndTitle(Size size) {
    constexpr float kBoardHeight = 156;
    const DescRoom room = descRoom();
    Node* group = create<Node>();
    group->setSize(size);
    addDescBoard(group, {room.frameX - room.wheelRight - 40, kBoardHeight},
                 {room.wheelRight + 12, size.height - kBoardHeight - 50});
    return group;
}

// Has to set m_firstButton, since the text layout takes its right limit and base line from it.
// Here the first button is the upper one, the reverse of the base look.
Node* WheelOfLove2016Dlg::createDescBoard(Size size) {
    Node* board = create<Node>();
    board->setSize(size);
    board->add(create<NineSlice>("wheel2016_of_upoint_descBk.png", size, Rect(12, 12, 4, 4)),
               {.at = {0, 0}, .anchor = {0, 0}});
    m_firstButton = board->add(makeShortcut(tr("wheel_of_love_2016.wheel_goto_play"), "wheel_to_tables"),
                               {.at = {size.width - 10, 60}, .anchor = {1, 0}});
    m_firstButton->setCallBack(
        [this](Node*) { activeButtonAction(this, this, nullptr, {.type = WheelButtonActionDef::kRoomList}); });
    m_secondButton = board->add(makeShortcut(tr("wheel_of_love_2016.wheel_goto_store"), "wheel_to_store"),
                                {.at = {size.width - 10, 10}, .anchor = {1, 0}});
    m_secondButton->setCallBack(
        [this](Node*) { activeButtonAction(this, this, nullptr, {.type = WheelButtonActionDef::kStore}); });
    return board;
}

// The base line runs through the first button's middle, so a single row is level with it; two rows
// lie 40 above and below, three at +51, 0 and -51.
void WheelOfLove2016Dlg::updateStatistDesc(const std::vector<std::string>& texts) {
    constexpr int kLineGap = 30;
    layOutTimesTexts(texts, {.baseLine = [](const Node& button) { return button.position().y + button.height() / 2; },
                             .gap = kLineGap,
                             .nameColor = {255, 183, 66},
                             .valueColor = colors::white});
}

void WheelOfLove2016Dlg::SetCtrlEnable(bool enabled) {
    WheelDlg::SetCtrlEnable(enabled);
    // Null until createDescBoard has run.
    if (m_secondButton)
        m_secondButton->setEnabled(enabled, true);
}

void WheelOfLove2016Dlg::runStopAction(int reward, float angle, const WheelGetAwardData& award) {
    blinkHighlight("wheel2016_of_upoint_award_light.png", reward, angle, award);
}

void WheelOfLove2016Dlg::runTurnStopCallback(const WheelGetAwardData& award) {
    enableStart(true);
    startTicker();
    updateLeftTimes(award.count);
    // Comes after enableStart, so that with no turns left the grey cover is what remains. The
    // threshold matches the one in makeWheelGroup.
    showGreyedStart(award.count < 1);
}
