/*
 * Runs a round from the deal to the report. Server messages arrive as calls that turn a seat into
 * a screen position, where 0 is the local player, pass the card work to the tray and in most cases
 * return the seconds their animation needs. The tray's choices come back through the callbacks of
 * initOperaterCallback, which raise table events. A discard of the local player is played at once
 * and kept in m_chosenDiscard until onMyDiscard compares it with the server's card. Both round
 * endings go through closeRound and finish in openReportSoon, which resets the table before the
 * report opens.
 */
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "cards/TurnTimes.h"
#include "engine/scene/Director.h"
#include "game/newways/NewWaysGameView.h"
#include "game/newways/TurnLights.h"
#include "game/report/BoringReportView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"

using namespace engine;

namespace {

constexpr char kClickSound[] = "audio/table_clickbtn.ogg";
constexpr char kOfferTimer[] = "offer_buttons";

} // namespace

float NewWaysGameView::onStartRound() {
    const float seconds = GameView::onStartRound();
    // Uses the seats occupied now; distributeCards builds another tray if the deal turns out to
    // need a different hand size.
    initPokerView(getCurrentPlayerNum());
    return seconds;
}

// Keeps the tray from onStartRound when its hand size fits the dealt seats. If that tray was made
// for three players and only two are dealt in, it is replaced when the two hand sizes differ.
float NewWaysGameView::distributeCards(const PokerCards& myCards, int pileCount, const PokerCard& firstPoolCard,
                                       const std::vector<std::uint8_t>& seats) {
    playEffect("audio/table_deal.ogg");
    hideFinalReportView();
    m_state = OPERATOR_STATE::Dealing;
    std::vector<int> positions;
    for (const int seat : seats)
        positions.push_back(getPositionIdBySeatid(seat));
    // A seat box that is still fading out has counted as a player.
    if (!m_tray || m_tray->handSize() != GamePokerView::handSizeFor(std::ssize(seats)))
        initPokerView(std::ssize(seats));
    m_tray->distributeCards(myCards, pileCount, firstPoolCard, positions);
    // Comes after any new tray, because the seat's target is worked out from where that tray's
    // hand starts.
    seatMovetoTheLeft();
    // One interval for each of the player's own cards, so 10 cards take ten intervals, plus the
    // time for turning up the first pool card.
    return myCards.size() * tableTimes::kDealInterval + tableTimes::kDealTurnUp;
}

// Rebuilds the table in the middle of a round. The tray must exist before the turn is set, because
// activatyUser opens the piles only if there is one.
void NewWaysGameView::reconnectionHandle(const Players& players, const PokerCards& myCards, const PokerCards& poolCards,
                                         int pileCount, int activeSeat, int actionFlags, const PostCombinations&) {
    hideQuickStartBtn();
    hideFinalReportView();
    GamePokerView::CardCounts counts;
    for (const auto& player : players)
        counts[getPositionIdBySeatid(player.seat)] = player.handCount;
    // The hands tell how many began the round; the seats may have changed since.
    const bool isTwoHanded = std::ranges::any_of(
        players, [](const auto& player) { return player.handCount >= GamePokerView::handSizeFor(2); });
    initPokerView(isTwoHanded ? 2 : kTablePositions);
    seatMovetoTheLeft();
    m_tray->reconnectionShowCards(myCards, poolCards, counts);
    m_tray->updatePokerHeapNum(pileCount);
    if (pileCount < 1)
        m_tray->clearPokerHeap();

    // The elapsed time is not known here, so the progress starts with a full turn.
    activatyUser(activeSeat, 0, turnTimes::kTurnSeconds);
    if (getPositionIdBySeatid(activeSeat) != 0)
        return;
    // A player who may discard has already drawn, so the piles that activatyUser has just opened
    // are closed again.
    if (actionFlags & ActionFlag::kDiscard)
        endMyDraw();
    showRoomLabel(!(actionFlags & ActionFlag::kDiscard));
    m_tray->showButton(actionFlags);
}

// Gives the turn to one seat and stops the progress of the others. A seat without a screen
// position changes nothing. For the local player it also opens the piles, which stay open until
// onPileChosen or endMyDraw closes them.
void NewWaysGameView::activatyUser(int seat, int elapsed, float seconds) {
    const int position = getPositionIdBySeatid(seat);
    if (position < 0)
        return;
    m_activePosition = position;
    for (int other = 0; other < kTablePositions; ++other)
        if (other != position)
            m_seats[other]->hideProgress();
    m_seats[position]->active(seconds, elapsed);
    m_lights->showActivityLight(position);
    if (position == 0 && m_tray) {
        m_tray->setHeapTouchEnable(true);
        m_tray->showHeapLight();
        m_state = OPERATOR_STATE::Free;
    }
}

float NewWaysGameView::onPlayerStandUP(int seat) {
    // The position is looked up before the base class handles the leaving player, while the seat
    // still belongs to them.
    if (m_tray)
        m_tray->clearPoker(getPositionIdBySeatid(seat));
    return GameView::onPlayerStandUP(seat);
}

void NewWaysGameView::initOperaterCallback() {
    using Tray = GamePokerView;
    subscriptions().listenAlone(Tray::kDigChoose, [this](DIG_STATUS pile) { onPileChosen(pile); });
    // Sends the choice and plays the card without waiting for an answer; onMyDiscard settles the
    // matter when the server's discard arrives.
    subscriptions().listenAlone(Tray::kDiscardChoose, [this](Card* card) {
        if (!card)
            return;
        events().raise(TableEvent::kDiscard, card->getPoker());
        playChosenDiscard(card->getPoker());
        m_seats[0]->hideProgress();
    });
    subscriptions().listenAlone(Tray::kDiscardBadChoose, [this](Tray::BadDiscard why) {
        showCardTips(tr(why == Tray::BadDiscard::NothingSelected ? "table_card_tips.table_cardtips_select_one_card"
                                                                 : "table_card_tips.table_cardtips_select_else_card"),
                     0);
        // The player still has to discard, so a refused choice leaves the state at Discarding.
        m_state = OPERATOR_STATE::Discarding;
    });
    subscriptions().listenAlone(Tray::kKnockChoose, [this] {
        // The tray has put its buttons away.
        showRoomLabel(true);
        m_seats[0]->resetProgress(turnTimes::kKnockChoiceSeconds);
        events().raise(TableEvent::kSilentKnock);
    });
    // The card that goes with a knock is also played ahead, so the discard in closeRound finds it
    // in m_chosenDiscard and doesn't move it twice.
    subscriptions().listenAlone(Tray::kKnockPostChoose, [this](const PokerCard& card) {
        playEffect(kClickSound);
        m_state = OPERATOR_STATE::Knocking;
        playChosenDiscard(card);
        events().raise(TableEvent::kKnockPost, card);
    });
}

void NewWaysGameView::onPileChosen(DIG_STATUS pile) {
    playEffect(kClickSound);
    // The touch flag doubles as a lock: the first tap clears it below, so a quick second tap
    // raises no second request.
    if (!m_tray || !m_tray->isHeapTouchEnable())
        return;
    m_state = OPERATOR_STATE::Free;
    m_tray->setHeapTouchEnable(false);
    events().raise(pile == DIG_STATUS::Dig ? TableEvent::kDig : TableEvent::kPick);
}

void NewWaysGameView::playChosenDiscard(const PokerCard& card) {
    m_chosenDiscard = card;
    if (m_tray)
        m_tray->discardPoker(0, card);
}

float NewWaysGameView::onDig(const QB_PlayerDigCard_Request& message) {
    return onDig(message.seat, message.drawPileCount, DIG_STATUS::Dig, message.card, message.actionFlags);
}

float NewWaysGameView::onDig(const QB_PlayerPickCard_Request& message) {
    // Picking from the discard pile doesn't change the draw pile, so the tray's own count is
    // handed back to it. The 0 used without a tray has no effect, since the shared onDig returns
    // before reading it.
    return onDig(message.seat, m_tray ? m_tray->getCardCount() : 0, DIG_STATUS::Pick, message.card,
                 message.actionFlags);
}

// Shared by both kinds of draw and by all players. An unknown seat or a missing tray gives the
// shortest step, so the caller still gets a usable duration.
float NewWaysGameView::onDig(int seat, int pileCount, DIG_STATUS from, const PokerCard& card, int actionFlags) {
    const int position = getPositionIdBySeatid(seat);
    if (position < 0 || !m_tray)
        return tableTimes::kShortestStep;
    playEffect("audio/table_dig.ogg");
    endMyDraw();
    if (pileCount < 1)
        m_tray->clearPokerHeap();
    else
        m_tray->updatePokerHeapNum(pileCount);
    m_seats[position]->resetProgress(turnTimes::kDiscardSeconds);

    const float seconds = from == DIG_STATUS::Dig ? m_tray->digPokerHeapPoker(position, card)
                                                  : m_tray->digPostedHeapPoker(position, card);
    // The buttons come halfway through the card's flight. The timer is named so that onMyDiscard
    // can cancel it if the discard arrives first.
    if (position == 0)
        m_tray->timers().once(kOfferTimer, seconds / 2, [this, actionFlags] {
            m_state = OPERATOR_STATE::Free;
            showRoomLabel(false);
            m_tray->showButton(actionFlags);
            m_tray->showOperatorLight();
        });
    return seconds;
}

void NewWaysGameView::endMyDraw() {
    m_tray->setHeapTouchEnable(false);
    m_tray->hideHeapLight();
    m_lights->fadeOutTableLight();
}

float NewWaysGameView::onDiscard(const QB_PlayerDiscardCard_Request& message) {
    return onDiscard(message.seat, message.card);
}

float NewWaysGameView::onDiscard(int seat, const PokerCard& card) {
    const int position = getPositionIdBySeatid(seat);
    if (position < 0 || !m_tray)
        return tableTimes::kShortestStep;
    m_state = OPERATOR_STATE::Free;
    return position == 0 ? onMyDiscard(card) : m_tray->discardPoker(position, card);
}

// Reconciles the server's discard with the one already shown. Without an early choice the card is
// simply played; if both agree nothing moves. If the player chose a 5 but the server reports a 9,
// the 5 goes back from the pile to the hand and the 9 is discarded after it.
float NewWaysGameView::onMyDiscard(const PokerCard& card) {
    // Otherwise a pending offer could bring the buttons back after the discard and hide the room
    // label again.
    m_tray->timers().cancel(kOfferTimer);
    showRoomLabel(true);
    m_tray->hideAllButton();
    // Emptied on every path, so that a choice is matched against one discard only.
    const std::optional<PokerCard> chosen = std::exchange(m_chosenDiscard, std::nullopt);
    if (!chosen)
        return m_tray->discardPoker(0, card);
    if (chosen == card)
        return tableTimes::kShortestStep;
    const float seconds = m_tray->digPostedHeapPoker(0, *chosen);
    m_tray->timers().once(seconds + tableTimes::kDiscardSwapGap,
                          [tray = m_tray, card] { tray->discardPoker(0, card); });
    // Covers both moves, the card going back and the right one going out.
    return seconds + tableTimes::kDiscardSwap;
}

float NewWaysGameView::closeRound(const QB_GameSilentKnockOver_Request& message) {
    stopAllUsersProcess();
    if (m_tray)
        m_tray->clear();
    // Goes through the normal discard, so a last card that the local player has already played is
    // not animated again.
    const float seconds = onDiscard(message.seat, message.card) + tableTimes::kAfterLastDiscard;
    afterRoundEnd(seconds, [this] { m_lights->hideActivityLight(); });
    return seconds;
}

float NewWaysGameView::onKnockOver(const QB_GameSilentKnockOver_Request& message) {
    // The steps are nested: last discard, knock animation, winner's cards, then the report. The
    // message is captured by value because these callbacks outlive the reference.
    afterRoundEnd(closeRound(message), [this, message] {
        const int position = getPositionIdBySeatid(message.seat);
        afterRoundEnd(playKnockAnimation(position), [this, message, position] {
            if (m_tray)
                m_tray->playWinnerCardsAnim(position, message.cards);
            openReportSoon<FinalReportView>(message);
        });
    });
    return tableTimes::kKnock;
}

float NewWaysGameView::playKnockAnimation(int position) {
    if (!m_tray || position < 0)
        return 0;
    playKnock(m_tray->getKnockAnimPoint(position), position == 0 ? 1 : 0.6f);
    return tableTimes::kKnock;
}

float NewWaysGameView::onBoringOver(const QB_GameSilentKnockOver_Request& message) {
    if (m_tray)
        m_tray->clearPokerHeap();
    const float seconds = closeRound(message);
    afterRoundEnd(seconds, [this, message] {
        showBoringOverBanner();
        openReportSoon<BoringReportView>(message);
    });
    // Equals the moment the report opens: the banner appears after the first part, and
    // openReportSoon waits for the second.
    return seconds + tableTimes::kBeforeReport;
}

template <class Report>
void NewWaysGameView::openReportSoon(const QB_GameSilentKnockOver_Request& message) {
    afterRoundEnd(tableTimes::kBeforeReport, [this, message] {
        // Clears the seats, the hand and the tray first, so the report opens over an empty table.
        resetGame();
        if (auto* report = runningScene()->add(create<Report>(message, seatedUsers()),
                                               {.z = zOrder::tablePopup, .name = Report::kName}))
            report->showTheReport();
    });
}
