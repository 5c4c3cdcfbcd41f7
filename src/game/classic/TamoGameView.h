/*
 * Two flows meet in this class over shared state. Server events set the offered melds, the action
 * state and the buttons; presses and taps then build up a selection or a chosen meld, raise a
 * request and hide the buttons until an event offers the next move. The hand helpers serve both
 * flows.
 */
#pragma once

#include "game/table/GameView.h"
#include "game/table/TableTimes.h"

/// The table screen of the classic mode. It shows the server's events, and turns the player's button presses and card
/// taps into one request at a time.
class TamoGameView : public GameView {
public:
    bool init();

    using GameView::onBoringOver;
    using GameView::onDig;
    using GameView::onKnockOver;

    float onStartRound() override;
    float distributeCards(const PokerCards& myCards, int pileCount, const PokerCard& firstPoolCard,
                          const std::vector<std::uint8_t>& seats) override;
    void reconnectionHandle(const Players& players, const PokerCards& myCards, const PokerCards& poolCards,
                            int pileCount, int activeSeat, int actionFlags, const PostCombinations& melds) override;
    // From here to onDiscard, the result is the length of the animation, or 0 when the seat has no
    // position on the screen.
    float onDig(const QB_PlayerDigCard_Request& message) override;
    float onEat(const QB_PlayerEatCard_Request& message) override;
    float onPost(const QB_PlayerPostCard_Request& message) override;
    float onDiscard(const QB_PlayerDiscardCard_Request& message) override;
    float onKnockOver(const QB_GameKnockOver_Request& message) override;
    float onBoringOver(const QB_GameBoringOver_Request& message) override;
    float playKnockAnimation(int position, std::uint16_t knockFlags);
    void showQuickStartBtn() override;
    /// By point, or by colour when the hand is in point order already.
    void sortHandCard() override;
    /// The side is that of the button which the tip is about: 0 the middle, 1 the right, otherwise the left.
    void showCardTips(const std::string& text, int side) override;

private:
    // Showing events
    void showMove(int position, int handCount);
    // With bombs, a score's special flags are played as an animation too; eating leaves them out.
    void showScores(const std::vector<PostScoreAccount>& scores, bool withBombs);
    // Also sets the state back to free, so a choice that was under way ends when the next move is
    // offered.
    void offerNextMove(int actionFlags, const PostCombinations& melds);
    void showFinalScores(const std::vector<GameAccountInfo>& accounts);
    bool scheduleBombs(const std::vector<GameAccountInfo>& accounts, float delay);

    // The hand
    std::vector<engine::Vec2> getMyhandPokersPositions(int count) const override;
    // Settling is a full lowering: it unselects every card and empties the selection too.
    void updateHandCardPosition() override { lowerHand(tableTimes::kHandSettle); }
    void showMySelfLight() override;
    // Appends at the end and does not sort, so the caller decides whether and when the hand is put
    // in order.
    void addToHand(const PokerCards& cards, engine::Vec2 offset);
    void sortHandByPoint();
    void lowerHand(float seconds);
    void cancelHandSelects() { lowerHand(tableTimes::kHandSlide); }
    void upPokers(const PokerCards& cards) { setRaised(cards, true); }
    void downPokers(const PokerCards& cards) { setRaised(cards, false); }
    // Marks and moves the cards only. Keeping the selection list in step is up to the caller.
    void setRaised(const PokerCards& cards, bool raised);
    // Takes out just those cards of the meld that are flagged as coming from the hand.
    void playFromHand(const PostCombination& meld);
    void discardMyHandCard(const PokerCard& poker);

    // Choosing a move
    void initOperaterCallback() override;
    // The handler learns whether the button was bright. A dim button can still be pressed, which
    // lets it answer with a tip.
    void onButton(engine::Event<engine::Widget*> pressed, std::function<void(bool bright)> handler);
    void onEatPressed(bool bright);
    void onDigPressed(bool bright);
    void onUsePressed(bool bright);
    void onDiscardPressed(bool bright);
    void onKnockPressed(bool bright);
    void onYesPressed(bool bright);
    void onNoPressed(bool bright);
    void onHandCardSelected(const PokerCard& card);
    void onHandCardUnselected(const PokerCard& card);
    void onPoolCardTouched(const Card& card);
    void onMeldCardTouched(const Card& card);
    void sendChosenMeld(engine::Event<PostCombination> request);
    // Needs a card in the selection, since it sends the first one.
    void sendDiscard();
    // Hides the buttons, so that no second request is made from them before the answer.
    void awaitServer();
    void showTip(const std::string& key, int side);
    void showSwitchEatTips();
    void wizardMonitorTableButtonClicked(int step);

    // Choosing its meld
    PostCombinations eligibleMelds() const;
    bool isSelected(const PostCombination& meld) const;
    const PostCombination* suggestMeld(const PostCombinations& eligible) const;
    void updateHandSelects();
    void updateHandSelects(const PokerCard& card);
    void unselectHandSelects(const PokerCard& card);
    void chooseMeld(const PostCombination* meld);

    // Choosing a rush knock
    void listenForRushKnock();
    void showRushOffer(std::size_t index);
    void showRushCards(const RushKnockInfo& offer);
    void hideRushCards();

    /// What "yes" sends.
    PostCombination m_chosenMeld;
    // Replaced on each dig of the player's own.
    std::vector<RushKnockInfo> m_rushOffers;
    std::size_t m_rushIndex = 0;
};
