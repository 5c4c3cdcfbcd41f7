/*
 * Turns touches and button clicks into choices and raises them as events; no card changes hands
 * here, as that is left to the moves. A touch on a card travels from onCardTouchBegan through
 * m_touchedCard to onCardTouchEnded, which raises a select or unselect event, or in knock mode
 * names the card to knock with. A touch on a pile leaves m_touchedCard null and ends in
 * onPileTouchEnded. endChoice resets the state these methods share, so it has to run before knock
 * mode is set up.
 */
#include "app/Tr.h"
#include "cards/SlientCardCombination.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/newways/GamePokerView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr char kDiscardButton[] = "DISCARD_BUTTON";
constexpr char kKnockButton[] = "KNOCK_BUTTON";
constexpr char kPassButton[] = "PASS_BUTTON";
constexpr char kKnockTips[] = "tips_background";
// The timer that ends a pause. Its name lets removeCardTouch cancel it.
constexpr char kTouchTimer[] = "resume_touch";

// The touch area is centred on the pile and smaller than its 80 by 108 frame: a point 35 to the
// side of the centre is still on the frame but misses the area, which ends at 32.5.
bool isOnPile(const Node& pile, Vec2 point) {
    constexpr Size kTouchSize{65, 89};
    return Rect(pile.position() - kTouchSize.center(), kTouchSize).contains(point);
}

} // namespace

void GamePokerView::addButtons() {
    const auto addButton = [this](const char* name, Button* button, const char* label, int side,
                                  std::function<void()> onClick) {
        button->add(create<Sprite>(label), {.at = button->size().center()});
        button->setOnClick(std::move(onClick));
        // A raised card reaches up to the button, and a tap on the card must not discard it.
        button->setTouchAreaScale(1, 0.75f);
        // side is -1, 0 or 1. Knock and pass keep their inner edges 20 from the centre line, which
        // leaves 40 between them, while discard sits on the line.
        const Vec2 at = size().center() + Vec2(side * (button->width() / 2 + 20), -128);
        m_root->add(button, {.at = at, .z = 1, .name = name, .hidden = true});
    };
    const auto gold = [] { return create<Button>("table_btn2.png", "table_btn2_s.png", "table_btn3.png"); };
    addButton(kDiscardButton, gold(), "table_discard_label.png", 0, [this] { discardButtonCallback(); });
    addButton(kKnockButton, create<Button>("table_btn1.png", "table_btn1_s.png", "table_btn1_s.png"),
              "table_knock_label.png", -1, [this] { knockButtonCallback(); });
    // Passing raises no event; it just swaps the knock and pass buttons for the discard button.
    addButton(kPassButton, gold(), "table_pass_label.png", 1, [this] { showButton(BUTTON_TYPE::Discard); });
}

void GamePokerView::showButton(BUTTON_TYPE type) {
    m_root->child(kDiscardButton)->setVisible(type == BUTTON_TYPE::Discard);
    m_root->child(kKnockButton)->setVisible(type == BUTTON_TYPE::Knock);
    m_root->child(kPassButton)->setVisible(type == BUTTON_TYPE::Knock);
    // Draw matches none of the buttons above, so they are all hidden and the piles take taps
    // instead. The other types leave the pile flag as it was.
    if (type == BUTTON_TYPE::Draw)
        m_pileTouchEnabled = true;
}

// A pending draw comes before anything else. Whether a knock is offered depends on the hand
// itself, not on the flags.
void GamePokerView::showButton(int actionFlags) {
    if (actionFlags & (ActionFlag::kDig | ActionFlag::kEat))
        showButton(BUTTON_TYPE::Draw);
    else if (isEnableKnock())
        showButton(BUTTON_TYPE::Knock);
    else
        showButton(actionFlags & ActionFlag::kDiscard ? BUTTON_TYPE::Discard : BUTTON_TYPE::Draw);
}

void GamePokerView::hideAllButton() {
    for (const char* name : {kDiscardButton, kKnockButton, kPassButton})
        m_root->child(name)->setVisible(false);
}

// Also serves as the way back from removeCardTouch, when the timer of pauseCardTouch calls it.
void GamePokerView::addCardTouch() {
    m_root->setTouchListener({.began = [this](const Touch& touch) { return onCardTouchBegan(touch); },
                              .ended = [this](const Touch& touch) { onCardTouchEnded(touch); },
                              .cancelled = [this](const Touch&) { m_touchedCard = nullptr; }});
}

void GamePokerView::removeCardTouch() {
    // Without this, a pause still running would switch the touches on again after they were meant
    // to stay off.
    timers().cancel(kTouchTimer);
    m_root->setTouchEnabled(false);
}

void GamePokerView::pauseCardTouch(float seconds) {
    removeCardTouch();
    timers().once(kTouchTimer, seconds, [this] { addCardTouch(); });
}

bool GamePokerView::isOnAPile(Vec2 point) const {
    return isOnPile(*m_drawPile, point) || isOnPile(*m_discardPile, point);
}

// Piles are tested before cards and are accepted even while pile touches are disabled;
// onPileTouchEnded checks that flag. A card has to be enabled to be accepted.
bool GamePokerView::onCardTouchBegan(const Touch& touch) {
    m_touchedCard = nullptr;
    if (isOnAPile(touch.location))
        return true;
    // The card on top decides, or a tap on a grey card would choose one that lies under it.
    const auto hit = std::find_if(m_myCards.rbegin(), m_myCards.rend(),
                                  [&](const Card* card) { return card->containsWorld(touch.location); });
    if (hit != m_myCards.rend() && (*hit)->isEnabled())
        m_touchedCard = *hit;
    return m_touchedCard;
}

void GamePokerView::onCardTouchEnded(const Touch& touch) {
    // Null means that the touch began on a pile, or that endChoice ran in the meantime. In the
    // second case onPileTouchEnded drops the touch unless it started on a pile.
    Card* card = std::exchange(m_touchedCard, nullptr);
    if (!card)
        return onPileTouchEnded(touch);
    if (!card->isEnabled())
        return;
    // In normal play the finger may be lifted anywhere. In knock mode it must still be on the
    // card, because that tap makes the final choice.
    if (!m_knockMode)
        events().raise(card->isSelected() ? TableEvent::kHandCardUnselected : TableEvent::kHandCardSelected, card);
    else if (card->containsWorld(touch.location))
        knockPostButtonCallback(*card);
}

void GamePokerView::onPileTouchEnded(const Touch& touch) {
    if (!m_pileTouchEnabled || !isOnAPile(touch.start) || !isOnAPile(touch.location))
        return;
    // Taking the discard needs both ends of the touch on the discard pile; a slide from one pile
    // to the other counts as a draw from the heap.
    const bool picks = isOnPile(*m_discardPile, touch.start) && isOnPile(*m_discardPile, touch.location);
    events().raise(kDigChoose, picks ? DIG_STATUS::Pick : DIG_STATUS::Dig);
}

void GamePokerView::selectPoker(Card* card) {
    m_selectedCard = card;
    card->setSelected(true);
    slideCard(*card, getCardNormalPos(card) + Vec2(0, 40), tableTimes::kTraySelect);
    card->run(act::scaleTo(tableTimes::kTraySelect, myScale()));
}

void GamePokerView::unSelectAllPokers() {
    if (Card* card = std::exchange(m_selectedCard, nullptr)) {
        card->setSelected(false);
        slideCard(*card, getCardNormalPos(card), tableTimes::kTraySelect);
        card->run(act::scaleTo(tableTimes::kTraySelect, myScale()));
    }
}

// With nothing taken from the discard pile m_takenCard is empty and equals no card. The hand must
// be one over its normal size to spare a card: with four players, 8 cards pass the selected card
// on, while 7 send null.
void GamePokerView::discardButtonCallback() {
    if (!m_selectedCard)
        return events().raise(kDiscardBadChoose, BadDiscard::NothingSelected);
    if (m_selectedCard->getPoker() == m_takenCard)
        return events().raise(kDiscardBadChoose, BadDiscard::JustTaken);
    // Read before unSelectAllPokers, which clears m_selectedCard.
    Card* card = std::ssize(m_myCards) > handSize() ? m_selectedCard : nullptr;
    unSelectAllPokers();
    events().raise(kDiscardChoose, card);
}

PokerCards GamePokerView::knockDiscards() const {
    PokerCards discards;
    SlientCardCombination::get_all_combination_discard(getMyHandPokers(), discards);
    return discards;
}

void GamePokerView::knockButtonCallback() {
    const PokerCards discards = knockDiscards();
    if (discards.empty())
        return;
    // Order matters: endChoice enables all cards, removes the tips and leaves knock mode, so it
    // has to come before the three steps that set these up.
    endChoice();
    hideAllButton();
    showKnockDiscardTips();
    pauseCardTouch(knockResortMyHandCards(discards) + tableTimes::kAfterKnockResort);
    m_knockMode = true;
    events().raise(kKnockChoose, discards);
}

// Cards outside the discards turn grey and stay low, taking 45 of width; the others rise by 57 and
// take 70. For grey, enabled, grey the offsets are 0, 45 and 115. The hand must not be empty, and
// its cards must be enabled beforehand.
float GamePokerView::knockResortMyHandCards(const PokerCards& discards) {
    Vec2 at = getCardNormalPos(m_myCards.front());
    for (Card* card : m_myCards) {
        if (!holds(discards, card->getPoker()))
            card->disable();
        slideCard(*card, at + Vec2(0, card->isEnabled() ? 57 : 0), tableTimes::kKnockResort);
        card->run(act::scaleTo(tableTimes::kKnockResort, myScale()));
        at.x += card->isEnabled() ? 70 : 45;
    }
    return tableTimes::kKnockResort;
}

void GamePokerView::showKnockDiscardTips() {
    auto* strip = m_root->add(create<Sprite>("table_knock_tips_bg.png"),
                              {.at = {width() / 2, 35}, .z = 1000, .name = kKnockTips});
    strip->add(create<Label>(tr("room.knock_discard_tips"), localFont(), 20, Color(226, 182, 78)),
               {.at = strip->size().center(), .name = "tips_label"});
}

void GamePokerView::knockPostButtonCallback(const Card& card) {
    if (card.getPoker() == m_takenCard)
        return events().raise(kDiscardBadChoose, BadDiscard::JustTaken);
    // Ends knock mode and stops the touches with no timer to restore them; they return when a
    // later pauseCardTouch, such as that of the next deal, runs out.
    endChoice();
    removeCardTouch();
    events().raise(kKnockPostChoose, card.getPoker());
}

// Must run before cards leave m_myCards, or they would stay selected or grey. Positions are left
// alone, so callers that want the cards back in their slots follow with updateCardAttr.
void GamePokerView::endChoice() {
    m_selectedCard = m_touchedCard = nullptr;
    m_knockMode = false;
    m_root->removeChild(kKnockTips);
    for (Card* card : m_myCards) {
        card->setSelected(false);
        card->enable();
    }
}
