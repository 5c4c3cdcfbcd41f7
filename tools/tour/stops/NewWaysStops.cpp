/*
 * Plays NewWays rounds with arranged cards and stops at a turn, a knock, a reveal or the report.
 * sitDown logs in, arranges the deal and catches up with the table; the stops then drive the
 * returned player through moves or a whole round. readyHandAt gives one seat a hand that can knock
 * at once, so that the moment of the knock is known beforehand.
 */
#include "game/service/GameService.h"
#include "game/table/GameView.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"
#include "tour/Stops.h"

using namespace engine;
using enum server::Move::Kind;

namespace {

/// Both knock once the first pool card is theirs.
constexpr char kReadySeven[] = "4d 5d 9s 9h 9d Kh 2c";
// The hand for two players has ten cards, the one above for four has seven. With 6d from the pool,
// 4d 5d becomes a run beside the three nines; here Jc Qc Kc is a further run, and Ah 2c are left
// over.
constexpr char kReadyTen[] = "4d 5d 9s 9h 9d Jc Qc Kc Ah 2c";

// The deal is arranged before the player sits down, because sitting down may start the round.
// catchUp comes last, so callers can move at once.
TablePlayer sitDown(Harness& game, int players, server::Deal deal) {
    game.logIn();
    TablePlayer player(game);
    player.arrange(std::move(deal), players);
    player.sitDown(GAME_MODE::NewWays);
    player.catchUp();
    return player;
}

server::Deal readyHandAt(int seat, const char* hand) {
    return {.firstSeat = seat, .hands = {{seat, cardsOf(hand)}}, .pool = cardsOf("6d")};
}

void showMyTurn(Harness& game) {
    // The TablePlayer is a temporary that ends with this statement; the table itself plays on
    // during the run below.
    sitDown(game, 4, readyHandAt(0, kReadySeven)).waitForMyTurn();
    game.run(1);
}

void showOthersTurn(Harness& game) {
    TablePlayer player = sitDown(game, 4, {.firstSeat = 0});
    player.move();
    player.move();
    game.run(1.6f);
}

void showRefusedDiscard(Harness& game) {
    TablePlayer player = sitDown(game, 2, {.firstSeat = 0, .pool = cardsOf("6d")});
    player.move({{Pick}});
    game.run(1);
    // The 6d just picked from the pool is the card offered for the discard, and the short run
    // leaves the table's answer on the screen.
    player.tapCard(cardsOf("6d").front());
    game.tap("DISCARD_BUTTON");
    game.run(0.4f);
}

void showKnockChoice(Harness& game) {
    sitDown(game, 2, readyHandAt(0, kReadyTen)).move({{Pick}});
    game.tap(game.waitFor("KNOCK_BUTTON"));
    game.run(1.2f);
}

/// That long after the seat has knocked in the round's first turn.
auto afterKnock(int players, int seat, float seconds) {
    // The values are captured by copy, as the stop runs long after this function has returned. Two
    // players get the ten-card hand, any other number the seven-card one.
    return [=](Harness& game) {
        sitDown(game, players, readyHandAt(seat, players == 2 ? kReadyTen : kReadySeven)).finishRound();
        game.run(seconds);
    };
}

void showKnockReport(Harness& game) {
    sitDown(game, 4, readyHandAt(0, kReadySeven)).playRound();
}

void showKnockDetail(Harness& game) {
    // Builds on the finished report, whose "blue" node opens the detail.
    showKnockReport(game);
    game.tap("blue");
    game.run(1.5f);
}

void showBoringReport(Harness& game) {
    // No hand is arranged to knock, and a pile of a single card brings the round to its end
    // quickly.
    sitDown(game, 2, {.firstSeat = 0, .pileSize = 1}).playRound();
}

/// Everyone talks at once in the first turn.
void showChatter(Harness& game) {
    TablePlayer player = sitDown(game, 4, {.firstSeat = 0});
    const char* lines[] = {"Then keep waiting!", "Good evening",
                           "I have been waiting for the seven of hearts since the deal", "Ha ha"};
    // The seat is also the index of its line, so the array needs as many lines as there are seats.
    for (int seat = 0; seat < 4; ++seat)
        player.service()->getGameView()->showChat(seat, lines[seat]);
    game.run(0.3f);
}

const tour::Stops stops{{"newways-my-turn", showMyTurn},
                        {"newways-chat-bubbles", showChatter},
                        {"newways-others-turn", showOthersTurn},
                        {"newways-two-players", showRefusedDiscard},
                        {"newways-knock-choice", showKnockChoice},
                        {"newways-knock", afterKnock(4, 0, 2)},
                        {"newways-reveal-top", afterKnock(4, 2, 6)},
                        {"newways-reveal-side", afterKnock(2, 1, 6)},
                        {"report-knock", showKnockReport},
                        {"report-knock-detail", showKnockDetail},
                        {"report-no-knock", showBoringReport}};

} // namespace
