/*
 * Plays rounds of the classic game on the local server and stops at the deal, an eat choice, a
 * late round and a knock. Fixed hands and pool cards make the wanted move possible from the start.
 * sitDown prepares the deal and returns the player that drives the rest.
 */
#include "support/TablePlayer.h"
#include "support/WireNotation.h"
#include "tour/Stops.h"

// Real rounds against the local server.

namespace {

TablePlayer sitDown(Harness& game, server::Deal deal) {
    TablePlayer player(game);
    game.logIn();
    // This overrides any first seat in the deal given, so the hands set for seat 0 belong to the
    // player who begins.
    deal.firstSeat = 0;
    player.arrange(std::move(deal));
    player.sitDown(GAME_MODE::Classic);
    return player;
}

void watchTheDeal(Harness& game) {
    TablePlayer player = sitDown(game, {});
    player.watchUntil([&] { return player.standing().isPlaying; }, "the deal");
    game.run(1);
}

void chooseWhatToEat(Harness& game) {
    // The 7h in the pool completes 5h 6h to a run, so there is something to eat on the first turn.
    sitDown(game, {.hands = {{0, cardsOf("5h 6h 9s 9c Kd 2c Js")}}, .pool = cardsOf("7h")}).waitForMyTurn();
    game.run(1);
    game.tap("eat_btn");
    game.run(0.4f);
}

void playUntilThePileIsLow(Harness& game) {
    TablePlayer player = sitDown(game, {.hands = {{0, cardsOf("5h 6h 9s 9c Kd 2c Js")}}, .pool = cardsOf("7h")});
    for (int moves = 0; moves < 10; ++moves)
        player.move();
    player.waitForMyTurn();
    game.run(1.2f);
}

void knock(Harness& game) {
    // The hand already holds the run 5h 6h 7h and three nines, which leaves only Ks over; the 8h
    // in the pool would extend the run.
    TablePlayer player = sitDown(game, {.hands = {{0, cardsOf("5h 6h 7h 9s 9c 9d Ks")}}, .pool = cardsOf("8h")});
    player.finishRound();
    game.run(1.3f);
}

const tour::Stops kStops{{"classic-deal", watchTheDeal},
                         {"classic-eat-choice", chooseWhatToEat},
                         {"classic-late-round", playUntilThePileIsLow},
                         {"classic-knock", knock}};

} // namespace
