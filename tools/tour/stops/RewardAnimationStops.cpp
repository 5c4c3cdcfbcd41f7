/*
 * Shows the reward effects over the bare felt: falling coins, ribbons, reward items and the award
 * dialog. No login or server is involved, as the amounts and captions are given here. The runs are
 * short, so the stop ends while an effect is still to be seen; a longer run could outlast it.
 */
#include "tour/Stops.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ColorRibbon.h"
#include "ui/rewards/RewardAnimation.h"
#include "ui/rewards/ShowAwardModelDlg.h"

using namespace engine;

namespace {

void showCoinRain(Harness& game) {
    game.showFelt();
    game.add(CoinsFalling::create())->show(12500, 2.5f);
    game.run(0.65f);
}

void showRibbons(Harness& game) {
    game.showFelt();
    // The ribbons come from a shared instance that is shown directly, not added to the scene
    // through game.add as the other effects are.
    ColorRibbon::getInstance().show();
    game.run(0.35f);
}

// The number of items is the only thing that sets the single reward and the row of four apart in
// how they are shown.
void showRewards(Harness& game, const std::vector<RewardAnimation::REWARD_ITEM_DATA>& items) {
    game.showFelt();
    game.add(create<RewardAnimation>(items));
    game.run(0.9f);
}

void showOneReward(Harness& game) {
    showRewards(game, {{.kind = RewardAnimation::Kind::Chips, .text = "12.5K"}});
}

void showFourRewards(Harness& game) {
    using enum RewardAnimation::Kind;
    showRewards(game, {{.kind = Chips, .text = "50K"},
                       {.kind = Goods, .text = "Shopping voucher"},
                       {.kind = Card25K, .text = "25K top-up"},
                       {.kind = Card100K, .text = "100K top-up"}});
}

void showAwardDialog(Harness& game) {
    game.showFelt();
    game.add(ShowAwardModelDlg::create("You received 12,500 chips", "Collect", "store_chip_1003.png"));
    game.run(0.3f);
}

const tour::Stops stops{{"reward-one", showOneReward},
                        {"reward-four", showFourRewards},
                        {"reward-dialog", showAwardDialog},
                        {"reward-coins", showCoinRain},
                        {"reward-ribbons", showRibbons}};

} // namespace
