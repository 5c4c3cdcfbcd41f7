/*
 * Plays the server's table events as animation and state, and deals or restores the table. An
 * event's seat is turned into a screen position: a negative one ends the handling early, and 0 is
 * the player, whose hand and buttons are updated as well. The offered melds and the state stored
 * here are what the button and card handling works from afterwards. The results tell how long the
 * started animation takes.
 */
#include "game/classic/TamoGameView.h"

#include "app/ConfigHelpMgr.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "cards/TurnTimes.h"
#include "engine/actions/Actions.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"
#include "ui/widgets/Scale9SpriteScaleTo.h"

using namespace engine;

namespace {

constexpr int kDealtCards = 7;
/// Where a card comes into the hand, from its slot.
constexpr Vec2 kBesideHand{80, 0};
constexpr char kTipName[] = "card_tips";

} // namespace

bool TamoGameView::init() {
    m_zones = add(create<TableZoneManager>());
    addRoot("views/GameScene.csb");
    m_actionBar = add(create<OperatorManager>());
    initUI();
    return true;
}

/// The round may start before the last one's end has cleared the table.
float TamoGameView::onStartRound() {
    resetZones();
    return GameView::onStartRound();
}

float TamoGameView::distributeCards(const PokerCards& myCards, int pileCount, const PokerCard& firstPoolCard,
                                    const std::vector<std::uint8_t>&) {
    playEffect("audio/table_deal.ogg");
    hideFinalReportView();
    // While this state lasts, sorting the hand and tapping its cards do nothing, as both check for
    // it.
    m_state = OPERATOR_STATE::Dealing;

    addToHand(myCards, {});
    // Sorted before the slots are handed out, because the index in the hand decides a card's slot,
    // its depth and its turn in the deal.
    sortHandByPoint();
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    for (int i = 0; i < std::ssize(m_hand); ++i) {
        Card& card = *m_hand[i];
        // Each card waits hidden and tilted, 50 below its slot. Card i appears after i intervals,
        // so the third one after two, and then turns flat and rises at the same time.
        card.setPosition(slots[i] - Vec2{0, 50});
        card.setZ(kHandZ + i);
        card.setVisible(false);
        card.setFlip({0, -70});
        card.run(act::sequence(act::delay(i * tableTimes::kDealInterval), act::show(),
                               act::spawn(act::flipTo(tableTimes::kDealTurnUp, {}),
                                          act::backOut(act::moveTo(tableTimes::kDealTurnUp, slots[i])))));
    }
    for (const auto& seat : m_seats) {
        seat->updateHandCards(kDealtCards);
        seat->showHandCards();
    }
    m_zones->flokPoker(firstPoolCard, pileCount);
    // The last card starts one interval earlier than this allows for: with 7 cards the deal ends
    // after six intervals and a turn-up, and seven and a turn-up are returned.
    return m_hand.size() * tableTimes::kDealInterval + tableTimes::kDealTurnUp;
}

// Builds the table from a snapshot instead of from single events. The old game is cleared first,
// and the cards go straight to their slots without an offset.
void TamoGameView::reconnectionHandle(const Players& players, const PokerCards& myCards, const PokerCards& poolCards,
                                      int pileCount, int activeSeat, int actionFlags, const PostCombinations& melds) {
    hideQuickStartBtn();
    resetGame();
    addToHand(myCards, {});
    m_zones->reset(pileCount);
    m_zones->reconnectionShowPoolCards(poolCards);
    for (const auto& player : players) {
        if (SeatView* box = seatView(player.seat)) {
            box->setScore(player.score);
            box->showHandCards();
            box->updateHandCards(player.handCount);
            m_zones->reconnectionShowCheckoutCards(getPositionIdBySeatid(player.seat), player.melds);
        }
    }
    // Position 0 is the player, so buttons and offered melds come back only when it is their turn.
    if (getPositionIdBySeatid(activeSeat) == 0) {
        m_actionBar->showButtons(actionFlags);
        m_offeredMelds = melds;
    }
    hideFinalReportView();
}

float TamoGameView::onDig(const QB_PlayerDigCard_Request& message) {
    playEffect("audio/table_dig.ogg");
    m_zones->claimPoker(message.drawPileCount);
    m_zones->cancelCardSelection();
    // The pile and the card selection are brought up to date above for any seat; the rest needs a
    // position on the screen.
    const int position = getPositionIdBySeatid(message.seat);
    if (position < 0)
        return 0;
    showMove(position, message.handCount);
    if (position == 0) {
        m_zones->removeSwitchEatTips();
        addToHand({message.card}, kBesideHand);
        // The dug card was appended 80 to the right of the last slot. Lowering the hand slides it
        // in, drops any selection, and takes as long as the fade below.
        lowerHand(tableTimes::kCardFlight);
        if (Card* dug = getCardWithPoker(message.card)) {
            dug->setOpacity(0);
            dug->run(act::fadeIn(tableTimes::kCardFlight));
        }
        m_rushOffers = message.rushKnocks;
        // One rush offer leaves the server's flags as they are; from two on, the bar is told that
        // there are several.
        offerNextMove(message.actionFlags | (m_rushOffers.size() >= 2 ? BarFlag::kSeveralRushOffers : 0),
                      message.offeredMelds);
    }
    return tableTimes::kCardFlight;
}

float TamoGameView::onEat(const QB_PlayerEatCard_Request& message) {
    const int position = getPositionIdBySeatid(message.seat);
    if (position < 0)
        return 0;
    m_zones->eatPokers(position, message.meld, message.poolLeft);
    showMove(position, message.handCount);
    showScores(message.scores, false);
    if (position == 0) {
        offerNextMove(message.actionFlags, message.offeredMelds);
        // The played cards leave before the taken ones come in and the hand is sorted. Only then
        // are the number and order of cards final, so the slide to the slots comes last.
        playFromHand(message.meld);
        addToHand(message.takenCards, kBesideHand);
        sortHandByPoint();
        updateHandCardPosition();
    }
    return tableTimes::kCardFlight;
}

float TamoGameView::onPost(const QB_PlayerPostCard_Request& message) {
    const int position = getPositionIdBySeatid(message.seat);
    if (position < 0)
        return 0;
    // Without a run or set nothing is laid on the table, but the hand count, the scores and the
    // next move are still handled.
    if (message.meld.isRunOrSet())
        m_zones->postPokers(position, message.meld);
    showMove(position, message.handCount);
    showScores(message.scores, true);
    if (position == 0) {
        hideRushCards();
        offerNextMove(message.actionFlags, message.offeredMelds);
        playFromHand(message.meld);
        updateHandCardPosition();
    }
    return tableTimes::kPost;
}

float TamoGameView::onDiscard(const QB_PlayerDiscardCard_Request& message) {
    playEffect("audio/table_discard.ogg");
    const int position = getPositionIdBySeatid(message.seat);
    if (position < 0)
        return 0;
    m_seats[position]->updateHandCards(message.handCount);
    showScores(message.scores, true);
    if (position == 0) {
        // If the card is not in the hand, the handling ends here with no time to wait, and
        // buttons, selection and state stay as they are.
        if (!getCardWithPoker(message.card))
            return 0;
        discardMyHandCard(message.card);
        m_actionBar->showButtons(BarFlag::kHideAll);
    }
    m_zones->cancelCardSelection();
    m_zones->discardPoker(message.card);
    m_state = OPERATOR_STATE::Free;
    return tableTimes::kCardFlight;
}

/// Every move but a discard gives the player a whole turn's time for the next.
void TamoGameView::showMove(int position, int handCount) {
    m_seats[position]->updateHandCards(handCount);
    m_seats[position]->resetProgress(turnTimes::kTurnSeconds);
}

void TamoGameView::showScores(const std::vector<PostScoreAccount>& scores, bool withBombs) {
    for (const PostScoreAccount& score : scores) {
        const int position = getPositionIdBySeatid(score.seat);
        if (position < 0)
            continue;
        m_seats[position]->setScore(score.newScore);
        if (withBombs)
            m_zones->playSpecialAnimation(position, score.specialFlags);
    }
}

void TamoGameView::offerNextMove(int actionFlags, const PostCombinations& melds) {
    m_offeredMelds = melds;
    m_state = OPERATOR_STATE::Free;
    m_actionBar->showButtons(actionFlags);
    // The & binds tighter than the ?:, so the knock flag alone picks the track, whatever other
    // flags are set.
    checkTableWizardStatus(actionFlags & ActionFlag::kKnock ? kKnockTrack : kPlayTrack);
}

void TamoGameView::showQuickStartBtn() {
    if (!ConfigHelpMgr::getInstance().getTTmatchSwitch())
        return;
    // The button is added on the first call that gets this far, and later calls just show it
    // again.
    if (!child(kQuickStartName))
        addQuickStartBtn({.at = {width() / 2, 120}, .anchor = anchor::bottom});
    child(kQuickStartName)->setVisible(true);
}

void TamoGameView::showCardTips(const std::string& text, int side) {
    // A side other than 0 or 1 leans left. With lean 1 the bubble's anchor is 0.8 at 120 right of
    // the middle, so at its final width of 250 it reaches from 80 left of the middle to 170 right
    // of it; lean -1 mirrors this.
    const int lean = side == 0 || side == 1 ? side : -1;
    // A tip that is still showing gives way, so there is one at a time.
    removeChild(kTipName);
    Node* tip = add(create<Node>(), {.at = {width() / 2, 200}, .name = kTipName});
    auto* bubble =
        tip->add(create<NineSlice>("table_cardtips1.png"), {.at = {lean * 120, 0}, .anchor = {0.5 + lean * 0.3, 0}});
    tip->add(create<Sprite>("table_cardtips2.png"), {.at = {lean * 110, 0}})->setFlippedX(lean == 1);

    const TextStyle style{.font = localFont(), .size = 24, .box = {220, 0}, .align = Align::Center};
    auto* label =
        bubble->add(create<Label>(text, style, colors::black), {.at = {15, 10}, .anchor = anchor::bottomLeft});
    label->setOpacity(0);
    using tableTimes::kCardTipStep;
    label->run(act::sequence(act::delay(tableTimes::kCardTipOpen), act::fadeIn(tableTimes::kCardTipTextFade)));
    // The bubble first opens as a narrow strip and then widens: for a text 60 high it goes to 26
    // by 100, then to 250 by 80. The text is 220 wide and starts 15 in, which leaves 15 on the
    // right. Removing the tip at the end takes the bubble, its text and the tail along.
    bubble->run(act::sequence(Scale9SpriteScaleTo::create(kCardTipStep, 26, label->height() + 40),
                              Scale9SpriteScaleTo::create(kCardTipStep, 250, label->height() + 20),
                              act::after(tableTimes::kCardTipStay, [tip] { tip->removeFromParent(); })));
}
