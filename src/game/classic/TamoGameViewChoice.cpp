/*
 * Turns button presses and card taps into requests, with the action state deciding what a tap does
 * and what "yes" sends. Eat, use and discard can open a choice that "yes" confirms and "no" takes
 * back to the free state. Dig and knock need no choice, and use and discard skip it when the cards
 * selected beforehand already settle the matter. After a request the buttons are hidden until the
 * server's next event.
 */
#include "activity/tutorial/WizardHelper.h"
#include "app/ConfigHelpMgr.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "game/classic/TamoGameView.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableEvents.h"
#include "game/widgets/Card.h"

using namespace engine;
using enum OPERATOR_STATE;

namespace {

constexpr char kCardSound[] = "audio/table_clickcard.ogg";
// These are sides as showCardTips takes them; the middle, 0, needs no name because the tips here
// use only these two.
enum TipSide { kLeft = -1, kRight = 1 };

} // namespace

void TamoGameView::initOperaterCallback() {
    onButton(OperatorManager::kEatChoose, std::bind_front(&TamoGameView::onEatPressed, this));
    onButton(OperatorManager::kDigChoose, std::bind_front(&TamoGameView::onDigPressed, this));
    onButton(OperatorManager::kPostChoose, std::bind_front(&TamoGameView::onUsePressed, this));
    onButton(OperatorManager::kDiscardChoose, std::bind_front(&TamoGameView::onDiscardPressed, this));
    onButton(OperatorManager::kKnockChoose, std::bind_front(&TamoGameView::onKnockPressed, this));
    onButton(OperatorManager::kYesChoose, std::bind_front(&TamoGameView::onYesPressed, this));
    onButton(OperatorManager::kNoChoose, std::bind_front(&TamoGameView::onNoPressed, this));
    listenForRushKnock();

    Subscriptions& cards = subscriptions();
    cards.listenAlone(TableZoneManager::kPoolCardTouched, [this](Card* card) { onPoolCardTouched(*card); });
    cards.listenAlone(TableZoneManager::kMeldCardTouched, [this](Card* card) { onMeldCardTouched(*card); });
    cards.listenAlone(TableEvent::kHandCardSelected, [this](Card* card) { onHandCardSelected(card->getPoker()); });
    cards.listenAlone(TableEvent::kHandCardUnselected, [this](Card* card) { onHandCardUnselected(card->getPoker()); });
}

void TamoGameView::onButton(Event<Widget*> pressed, std::function<void(bool bright)> handler) {
    subscriptions().listenAlone(pressed, [handler = std::move(handler)](Widget* button) {
        playEffect("audio/table_clickbtn.ogg");
        // Brightness is read at the moment of the press, as it changes with each set of buttons
        // shown.
        handler(button->isBright());
    });
}

void TamoGameView::onEatPressed(bool bright) {
    if (!bright)
        return showTip("table_card_tips.table_cardtips_no_eat", kLeft);
    m_state = Eating;
    updateHandSelects();
    showSwitchEatTips();
    // The pool first gets all the offered melds, then the cards of the one chosen among them.
    m_zones->selectionPoolCards(m_offeredMelds);
    m_zones->selectPoolCards(m_chosenMeld.pokers);
    m_actionBar->showButtons(BarFlag::kYesBright);
    wizardMonitorTableButtonClicked(wizardStep::kEat);
}

void TamoGameView::onDigPressed(bool bright) {
    if (!bright)
        return;
    m_state = Free;
    events().raise(TableEvent::kDig);
    awaitServer();
    wizardMonitorTableButtonClicked(wizardStep::kDig);
}

void TamoGameView::onUsePressed(bool bright) {
    if (!bright)
        return showTip(m_zones->isAte(0) ? "table_card_tips.table_cardtips_do_after_eat"
                                         : "table_card_tips.table_cardtips_no_post",
                       kLeft);
    m_state = Posting;
    const PostCombinations eligible = eligibleMelds();
    // If the selected cards already match an offered meld, the first match is sent without asking
    // for "yes". Otherwise the state stays at posting, and further taps go into choosing a meld.
    const auto exact = std::ranges::find_if(eligible, [this](const PostCombination& meld) { return isSelected(meld); });
    if (exact != eligible.end()) {
        // Has to be set before sending, because the request carries whatever this field holds.
        m_chosenMeld = *exact;
        sendChosenMeld(TableEvent::kPost);
    } else {
        updateHandSelects();
        m_actionBar->showButtons(BarFlag::kYesBright);
    }
    wizardMonitorTableButtonClicked(wizardStep::kUse);
}

void TamoGameView::onDiscardPressed(bool bright) {
    if (!bright)
        return;
    // The number of selected cards decides: two or more give a tip and change nothing, a single
    // one is sent at once, and none opens a choice that waits for a tap and then "yes".
    if (m_selection.size() > 1)
        return showTip("table_card_tips.table_cardtips_select_one_card", kRight);
    if (m_selection.empty()) {
        m_state = Discarding;
        m_actionBar->showButtons(BarFlag::kYesBright);
    } else {
        sendDiscard();
    }
    wizardMonitorTableButtonClicked(wizardStep::kDiscard);
}

void TamoGameView::onKnockPressed(bool bright) {
    if (!bright)
        return;
    m_state = Knocking;
    if (!m_hand.empty())
        events().raise(TableEvent::kKnock, m_hand.front()->getPoker());
    awaitServer();
    wizardMonitorTableButtonClicked(wizardStep::kKnock);
}

void TamoGameView::onYesPressed(bool bright) {
    switch (m_state) {
    case Eating:
        // A dim "yes" means that the choice cannot be sent yet, so the player gets a tip and the
        // state stays for another try.
        if (!bright)
            return showTip("table_card_tips.table_cardtips_canot_eat", kRight);
        m_zones->removeSwitchEatTips();
        return sendChosenMeld(TableEvent::kEat);
    case Kelvo:
    case Posting:
        if (!bright)
            return showTip("table_card_tips.table_cardtips_canot_post", kRight);
        // Both states share the check and the chosen meld, and differ only in the event that is
        // raised.
        return sendChosenMeld(m_state == Kelvo ? TableEvent::kKelvo : TableEvent::kPost);
    case Discarding:
        // When discarding, "yes" is bright before a card has been picked, so the selection is
        // checked here instead of the brightness.
        if (m_selection.empty())
            return showTip("table_card_tips.table_cardtips_select_one_card", kRight);
        return sendDiscard();
    default:
        return;
    }
}

void TamoGameView::onNoPressed(bool bright) {
    if (!bright)
        return;
    cancelHandSelects();
    m_zones->cancelCardSelection();
    m_zones->removeSwitchEatTips();
    m_actionBar->showButtons(BarFlag::kRestore);
    // This relies on the order of the enum: the states from eating to discarding must be just
    // those that "no" can leave. The exchange frees the state and yields the old one, so giving up
    // an eat returns to the take track and the others to the play track.
    if (m_state >= Eating && m_state <= Discarding)
        checkTableWizardStatus(std::exchange(m_state, Free) == Eating ? kTakeTrack : kPlayTrack);
}

void TamoGameView::onHandCardSelected(const PokerCard& card) {
    playEffect(kCardSound);
    switch (m_state) {
    case Discarding:
        // Only one card can be up for discarding. The exchange empties the selection and lowers
        // what was in it, and the fall-through raises the new card: after tapping a 5 and then a
        // 9, the 5 is down and the 9 alone is selected. In the free state the earlier cards stay
        // up.
        downPokers(std::exchange(m_selection, {}));
        [[fallthrough]];
    case Free:
        upPokers({card});
        return addCardToSelected(card);
    case Eating:
    case Kelvo:
    case Posting:
        // While a meld is being chosen, a tap does not simply raise the card; it is weighed
        // against the melds on offer.
        return updateHandSelects(card);
    default:
        return;
    }
}

void TamoGameView::onHandCardUnselected(const PokerCard& card) {
    playEffect(kCardSound);
    switch (m_state) {
    case Free:
    case Discarding:
        downPokers({card});
        return removeCardFromSelected(card);
    case Eating:
    case Kelvo:
    case Posting:
        return unselectHandSelects(card);
    default:
        return;
    }
}

void TamoGameView::onPoolCardTouched(const Card& card) {
    if (m_state != Eating)
        return;
    playEffect(kCardSound);
    // A tap toggles. A selected card is taken out of the choice and unmarked in the pool, and
    // another one goes into the choice just as a card from the hand would.
    if (card.isSelected()) {
        unselectHandSelects(card.getPoker());
        m_zones->unselectPoolCards({card.getPoker()});
    } else {
        updateHandSelects(card.getPoker());
    }
}

void TamoGameView::onMeldCardTouched(const Card& card) {
    if (m_state != Kelvo)
        return;
    playEffect(kCardSound);
    // Tapping a card that is already selected makes the sound and changes nothing, so there is no
    // toggling here.
    if (!card.isSelected())
        updateHandSelects(card.getPoker());
}

void TamoGameView::sendChosenMeld(Event<PostCombination> request) {
    events().raise(request, m_chosenMeld);
    awaitServer();
}

void TamoGameView::sendDiscard() {
    // Both callers have made sure that the selection is not empty, which front() requires.
    events().raise(TableEvent::kDiscard, m_selection.front());
    awaitServer();
}

void TamoGameView::awaitServer() {
    m_actionBar->showButtons(BarFlag::kHideAll);
    m_actionBar->showWaiting();
}

void TamoGameView::showTip(const std::string& key, int side) {
    showCardTips(tr(key), side);
}

/// Shown once in a player's life.
void TamoGameView::showSwitchEatTips() {
    ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    // Tested from left to right: the tip is still due, there are at least two melds to switch
    // between, and the zones did show it. Only then is it turned off, so a turn with a single meld
    // does not use it up.
    if (config.getIsSwitchEatTipsOn() && m_offeredMelds.size() >= 2 && m_zones->showSwitchEatTips(m_offeredMelds))
        config.setIsSwitchEatTipsOn(false);
}

void TamoGameView::wizardMonitorTableButtonClicked(int step) {
    const WizardHelper& wizard = WizardHelper::getInstance();
    // Pressing the button that the running tutorial waits for completes its step, and pressing
    // another cuts it short. With no tutorial running, a press has no effect here.
    if (!wizard.isTableWizardAllFinished() && wizard.isTableWizardRunning())
        endTableWizard(wizard.getCurrentTableStep() == step ? WizardHelper::kStepDone : WizardHelper::kStepCutShort);
}
