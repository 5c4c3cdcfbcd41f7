#pragma once

#include "game/newways/GamePokerView.h"
#include "game/table/GameView.h"

class TurnLights;

/// The table of the new-ways mode: draw or pick one card, discard one, and knock with a melded hand. Each round gets a
/// tray of its own, which does the card work.
class NewWaysGameView : public GameView {
public:
    using GameView::activatyUser;
    using GameView::onBoringOver;
    using GameView::onKnockOver;

    bool init();
    /// Null between rounds.
    GamePokerView* tray() const { return m_tray; }

    float onStartRound() override;
    float distributeCards(const PokerCards& myCards, int pileCount, const PokerCard& firstPoolCard,
                          const std::vector<std::uint8_t>& seats) override;
    void activatyUser(int seat, int elapsed, float seconds) override;
    float onPlayerStandUP(int seat) override;
    void reconnectionHandle(const Players& players, const PokerCards& myCards, const PokerCards& poolCards,
                            int pileCount, int activeSeat, int actionFlags, const PostCombinations& melds) override;
    float onDiscard(const QB_PlayerDiscardCard_Request& message) override;
    float onDig(const QB_PlayerDigCard_Request& message) override;
    float onDig(const QB_PlayerPickCard_Request& message) override;
    float onKnockOver(const QB_GameSilentKnockOver_Request& message) override;
    float onBoringOver(const QB_GameSilentKnockOver_Request& message) override;
    void resetGame() override;
    void setRoomInfo(std::int64_t blind, int roomId) override;
    void showQuickStartBtn() override;
    void showCardTips(const std::string& text, int side) override;
    /// This mode has no tutorial.
    void checkTableWizardStatus(int) override {}

protected:
    void initOperaterCallback() override;
    /// The tray has its own touch.
    void addCardTouch() override {}

private:
    void initPokerView(int playerCount);
    void removePokerView();
    void seatMovetoTheLeft();
    /// The tray's buttons stand on it, so it gives way while they show.
    void showRoomLabel(bool shown);

    float onDig(int seat, int pileCount, DIG_STATUS from, const PokerCard& card, int actionFlags);
    /// The piles take no more taps, and their lights go out.
    void endMyDraw();
    float onDiscard(int seat, const PokerCard& card);
    float onMyDiscard(const PokerCard& card);
    void onPileChosen(DIG_STATUS pile);
    /// Moves the card at once, without waiting for the server.
    void playChosenDiscard(const PokerCard& card);

    /// Shows the round's last discard, and returns the seconds until the table is still.
    float closeRound(const QB_GameSilentKnockOver_Request& message);
    float playKnockAnimation(int position);
    template <class Report>
    void openReportSoon(const QB_GameSilentKnockOver_Request& message);

    GamePokerView* m_tray = nullptr;
    TurnLights* m_lights = nullptr;
    /// Already on the discard pile, while the server has yet to agree.
    std::optional<PokerCard> m_chosenDiscard;
};
