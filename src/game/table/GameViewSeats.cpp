/*
 * Maps seat numbers to the boxes drawn on the table and carries seat changes to them. The current
 * user's box is m_seats[0], and the other boxes are found by their distance from that user's seat.
 * Seat numbers therefore resolve only while box 0 is not Empty, so the current user has to be
 * seated before the others. An unresolved seat gives position -1 or a null box, and the methods
 * here then do nothing or return a fallback time.
 */
#include "cards/TurnTimes.h"
#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "game/report/FinalReportView.h"
#include "game/table/GameView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/DlgBase.h"

using namespace engine;

namespace {

void showRobotNotice() {
    // The old notice goes first, so that repeated calls leave one node under this tag.
    runningScene()->removeChild(kRobotNoticeTag);
    auto* robot = create<Sprite>("player_robot.png");
    robot->add(makeWaitingDots(), {.at = {robot->width() / 2, 30}});

    auto* notice = create<NModelColorDlgBase>();
    notice->container->setSize(robot->size());
    notice->container->add(robot, {.at = robot->size().center()});
    notice->closeRequestCallback = [] { events().raise(TableEvent::kCancelTookover); };
    notice->showIn(*runningScene(), {.z = zOrder::robotNotice, .tag = kRobotNoticeTag});
    // A report of the round would lie under it: the notice waits for the report to go (see FinalReportView).
    notice->setVisible(!runningScene()->child(FinalReportView::kName));
}

void closeRobotNotice() {
    // One that is still opening would not close.
    if (auto* notice = runningScene()->child<DlgBase>(kRobotNoticeTag))
        notice->isBusy() ? notice->removeFromParent() : notice->destroy();
}

} // namespace

// Rotates seat numbers so that the current user lands on 0. With four positions and the user on
// seat 3, seat 1 gives (1 + 4 - 3) % 4 = 2. Adding kTablePositions keeps the left side of % from
// going negative.
int GameView::getPositionIdBySeatid(int seat) const {
    const auto isSeat = [](int number) { return number >= 0 && number < kTablePositions; };
    if (m_seats.empty() || m_seats[0]->getStatus() == SeatStatus::Empty)
        return -1;
    const int mySeat = m_seats[0]->getUserInfo().seatId;
    return isSeat(seat) && isSeat(mySeat) ? (seat + kTablePositions - mySeat) % kTablePositions : -1;
}

SeatView* GameView::seatView(int seat) const {
    const int position = getPositionIdBySeatid(seat);
    return position < 0 ? nullptr : m_seats[position].get();
}

// The current user is matched by id, because seatView() finds nothing until box 0 has been filled.
SeatView* GameView::boxOf(const UserInfo& player) const {
    return player.userId == currentUserId() ? m_seats[0].get() : seatView(player.seatId);
}

// One entry per box, Empty ones included, so an index in the result is a position.
std::vector<UserInfo> GameView::seatedUsers() const {
    std::vector<UserInfo> users;
    for (const auto& seat : m_seats)
        users.push_back(seat->getUserInfo());
    return users;
}

/// A box that is still fading out is visible, but its player has gone.
int GameView::getCurrentPlayerNum() const {
    return std::ranges::count_if(m_seats, [](const auto& seat) { return seat->getStatus() != SeatStatus::Empty; });
}

// Returns the length of the entry animation, or 0 when no box can be found.
float GameView::makePlayer(const UserInfo& player) {
    SeatView* box = boxOf(player);
    if (!box)
        return 0;
    box->updateInfo(player);
    box->setStatus(SeatStatus::Seated);
    // Has to come before show(): reset() stops the node's actions and would cut the entry
    // animation off.
    box->reset();
    return box->show();
}

void GameView::updatePlayerInfo(const UserInfo& player) {
    if (SeatView* box = boxOf(player))
        box->updateInfo(player);
}

float GameView::onPlayerStandUP(int seat) {
    SeatView* box = seatView(seat);
    if (!box)
        return tableTimes::kShortestStep;
    // Before hide(), since clear() stops the node's actions and would cancel the departure.
    box->clear();
    const float seconds = box->hide();
    // Set after hide(), which reads the old status to learn whether a player is leaving in
    // mid-round.
    box->setStatus(SeatStatus::Empty);
    return seconds;
}

void GameView::setPlayerStatus(int seat, SeatStatus status) {
    if (SeatView* box = seatView(seat))
        box->setStatus(status);
}

void GameView::setPlayerReady(int seat, bool ready) {
    if (SeatView* box = seatView(seat))
        ready ? box->showReady() : box->hideReady();
}

void GameView::setPlayerQuick(int seat, bool quick) {
    SeatView* box = seatView(seat);
    if (!box)
        return;
    if (quick) {
        box->showQuick();
        box->hideTimer();
        // Called once this box shows its mark, as the count asks each box isQuick().
        alarmLastPlayer();
        return;
    }
    box->hideQuick();
    // The start button belongs to the current user, so another player's withdrawal does not bring
    // it back.
    if (box == m_seats[0].get())
        showQuickStartBtn();
}

/// When two of three players want to start without a fourth, the third has to decide.
void GameView::alarmLastPlayer() {
    const auto isUndecided = [](const auto& seat) {
        return seat->getStatus() != SeatStatus::Empty && !seat->isQuick();
    };
    if (getCurrentPlayerNum() == 3 && std::ranges::count_if(m_seats, isUndecided) == 1)
        (*std::ranges::find_if(m_seats, isUndecided))->showTimer();
}

void GameView::resetPlayerQuick() {
    for (const auto& seat : m_seats) {
        seat->hideQuick();
        seat->hideTimer();
    }
    showQuickStartBtn();
}

void GameView::resetProgress(int seat) {
    if (SeatView* box = seatView(seat))
        box->resetProgress(turnTimes::kKnockChoiceSeconds);
}

void GameView::stopAllUsersProcess() {
    for (const auto& seat : m_seats)
        seat->hideProgress();
}

// Position 0 gets a dialog over the scene, other positions a mark in their box, and -1 nothing.
void GameView::showPlayerTookover(int seat) {
    const int position = getPositionIdBySeatid(seat);
    if (position == 0)
        showRobotNotice();
    else if (position > 0)
        m_seats[position]->showTookover();
}

void GameView::cancelPlayerTookover(int seat) {
    const int position = getPositionIdBySeatid(seat);
    if (position > 0)
        m_seats[position]->cancelTookover();
    else if (position == 0)
        closeRobotNotice();
}
