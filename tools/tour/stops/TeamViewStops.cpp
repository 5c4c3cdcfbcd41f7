/*
 * Registers two stops that show the suit chooser and the score board alone on the felt, without
 * logging in.
 */
#include "engine/layout/LayoutFile.h"
#include "game/table/ColorSelectorView.h"
#include "game/table/GameScoreView.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

void showSuitChooser(Harness& game) {
    game.showFelt();
    create<ColorSelectorView>()->show(2.f);
    game.run(1);
}

void showScoreBoard(Harness& game) {
    const Vec2 middle = game.showFelt()->size().center();
    // The board works on a loaded layout, which must be on the felt before the board is shown.
    GameScoreView board(game.add(loadLayout("views/GameScoreView.csb"), {.at = middle, .anchor = anchor::center}));
    board.show();
    board.setRoundScore(4, 2);
    board.addGotScore(12, 7);
    game.run(1.5f);
}

const tour::Stops stops{{"table-suit-chooser", showSuitChooser}, {"table-score-board", showScoreBoard}};

} // namespace
