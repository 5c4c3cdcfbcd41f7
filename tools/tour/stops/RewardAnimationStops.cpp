#include "tour/Stops.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ColorRibbon.h"

using namespace engine;

namespace {

void showCoinRain(Harness& game) {
    game.showFelt();
    game.add(CoinsFalling::create())->show(12500, 2.5f);
    game.run(0.65f);
}

void showRibbons(Harness& game) {
    game.showFelt();
    ColorRibbon::getInstance().show();
    game.run(0.35f);
}

const tour::Stops stops{{"reward-coins", showCoinRain}, {"reward-ribbons", showRibbons}};

} // namespace
