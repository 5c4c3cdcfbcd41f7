#pragma once

#include "cards/GameMode.h"
#include "engine/scene/Layer.h"
#include "game/table/SeatView.h"
#include "game/table/TableTimes.h"
#include "game/table/TableZoneManager.h"
#include "net/protocol/TableEvents.h"

class FinalReportView;
class FreeChipMenu;
class OperatorManager;
class RoomMenuView;

/// The choice that the local player is in the middle of.
enum class OPERATOR_STATE { Free, Dealing, Eating, Kelvo, Posting, Discarding, Knocking, RushKnock };

/// What the two table screens share: the seats, the fixed buttons and the hand's touch. The table service drives it; an
/// operation that shows an event returns the seconds until the next may be shown. Seats are the server's, unchecked:
/// one without a screen position is ignored.
class GameView : public engine::Layer {
public:
    using Players = std::vector<QB_FlushRoom_Request::Player>;

    // What each mode fills in

    virtual float onStartRound();
    virtual float distributeCards(const PokerCards& myCards, int pileCount, const PokerCard& firstPoolCard,
                                  const std::vector<std::uint8_t>& seats) = 0;
    virtual void activatyUser(int seat, int elapsed, float seconds);
    virtual float onPlayerStandUP(int seat);
    virtual void reconnectionHandle(const Players& players, const PokerCards& myCards, const PokerCards& poolCards,
                                    int pileCount, int activeSeat, int actionFlags, const PostCombinations& melds) = 0;
    virtual float onDiscard(const QB_PlayerDiscardCard_Request& message) = 0;
    virtual float onDig(const QB_PlayerDigCard_Request& message) = 0;
    virtual float onDig(const QB_PlayerPickCard_Request&) { return tableTimes::kShortestStep; }
    virtual float onPost(const QB_PlayerPostCard_Request&) { return 0; }
    virtual float onEat(const QB_PlayerEatCard_Request&) { return 0; }
    virtual float onKnockOver(const QB_GameKnockOver_Request&) { return tableTimes::kShortestStep; }
    virtual float onKnockOver(const QB_GameSilentKnockOver_Request&) { return tableTimes::kShortestStep; }
    virtual float onBoringOver(const QB_GameBoringOver_Request&) { return tableTimes::kShortestStep; }
    virtual float onBoringOver(const QB_GameSilentKnockOver_Request&) { return 0; }
    virtual void resetGame();
    virtual void setRoomInfo(std::int64_t blind, int roomId);
    virtual void showQuickStartBtn() = 0;
    virtual void sortHandCard() {}
    virtual void showCardTips(const std::string& text, int side) = 0;
    virtual void checkTableWizardStatus(int track);

    // The table

    /// Empties the table for a room snapshot and brings the buttons in.
    float playEnterAnimation();
    void clear();
    void onStartGame();
    /// The local player's turn.
    void activatyUser(int actionFlags, const PostCombinations& melds, int seat, int elapsed, float seconds);
    void hideFinalReportView();
    /// After a round that ended unseen, the report's choice to play again or to leave, without the round's results.
    void offerNextRound();
    void hideQuickStartBtn();
    void activePrepare(int seconds);
    void onMyselfReady();
    void onFreechipUpdate(bool ready);
    void hideBackBtnAndShopBtn();
    void showLoadingAnimation();
    void stopLoadingAnimation();
    TableZoneManager& zones() const { return *m_zones; }

    // The seats

    /// -1 while the local player has no seat, and for a seat that the table does not have.
    int getPositionIdBySeatid(int seat) const;
    /// In the order of the screen positions.
    const std::vector<std::unique_ptr<SeatView>>& getSeats() const { return m_seats; }
    engine::Vec2 getSeatPosBySeatId(int position) const { return m_seats.at(position)->getPosition(); }
    int getCurrentPlayerNum() const;
    float makePlayer(const UserInfo& player);
    void updatePlayerInfo(const UserInfo& player);
    void setPlayerStatus(int seat, SeatStatus status);
    void setPlayerReady(int seat, bool ready);
    void setPlayerQuick(int seat, bool quick);
    void resetPlayerQuick();
    void resetProgress(int seat);
    void stopAllUsersProcess();
    void showPlayerTookover(int seat);
    void cancelPlayerTookover(int seat);

    // Between the players

    void showChat(int seat, const std::string& text);
    void playCommonFaceAnimation(int seat, int faceId);
    void playAdvancedFaceAnimation(int seat, int faceId);
    void playPropAnimation(int fromSeat, int toSeat, const std::string& propName);
    void playAddFriendAnimation(int fromSeat, int toSeat);
    void onPlayerPresentGift(int fromSeat, const std::vector<int>& toSeats, const GiftData& gift);
    void updateUserGift(int seat, const GiftData& gift);
    void on_playerLevelUp(int seat);

    // The hand. The new-ways mode leaves it empty and keeps its cards in the tray.

    /// Left to right.
    const std::vector<Card*>& handCards() const { return m_hand; }
    Card* getCardWithPoker(const PokerCard& poker) const;
    void enableMyselfSelectPoker();
    void disableMyselfSelectPoker();
    void enableAllPokerSelection();
    void enablePokerSelection(const PokerCards& cards);
    void addCardToSelected(const PokerCard& poker);
    void removeCardFromSelected(const PokerCard& poker);

    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    static constexpr std::string_view kQuickStartName = "QuickStartBtn";
    static constexpr int kHandZ = 20;
    /// The tutorial's tracks, by the buttons that they explain.
    enum TutorialTrack { kTakeTrack = 1, kPlayTrack, kKnockTrack };

    void onEnter() override;
    void onExit() override;

    /// Loads the mode's layout as the root, at the screen's size.
    void addRoot(const std::string& layoutFile, int z = 0);
    /// Builds the seats and the fixed buttons, once the root and the zones are there.
    void initUI();
    void addQuickStartBtn(engine::Placement placement);
    virtual void initOperaterCallback() = 0;
    virtual void showMySelfLight() {}
    virtual void addCardTouch();
    virtual std::vector<engine::Vec2> getMyhandPokersPositions(int /*count*/) const { return {}; }
    virtual void updateHandCardPosition() {}

    /// Null for a seat without a position.
    SeatView* seatView(int seat) const;
    /// In the order of the screen positions.
    std::vector<UserInfo> seatedUsers() const;
    /// The part of `resetGame` that both modes share.
    void resetSeatsAndHand();
    void resetZones();
    /// Takes the card out of the hand and the selection, and leaves its widget to the caller.
    void takeFromHand(Card* card);

    /// Ends the tutorial's running step, if any, with that result, and shows no further ones.
    void endTableWizard(int result);

    /// Runs a later step of a round's end, unless a snapshot or a new round comes first.
    void afterRoundEnd(float seconds, std::function<void()> step);
    /// Plays a movement of the round-end figure over the table. It is dropped with the steps above.
    void playEndFigure(const std::string& movement, engine::Vec2 at, float scale, std::function<void()> then = {});
    /// The figure's "knock", with its sound.
    void playKnock(engine::Vec2 at, float scale);
    /// The banner and sound of a round that ends without a knock. It stays for 2.5 s.
    void showBoringOverBanner();
    /// Null, the report of a round without results, is skipped.
    void showReport(FinalReportView* report, int z);

    engine::Node* m_root = nullptr;
    std::vector<std::unique_ptr<SeatView>> m_seats;
    TableZoneManager* m_zones = nullptr;
    /// Null in the new-ways mode.
    OperatorManager* m_actionBar = nullptr;
    engine::Widget* m_chatButton = nullptr;
    engine::Widget* m_sortButton = nullptr;

    int m_activePosition = 0;
    OPERATOR_STATE m_state = OPERATOR_STATE::Free;
    std::vector<Card*> m_hand;
    /// The chosen hand cards and, while eating, pool cards.
    PokerCards m_selection;
    PostCombinations m_offeredMelds;

private:
    void addSeats();
    void wireButtons();
    void addFreeChipButton();
    void cancelRoundEnd();
    void clearHand();
    SeatView* boxOf(const UserInfo& player) const;
    void alarmLastPlayer();
    void sendGift(const SeatView& sender, const SeatView& receiver, const GiftData& gift);
    void runTableWizard(int track);

    bool onHandTouchBegan(const engine::Touch& touch);
    void onHandTouchMoved(const engine::Touch& touch);
    void onHandTouchEnded();
    void onHandTouchCancelled();
    void dropTouchedCard();

    engine::RefPtr<RoomMenuView> m_menu;
    /// Shared with the rest of the game; null when it could not be made.
    engine::RefPtr<FreeChipMenu> m_freeChipMenu;
    engine::Widget* m_menuButton = nullptr;
    engine::Widget* m_shopButton = nullptr;
    engine::Widget* m_emotionButton = nullptr;
    engine::Widget* m_freeChipButton = nullptr;
    engine::WeakPtr<engine::Node> m_prepareBar;
    int m_prepareCount = 0;
    Card* m_touchedCard = nullptr;
    bool m_dragging = false;
};
