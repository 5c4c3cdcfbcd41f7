/*
 * Runs the course of a round on the table: start, turns, reset, the figures and report at its end,
 * and the countdown to the next one. Delayed steps hang on a named child of this view, and the
 * figures bear the same name under its parent. `cancelRoundEnd` removes both by that name when a
 * new round starts or the table is cleared, so that a late step can't touch the new state. The
 * countdown bar and the report are put on the running scene instead.
 */
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "game/report/MissedReportView.h"
#include "game/table/GameView.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;

namespace {

/// The view's child that carries the delayed steps of a round's end, and the name of its figures.
constexpr char kRoundEndName[] = "round_end";
constexpr char kPrepareTimer[] = "PLAYER_PREPARE_TIMER";

Node* makePrepareBar(int count) {
    constexpr Size kSize{626, 50};
    constexpr Color kWords{169, 154, 113};
    auto* bar = create<Layout>(kSize);
    bar->setBackground("room_counterdown.png", {0, 2, 625, 2});
    // Places a label with its right end at x and returns its left edge, so the row is built from
    // right to left whatever the length of the translated texts. A first label 40 wide ends at 621
    // and starts at 581, which puts the number's right end at 571.
    const auto addBefore = [bar](float x, Label* label) {
        return bar->add(label, {.at = {x, kSize.height / 2}, .anchor = anchor::right})->boundingBox().x;
    };
    auto* number = create<Label>(std::to_string(count), localBoldFont(), 36, Color{243, 210, 116});
    // `activePrepare` finds the number by this name on each tick.
    number->setName("count");
    const float unitLeft =
        addBefore(621, create<Label>(tr("room.room_counterdown_tip_front"), localFont(), 24, kWords));
    const float numberLeft = addBefore(unitLeft - 10, number);
    addBefore(numberLeft - 5, create<Label>(tr("room.room_counterdown_tip_back"), localFont(), 24, kWords));
    return bar;
}

} // namespace

void GameView::clear() {
    cancelRoundEnd();
    for (const auto& seat : m_seats) {
        seat->hide();
        // Set before `resetGame`, which would otherwise turn the seats still marked as playing
        // into seats after a round.
        seat->setStatus(SeatStatus::Empty);
    }
    resetGame();
}

void GameView::onStartGame() {
    onStartRound();
    for (const auto& seat : m_seats) {
        // Only occupied seats join the round. The reset at its end looks for this status and
        // leaves the other seats as they are.
        if (seat->getStatus() != SeatStatus::Empty)
            seat->setStatus(SeatStatus::Playing);
        seat->hideReady();
        seat->hideQuick();
        seat->hideTimer();
    }
    hideQuickStartBtn();
}

float GameView::onStartRound() {
    cancelRoundEnd();
    for (const auto& seat : m_seats)
        seat->onNewRound();
    clearHand();
    return tableTimes::kRoundStart;
}

void GameView::activatyUser(int seat, int elapsed, float seconds) {
    const int position = getPositionIdBySeatid(seat);
    // A seat without a screen position changes nothing: the running timer, the light and the state
    // stay as they were.
    if (position < 0)
        return;
    m_activePosition = position;
    // Stops the previous player's timer first, so that only one seat counts down.
    stopAllUsersProcess();
    m_seats[position]->active(seconds, elapsed);
    m_zones->showLight(position);
    // Position 0 is the local player's, the one that gets the extra light and the sound.
    if (position == 0) {
        showMySelfLight();
        playEffect("audio/timer_ding.ogg");
    }
    // A new turn ends whatever choice was under way and lets the hand be dragged again.
    m_state = OPERATOR_STATE::Free;
}

void GameView::activatyUser(int actionFlags, const PostCombinations& melds, int seat, int elapsed, float seconds) {
    activatyUser(seat, elapsed, seconds);
    // Without an action bar, as in the new-ways mode, the flags are not used here; the offered
    // melds are kept in either case.
    if (m_actionBar)
        m_actionBar->showButtons(actionFlags);
    m_offeredMelds = melds;
}

void GameView::resetGame() {
    resetSeatsAndHand();
    resetZones();
}

void GameView::resetSeatsAndHand() {
    for (const auto& seat : m_seats) {
        if (seat->getStatus() == SeatStatus::Playing) {
            seat->setStatus(SeatStatus::AfterRound);
            seat->clear();
        }
    }
    clearHand();
}

void GameView::resetZones() {
    m_zones->reset(TableZoneManager::kPackSize);
    m_zones->hideLight();
    if (m_actionBar)
        m_actionBar->showButtons(BarFlag::kHideAll);
}

void GameView::afterRoundEnd(float seconds, std::function<void()> step) {
    // One holder is created when first needed and serves all steps until it is removed.
    if (!child(kRoundEndName))
        add(create<Node>(), {.name = kRoundEndName});
    child(kRoundEndName)->timers().once(seconds, std::move(step));
}

void GameView::cancelRoundEnd() {
    // The holder of the steps is a child of this view and the figures are children of its parent.
    // Several may share the name, so the search repeats until none is left.
    for (Node* holder : {static_cast<Node*>(this), parent()}) {
        while (holder && holder->child(kRoundEndName))
            holder->removeChild(kRoundEndName);
    }
}

void GameView::playEndFigure(const std::string& movement, Vec2 at, float scale, std::function<void()> then) {
    auto* figure = create<Armature>("Tamo_balance_animation");
    // If the figure can't be made or the view has no parent, nothing plays and `then` is not
    // called.
    if (!figure || !parent())
        return;
    parent()->add(figure, {.at = at, .scale = scale, .z = zOrder::roundEnd, .name = kRoundEndName});
    figure->setOnComplete([figure, then = std::move(then)] {
        figure->removeFromParent();
        if (then)
            then();
    });
    figure->play(movement);
}

void GameView::playKnock(Vec2 at, float scale) {
    playEndFigure("knock", at, scale);
    playEffect("audio/table_knock.ogg");
}

void GameView::showBoringOverBanner() {
    auto* banner =
        add(create<Sprite>("text_boringover.png"), {.at = {width() / 2, 395}, .scale = 0.4f, .z = zOrder::roundEnd});
    banner->setOpacity(0);
    // Grows from 0.4 to full size while it fades in, stays for a while and then removes itself.
    banner->run(act::sequence(
        act::spawn(act::fadeIn(tableTimes::kBoringBannerGrow), act::scaleTo(tableTimes::kBoringBannerGrow, 1)),
        act::delay(tableTimes::kBoringBannerStay), act::remove()));
    playEffect("audio/table_over.ogg");
}

void GameView::showReport(FinalReportView* report, int z) {
    if (report)
        runningScene()->add(report, {.z = z, .name = FinalReportView::kName})->showTheReport();
}

void GameView::offerNextRound() {
    // As after a report, the button comes back with the choice to play again.
    hideQuickStartBtn();
    showReport(create<MissedReportView>(), zOrder::tablePopup);
}

void GameView::hideFinalReportView() {
    if (auto* report = runningScene()->child<FinalReportView>(FinalReportView::kName))
        report->hideTheReport();
}

void GameView::addQuickStartBtn(Placement placement) {
    // Replaces any name that the caller gave, since `hideQuickStartBtn` looks for this one.
    placement.name = kQuickStartName;
    add(create<ButtonEx>("btn_quick_start.png", "btn_quick_start_s.png"), placement)->setCallBack([this] {
        events().raise(TableEvent::kQuickStart);
        hideQuickStartBtn();
    });
}

void GameView::hideQuickStartBtn() {
    // The button is only hidden and stays a child; a mode that has not added one is left alone.
    if (Node* button = child(kQuickStartName))
        button->setVisible(false);
}

void GameView::activePrepare(int seconds) {
    // Clears away an earlier bar and its timer, so that two countdowns can't run together.
    onMyselfReady();
    // Keeps 1 to 19 seconds and uses 10 for anything else, such as 0 or 25.
    m_prepareCount = seconds >= 1 && seconds <= 19 ? seconds : 10;
    m_prepareBar = runningScene()->add(makePrepareBar(m_prepareCount),
                                       {.at = {width() * 0.125f, 69}, .anchor = anchor::left, .z = zOrder::prepareBar});
    // From 3 the number changes to 2 and then 1, and the third tick removes the bar and cancels
    // the timer. The same happens early if the bar is gone, for example with its scene, which the
    // weak pointer shows.
    timers().every(kPrepareTimer, 1, [this] {
        if (--m_prepareCount > 0 && m_prepareBar)
            m_prepareBar->require<Label>("count")->setText(std::to_string(m_prepareCount));
        else
            onMyselfReady();
    });
}

void GameView::onMyselfReady() {
    timers().cancel(kPrepareTimer);
    if (m_prepareBar)
        m_prepareBar->removeFromParent();
}
