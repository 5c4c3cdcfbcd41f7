#pragma once

#include "cards/GameMode.h"
#include "cards/PostCombination.h"
#include "engine/scene/Layer.h"
#include "game/newways/TraySlots.h"
#include "game/widgets/Card.h"

#include <map>

class PileCounter;

/// The cards of the new-ways table: both piles, the four hands and the three buttons. It turns touches into choices and
/// plays the moves that it is told of; each of those returns its seconds. Position 0 is the local player's.
class GamePokerView : public engine::Layer {
public:
    enum class BadDiscard { NothingSelected, JustTaken };
    /// By position.
    using CardCounts = std::map<int, int>;

    static constexpr engine::Event<DIG_STATUS> kDigChoose{"EVENT_CUSTORM_DIG_CHOOSE"};
    /// Null when the hand has no card to spare.
    static constexpr engine::Event<Card*> kDiscardChoose{"EVENT_CUSTORM_DISCARD_CHOOSE"};
    static constexpr engine::Event<BadDiscard> kDiscardBadChoose{"EVENT_CUSTORM_DISCARD_BAD_CHOOSE"};
    /// The cards that may be discarded with a knock.
    static constexpr engine::Event<PokerCards> kKnockChoose{"EVENT_CUSTORM_KNOCK_CHOOSE"};
    static constexpr engine::Event<PokerCard> kKnockPostChoose{"EVENT_CUSTORM_KNOCK_POST_CHOOSE"};

    static int handSizeFor(int playerCount) { return playerCount == 2 ? 10 : 7; }
    /// The melded cards first, then the rest from the highest down.
    static PokerCards sortCombination(PokerCards cards);
    /// Moves the melded cards to the front, and returns how many they are.
    static int getSortedCombination(PokerCards& cards);

    bool init(int playerCount);
    int handSize() const { return handSizeFor(m_playerCount); }

    // Moves

    /// A hand that does not fit the number of players is refused, with 0.
    float distributeCards(const PokerCards& myCards, int drawCount, const PokerCard& firstPileCard,
                          const std::vector<int>& positions);
    void reconnectionShowCards(const PokerCards& myCards, const PokerCards& pileCards, CardCounts counts);
    float digPokerHeapPoker(int position, const PokerCard& poker);
    float digPostedHeapPoker(int position, const PokerCard& poker);
    float discardPoker(int position, const PokerCard& poker);
    float playWinnerCardsAnim(int position, const PokerCards& cards);
    void clearPoker(int position);
    /// Ends any choice, and puts the local hand back in its slots.
    void clear();

    // The piles

    int getCardCount() const;
    void updatePokerHeapNum(int count);
    void clearPokerHeap();
    /// The top of the discard pile, or null.
    Card* topDiscard() const { return m_pileCards.empty() ? nullptr : m_pileCards.back(); }
    bool isHeapTouchEnable() const { return m_pileTouchEnabled; }
    void setHeapTouchEnable(bool enabled) { m_pileTouchEnabled = enabled; }
    void showHeapLight();
    void hideHeapLight();

    // The hands

    /// Left to right.
    PokerCards getMyHandPokers() const { return pokersOf(m_myCards); }
    Card* getCardByPoker(const PokerCard& poker) const;
    std::size_t cardCountAt(int position) const {
        return position == 0 ? m_myCards.size() : m_backs.at(position).size();
    }
    float getHandCardsStartX() const { return m_slots.normal(0).front().at.x - 25; }
    engine::Vec2 getKnockAnimPoint(int position) const;
    void showOperatorLight();

    // The player's choice

    void showButton(BUTTON_TYPE type);
    void showButton(int actionFlags);
    void hideAllButton();
    bool isEnableKnock() const { return !knockDiscards().empty(); }

private:
    using Slot = TraySlots::Slot;

    static constexpr float kPileCardScale = 0.782f;
    static constexpr int kHandZ = 20;

    static bool isPosition(int position) { return position >= 0 && position < TraySlots::kPositions; }
    static PokerCards meldedPart(const PostCombinations& melds);

    Node* addPile(const std::string& name, float shareOfWidth);
    void addButtons();
    float myScale() const;
    float backScale() const { return m_playerCount == 2 ? 0.92f : 1; }
    bool hasRoom(int position) const {
        return isPosition(position) && cardCountAt(position) <= m_slots.normal(position).size();
    }

    void initHandCards(const CardCounts& counts, const PokerCards& myCards);
    Node* addBack(Slot slot);
    Card* addPileCard(const PokerCard& poker, Slot from);
    void updateCardAttr(int position);
    void resortMyHandCards(const PokerCards& order);
    engine::Vec2 getCardNormalPos(const Card* card) const;
    float insertDigPoker(Card* card);
    /// Returns the slot that the back has got.
    Slot insertBack(int position, Node* back);
    void turnUpFirstPileCard(const PokerCard& poker);
    void dealMyCards();
    void dealBacks(int position);
    Card* takeFromMyHand(const PokerCard& poker);
    Card* discardFromBacks(int position, const PokerCard& poker);
    void fadeOutPiles(float seconds);
    float playMyFlopAnim();
    float playOtherFlopAnim(int position, const PokerCards& cards);
    engine::Vec2 revealStart(int position, bool isLargeHand, float rowWidth, float faceWidth) const;

    void addCardTouch();
    /// Takes no touches for that long.
    void pauseCardTouch(float seconds);
    void removeCardTouch();
    bool onCardTouchBegan(const engine::Touch& touch);
    void onCardTouchEnded(const engine::Touch& touch);
    void onPileTouchEnded(const engine::Touch& touch);
    bool isOnAPile(engine::Vec2 point) const;
    void selectPoker(Card* card);
    void unSelectAllPokers();
    void discardButtonCallback();
    void knockButtonCallback();
    void knockPostButtonCallback(const Card& card);
    PokerCards knockDiscards() const;
    float knockResortMyHandCards(const PokerCards& discards);
    void showKnockDiscardTips();
    /// Forgets the selected and the touched card, and leaves knock mode. No card moves.
    void endChoice();

    Node* m_root = nullptr;
    Node* m_drawPile = nullptr;
    Node* m_discardPile = nullptr;
    PileCounter* m_counter = nullptr;
    TraySlots m_slots;
    int m_playerCount = 4;

    std::vector<Card*> m_myCards;
    /// The other players' hands; position 0 stays empty.
    std::array<std::vector<Node*>, TraySlots::kPositions> m_backs;
    /// Newest last.
    std::vector<Card*> m_pileCards;

    Card* m_selectedCard = nullptr;
    Card* m_touchedCard = nullptr;
    /// Just taken from the discard pile, so it may not go back in this turn.
    std::optional<PokerCard> m_takenCard;
    bool m_pileTouchEnabled = false;
    bool m_knockMode = false;
};
