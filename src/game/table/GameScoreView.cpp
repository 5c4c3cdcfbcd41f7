/*
 * Shows two teams' totals and round scores and animates their changes one point per timer tick.
 * Each score pairs a label with its number, and `Score::set` changes both together. Counting runs
 * on named timers that the view owns, one name for each score and direction, so that all of them
 * can be stopped together or one at a time.
 */
#include "game/table/GameScoreView.h"

#include "app/AppEvents.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr char kUsCountUp[] = "Show_Us_Source_Add";
constexpr char kThemCountUp[] = "Show_Them_Source_Add";

} // namespace

void GameScoreView::Score::set(int newValue) {
    value = newValue;
    text->setText(std::to_string(value));
}

GameScoreView::GameScoreView(Node* node) : BaseView(node) {
    // The labels are looked up here, so the node must already hold the loaded layout.
    init();
}

void GameScoreView::init() {
    m_usTotal.text = m_node->require<Label>("Score_us_got");
    m_themTotal.text = m_node->require<Label>("Score_them_got");
    m_usRound.text = m_node->require<Label>("Score_us_round");
    m_themRound.text = m_node->require<Label>("Score_them_round");
    m_node->require<Label>("Text_1")->setText(tr("room.room_us_title_label"));
    m_node->require<Label>("Text_1_0")->setText(tr("room.room_them_title_label"));
    // Only the upward counts of the totals are stopped; they stay at the value reached so far.
    m_onBackground = events().listen(kEnterBackground, [this] {
        m_timers.cancel(kUsCountUp);
        m_timers.cancel(kThemCountUp);
    });
    reset();
}

float GameScoreView::show() {
    BaseView::show();
    // Starts from transparent, so that the fade is seen even if the board was opaque before.
    m_node->setOpacity(0);
    m_node->run(act::fadeIn(tableTimes::kScoreFade));
    return tableTimes::kScoreFade;
}

float GameScoreView::hide() {
    m_node->run(act::fadeOut(tableTimes::kScoreFade));
    return tableTimes::kScoreFade;
}

void GameScoreView::reset() {
    // Must come before the zeros are written, or a count under way would go on from them.
    m_timers.cancelAll();
    setGotScore(0, 0);
    setRoundScore(0, 0);
}

void GameScoreView::setGotScore(int ours, int theirs) {
    m_usTotal.set(ours);
    m_themTotal.set(theirs);
}

void GameScoreView::setRoundScore(int ours, int theirs) {
    m_usRound.set(ours);
    m_themRound.set(theirs);
}

void GameScoreView::addGotScore(int ours, int theirs) {
    countUp(m_usTotal, ours, kUsCountUp);
    countUp(m_themTotal, theirs, kThemCountUp);
}

float GameScoreView::resetRound() {
    countDown(m_usRound, "SHOWUSROUNDRESET");
    countDown(m_themRound, "SHOWTHEMROUNDRESET");
    // Both scores count at the same time, so the larger one decides: 3 and 5 give 4 steps. The 1
    // keeps the result at 0 instead of below it when both are 0.
    return (std::max({m_usRound.value, m_themRound.value, 1}) - 1) * tableTimes::kScoreStep;
}

void GameScoreView::countUp(Score& score, int amount, const char* timer) {
    if (amount <= 0)
        return;
    m_timers.repeat(timer, tableTimes::kScoreStep, tableTimes::kScoreStep, amount - 1,
                    [&score, target = score.value + amount] {
                        score.set(score.value + 1);
                        if (score.value == target)
                            score.text->run(act::sequence(act::scaleTo(tableTimes::kScorePop, 1.2f),
                                                          act::scaleTo(tableTimes::kScorePop, 1)));
                    });
}

void GameScoreView::countDown(Score& score, const char* timer) {
    if (score.value > 0)
        m_timers.repeat(timer, tableTimes::kScoreStep, tableTimes::kScoreStep, score.value - 1,
                        [&score] { score.set(score.value - 1); });
}
