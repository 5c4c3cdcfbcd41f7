/*
 * Moves the lobby's panels, logo and icons in and out. An entrance first puts everything back
 * where it belongs, then starts its parts together, and a sequence on the view itself reports the
 * end to onEnterActionDone. The exit moves the panels away and leaves them there, which the next
 * entrance undoes.
 */
#include "engine/actions/Actions.h"
#include "hall/LobbyTimes.h"
#include "hall/lobby/HallView.h"

using namespace engine;
using namespace lobbyTimes;

namespace {

constexpr float kTopRowPitch = 120;
/// The icons of the top row, from the left. The offers are there only at times.
constexpr const char* kTopRow[] = {"Button_sign", "Button_login", "Button_invite", "HALL_FIRSTPAY_BTN",
                                   "HALL_DISCOUNT_BTN"};

} // namespace

// The lobby can be covered in the middle of an animation.
void HallView::restoreLayout() {
    // Stopping the view's own actions also drops the pending end of an interrupted entrance, so
    // onEnterActionDone isn't called for it. The nodes are stopped before they are reset, or a
    // running action would move them again.
    stopAllActions();
    for (const auto& [node, place] : m_restingPlaces) {
        node->stopAllActions();
        node->setPosition(place);
        node->setScale(1);
        node->setOpacity(255);
    }
}

void HallView::playEnterAction() {
    restoreLayout();
    disableButtons();
    setOpacity(0);
    run(act::sequence(act::fadeIn(kLobbyFadeInSeconds),
                      act::after(kLobbyEnterRestSeconds, [this] { onEnterActionDone(); })));
    fanOutTopRow();

    for (const char* name : {"Button_playnow", "Button_tamo_roomlist", "Button_actcenter", "Button_new_roomlist"}) {
        Node* button = m_centerPanel->require(name);
        button->setScale(0.85f);
        button->run(act::scaleTo(kCenterButtonsGrowSeconds, 1));
    }
    // The panel starts just below the screen, rises by 62 and then settles at the origin.
    m_bottomPanel->setPosition({0, -m_bottomPanel->height()});
    m_bottomPanel->run(
        act::sequence(act::moveBy(kBottomPanelRiseSeconds, {0, 62}), act::moveTo(kBottomPanelSettleSeconds, {0, 0})));

    Node* logo = m_topPanel->require("hall_logo");
    logo->setPosition(m_restingPlaces[logo] - Vec2(22, 5));
    logo->run(act::moveTo(kLogoSlideSeconds, m_restingPlaces[logo]));
}

void HallView::fanOutTopRow() {
    // Every icon starts from the place of the sign button, which restoreLayout has just reset.
    const Vec2 base = m_topPanel->require("Button_sign")->position();
    int slot = 0;
    for (const char* name : kTopRow) {
        // An absent icon takes no slot and the rest close up: without Button_login, Button_invite
        // gets slot 1, 120 from the base.
        Node* icon = m_topPanel->child(name);
        if (!icon)
            continue;
        icon->stopAllActions();
        icon->setPosition(base);
        // In a view 1136 wide, slot 1 first moves 40 + 140 = 180 to the right and then settles
        // back at 120. The first move scales with the width, the final pitch doesn't.
        icon->run(act::sequence(act::moveBy(kTopRowFanOutSeconds, {(40 * slot + 140) / 1136.f * width(), 0}),
                                act::moveTo(kTopRowSettleSeconds, base + Vec2(kTopRowPitch * slot, 0))));
        ++slot;
    }
}

float HallView::playExitAction() {
    m_topPanel->run(act::moveBy(kLobbyExitSeconds, {0, 100}));
    m_centerPanel->run(act::spawn(act::moveBy(kLobbyExitSeconds, {0, -44}), act::fadeOut(kLobbyExitSeconds)));
    m_bottomPanel->run(act::sequence(
        act::scaleTo(kBottomPanelSwellSeconds, 1, 1.158f),
        act::spawn(act::moveBy(kBottomPanelDropSeconds, {0, -100}), act::scaleTo(kBottomPanelDropSeconds, 1))));
    // The longest wait a caller needs before it covers the lobby.
    return kLobbyExitSeconds;
}

void HallView::NodeRunFadeAction(Node* node, float delay, std::function<void()> callback) {
    if (!node)
        return;
    node->setOpacity(0);
    // Without a callback the sequence ends with the fade.
    node->run(
        act::sequence(act::delay(delay), act::fadeIn(kPartFadeInSeconds), callback ? act::call(callback) : nullptr));
}
