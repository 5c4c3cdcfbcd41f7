/*
 * Registers stops for what appears over a card table: thrown props, player dialogs, the rules and
 * the result panels. Except for dialogOfSeat, which logs in and sits down at a table, they put up
 * the felt and create the views on it with fixed data. Each stop then runs the game for a set
 * time, and that time decides which moment of an animation is left on screen. The factories
 * capture their arguments by value, because the lambdas outlive the call that made them.
 */
#include "app/ImageHelper.h"
#include "data/CurrentUser.h"
#include "engine/render/Display.h"
#include "game/extras/props/PropsHelper.h"
#include "game/extras/results/BigFailureView.h"
#include "game/extras/results/BigPokerAnimationView.h"
#include "game/extras/results/FreeChipBox.h"
#include "game/extras/results/MeWinBaseView.h"
#include "game/extras/results/PlayerRoundScoreView.h"
#include "game/extras/rules/RulesView.h"
#include "server/api/Props.h"
#include "support/TablePlayer.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// All six props side by side, thrown to the right in the upper row and to the left in the lower.
auto propsAfter(float seconds) {
    // The four props stops differ only in the seconds, so they show the same throw at 0.9, 1.25,
    // 1.95 and 3.1 s.
    return [seconds](Harness& game) {
        game.showFelt();
        for (int number = 1; number <= 6; ++number)
            for (const int direction : {1, -1}) {
                // The columns are centred on the screen: prop 1 is at 0.75 / 6.5, about 0.115 of
                // the width, and prop 6 at 5.75 / 6.5, about 0.885. The rows are at 0.72 and 0.28
                // of the height.
                const Vec2 head = visibleSize().at({(number - 0.25) / 6.5, 0.5 + 0.22 * direction});
                game.add(create<Sprite>(ImageHelper::kDefaultFrame), {.at = head})->stretchTo({70, 70});
                // The throw starts 200 units before the head, on its left for direction 1 and on
                // its right for -1.
                PropsHelper::getInstance().runAnimation(fmt::format("daoju-{}", number),
                                                        head - Vec2(200 * direction, 0), head);
            }
        game.run(seconds);
    };
}

auto dialogOfSeat(int position) {
    return [position](Harness& game) {
        game.logIn();
        TablePlayer player(game);
        player.sitDown(GAME_MODE::Classic);
        player.catchUp();
        // The id is read in the capture, on the client's side, and travels to the server by value.
        // The cards are granted before the head is tapped, so the dialog opens with them already
        // owned.
        game.onServer([me = currentUserId()](server::World& world) {
            addProps(*world.players.find(me), server::kInteractCard, 5);
        });
        game.tap(fmt::format("SeatView{}/HeadBtn", position));
        game.run(0.5f);
    };
}

void openRules(Harness& game) {
    game.showFelt();
    create<RulesView>()->showOnScene();
    game.run(0.3f);
}

// Starts from the open rules and waits after the tab, since rule3 can be tapped only once its page
// is there.
void unfoldARule(Harness& game) {
    openRules(game);
    game.tap("tab1");
    game.run(0.5f);
    game.tap("rule3");
    game.run(1);
}

// The pack carries the extra index that the escape dialogs take: (4500, 1) creates the dialog from
// the outcome and 1, while (-12500) passes the outcome alone.
template <class Dialog, class... Escape>
auto matchResult(std::int64_t ownResult, Escape... escapeIndex) {
    return [=](Harness& game) {
        game.showFelt();
        // The sides balance: 12500 lost against 8000 + 4500 won. ownResult should be one of the
        // four players' results, as -12500, 8000, 0 and 4500 are below.
        const MatchOutcome outcome{
            {{"Noor", "Mateo"}, {-12500, 0}, 7}, {{"Ada", "Kenji"}, {8000, 4500}, 12}, ownResult};
        create<Dialog>(outcome, escapeIndex...)->show();
        game.run(1.5f);
    };
}

// The pack is empty except for the double win, whose show takes a third argument, 2.
template <class View, class... Multiplier>
auto winPanel(float seconds, Multiplier... multiplier) {
    return [=](Harness& game) {
        game.showFelt();
        create<View>(UserInfo{.userId = 1, .name = "Ada", .imageId = 1},
                     UserInfo{.userId = 2, .name = "Kenji", .imageId = 2})
            ->show(24, 0, multiplier...);
        game.run(seconds);
    };
}

void showSmallCelebrations(Harness& game) {
    game.showFelt();
    game.add(create<FreeChipBox>(), {.at = {0, 330}});
    game.add(create<FreeChipBox>(), {.at = {0, 60}})->play();
    // The score view works on an existing node, so the badge gets its num0 sprite before the view
    // is made.
    Node* badge = game.add(create<Node>(), {.at = {visibleSize().width - 80, 320}});
    badge->add(create<Sprite>(), {.name = "num0"});
    PlayerRoundScoreView score(badge, 0);
    score.show();
    score.changeNum(7);
    game.run(1.5f);
    // The flashes start after the 1.5 s run, so they are caught 0.2 s in, while the box and the
    // score are already 1.7 s along.
    for (const auto& [card, y] : {std::pair{PokerCard{kHeart, kAce}, 470}, {PokerCard{kSpade, kAce + 1}, 170}}) {
        auto* flash = create<BigPokerAnimationView>(card);
        flash->setPosition({visibleSize().width / 2 + 40, y});
        flash->show();
    }
    game.run(0.2f);
}

const tour::Stops stops{{"props-flight", propsAfter(0.9f)},
                        {"props-impact", propsAfter(1.25f)},
                        {"props-burst", propsAfter(1.95f)},
                        {"props-aftermath", propsAfter(3.1f)},
                        {"player-own", dialogOfSeat(0)},
                        {"player-other", dialogOfSeat(1)},
                        {"rules-scoring", openRules},
                        {"rules-play", unfoldARule},
                        {"result-lost", matchResult<BigFailureView>(-12500)},
                        {"result-won", matchResult<BigWinView>(8000)},
                        {"result-lost-by-escape", matchResult<MatchOverEscapeFail>(0, 0)},
                        {"result-won-by-escape", matchResult<MatchOverEscapeWin>(4500, 1)},
                        {"result-winners", winPanel<WinBaseView>(1)},
                        {"result-own-win", winPanel<MeWinBaseView>(1.2f)},
                        {"result-double-win", winPanel<MeDoubleWinView>(1.9f, 2)},
                        {"result-small", showSmallCelebrations}};

} // namespace
