/*
 * Drives the classic table's view directly, without a server, to show crowded, waiting and
 * finishing tables. openTable builds the scene and seats the players. openCrowdedTable then feeds
 * the view a whole game state through the call meant for reconnecting, and most effects are played
 * on top of that. The order is fixed: players first, then the state, then whose turn it is.
 */
#include "app/ConfigHelpMgr.h"
#include "data/CurrentUser.h"
#include "game/classic/TamoGameView.h"
#include "game/table/GameBackGroundLayer.h"
#include "support/WireNotation.h"
#include "tour/Stops.h"

using namespace engine;

// Moments that a seeded round would take long to reach, shown on the view by itself.

namespace {

// At most four players, as there are four names. Seat 0 gets the current user's id and is
// therefore the player's own seat.
TamoGameView* openTable(Harness& game, int players = 4) {
    constexpr const char* kNames[] = {"Guest", "Maximiliana", "Kenji", "Noor"};
    game.showEmptyScene();
    game.add(create<GameBackGroundLayer>(GAME_MODE::Classic));
    auto* view = game.add(create<TamoGameView>());
    view->playEnterAnimation();
    view->setRoomInfo(2500, 1042);
    // The multiplication binds before the shift, so each seat has four times the chips of the one
    // before: 48,000, 192,000, 768,000 and 3,072,000.
    for (int seat = 0; seat < players; ++seat)
        view->makePlayer({currentUserId() + seat, seat, 48000 << 2 * seat, kNames[seat], seat + 1});
    game.run(0.6f);
    return view;
}

PostCombinations runsAndSets(std::initializer_list<const char*> rows) {
    PostCombinations melds;
    for (const char* row : rows)
        melds.push_back({.pokers = cardsOf(row)});
    return melds;
}

/// Every area holds more than one pack could fill it with at once.
TamoGameView* openCrowdedTable(Harness& game) {
    TamoGameView* view = openTable(game);
    const PostCombinations melds = runsAndSets(
        {"Ts Th Tc Td", "2h 3h 4h", "8d 9d Td Jd Qd", "Ks Kh Kc", "4c 5c 6c 7c 8c 9c Tc", "Qs Ks As", "As Ah Ad"});
    GameView::Players players;
    // Seat 0's count of 14 has to agree with the 14 cards of the hand passed below.
    for (std::int8_t seat = 0; seat < 4; ++seat)
        players.push_back(
            {.seat = seat, .handCount = std::array<std::int8_t, 4>{14, 2, 15, 9}[seat], .melds = melds, .score = 185});
    view->reconnectionHandle(players, cardsOf("2s 3d 4s 5h 6d 7s 8h 9s Tc Jh Jc Qh Kd Ac"),
                             cardsOf("2c 3s 4d 5s 6h 7d 8s 9h Th Js Qc Kh Ad 2d"), 3, 0, ActionFlag::kDig, {});
    view->activatyUser(0, 9, 20);
    game.run(1.2f);
    return view;
}

void waitForAFourth(Harness& game) {
    TamoGameView* view = openTable(game, 3);
    for (int seat = 0; seat < 3; ++seat) {
        view->setPlayerReady(seat, true);
        // Seat 0 is ready but not quick, while seats 1 and 2 are both, so the two looks can be
        // compared.
        view->setPlayerQuick(seat, seat != 0);
    }
    view->onFreechipUpdate(true);
    view->activePrepare(8);
    view->showChat(1, "Shall we start without a fourth?");
    view->showChat(2, "Yes!");
    game.run(1);
}

void showPenaltiesAndATip(Harness& game) {
    TamoGameView* view = openCrowdedTable(game);
    view->showPlayerTookover(2);
    view->on_playerLevelUp(3);
    view->zones().playSpecialAnimation(1, 8);
    view->playKnockAnimation(2, 0x200);
    // The crowded table allows only kDig and has no offers, so this tap asks for an eat that is
    // not available.
    game.tap("eat_btn");
    game.run(0.7f);
}

void chooseBetweenPoolCards(Harness& game) {
    // The setting is switched on before the view learns of the offers and before the eat button is
    // tapped.
    ConfigHelpMgr::getInstance().setIsSwitchEatTipsOn(true);
    // The two offers use different pool cards: 7h completes the run with 5h 6h, and 9d the set
    // with 9s 9c.
    const PostCombinations offers{{0, PostCombination::kRun, cardsOf("5h 6h 7h")},
                                  {0, PostCombination::kSet, cardsOf("9s 9c 9d")}};
    TamoGameView* view = openTable(game);
    view->reconnectionHandle({}, cardsOf("2c 5h 6h 9s 9c Js Kd"), cardsOf("Qc 7h 3s 9d Ah"), 17, 0,
                             ActionFlag::kDig | ActionFlag::kEat, offers);
    view->activatyUser(0, 0, 20);
    game.tap("eat_btn");
    game.run(1.2f);
}

const tour::Stops kStops{
    {"classic-eat-hint", chooseBetweenPoolCards},
    {"classic-crowded", openCrowdedTable},
    {"classic-waiting", waitForAFourth},
    {"classic-effects", showPenaltiesAndATip},
    {"classic-robot",
     [](Harness& game) {
         // Seat 0 is the player's own, unlike in showPenaltiesAndATip, where seat 2 is taken over.
         openCrowdedTable(game)->showPlayerTookover(0);
         game.run(2);
     }},
    {"classic-robot-report",
     [](Harness& game) {
         TamoGameView* view = openCrowdedTable(game);
         view->showPlayerTookover(0);
         QB_GameKnockOver_Request knock;
         knock.seat = 1;
         // Seat 1 both knocks and ranks first; the player's own seat comes second. The accounts
         // are listed by rank and not by seat.
         knock.accounts = {
             {.seat = 1, .rank = 1}, {.seat = 0, .rank = 2}, {.seat = 2, .rank = 3}, {.seat = 3, .rank = 4}};
         view->onKnockOver(knock);
         game.run(6);
     }},
    {"classic-empty-pile",
     [](Harness& game) {
         // The request is left at its defaults, as only the end of the round matters here.
         openCrowdedTable(game)->onBoringOver(QB_GameBoringOver_Request());
         game.run(1.2f);
     }},
};

} // namespace
