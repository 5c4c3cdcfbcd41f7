/*
 * Shows the card widgets in every suit and rank, and the tutorial's tips, both by themselves and
 * at a real table. The first two stops need only the felt. The last logs in and plays against the
 * server until a tip comes up.
 */
#include "activity/tutorial/WizardTips.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"
#include "support/TablePlayer.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// The whole pack, a suit to a row, overlapping as at the table. The twos are disabled.
template <class Kind>
void spreadPack(Harness& game, Vec2 first, Vec2 step) {
    for (const POKERCOLOR color : {kSpade, kHeart, kClub, kDiamond})
        for (int point = kTwo; point <= kAce; ++point) {
            // Ranks go to the right and suits downwards, hence the minus. With first {56, 545} and
            // step {36, 150}, the second card stands at {92, 545} and the second row 150 lower.
            const Vec2 offset((point - kTwo) * step.x, (color - kSpade) * -step.y);
            Card* card = game.add(create<Kind>(color, POKERPOINT(point)), {.at = first + offset});
            if (point == kTwo)
                card->disable();
            if (point == kAce)
                card->showLight();
        }
}

void showCards(Harness& game) {
    game.showFelt();
    spreadPack<Card>(game, {56, 545}, {36, 150});
    spreadPack<PoolCard>(game, {566, 575}, {21, 82});
    spreadPack<CheckedCard>(game, {580, 230}, {18, 56});
}

void showTutorialTips(Harness& game) {
    using enum WizardTips::PopDirection;
    // The tips are children of the felt scene, so their positions are given in its coordinates.
    Scene* felt = game.showFelt();
    WizardTips::makeVerticalTips("One line", {200, 600}, felt, 200, Down, 0.5f);
    WizardTips::makeVerticalTips("A tip that is long enough for two lines", {600, 420}, felt, 280, Up, 0.8f);
    WizardTips::makeHorizontalTips("A tip that goes on until it has filled its third line", {60, 240}, felt, 240, Right,
                                   0.5f);
    WizardTips::makeHorizontalTips("To the left", {780, 240}, felt, 200, Left, 0.5f);
    game.run(1.5f);
}

void showFirstTableTip(Harness& game) {
    game.logIn();
    TablePlayer player(game);
    // The deal is arranged before sitting down, so that it applies to the round about to start,
    // and seat 0 moves first.
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    player.move({{server::Move::Kind::Dig}});
    // The tip arrives in the course of play, so it is waited for before the run that lets it
    // settle.
    game.waitUntil([&] { return game.topmost<WizardTips>() != nullptr; }, "a tutorial tip");
    game.run(1.5f);
}

const tour::Stops stops{
    {"cards", showCards}, {"tutorial-tips", showTutorialTips}, {"tutorial-table", showFirstTableTip}};

} // namespace
