/*
 * Brings the free chips menu into its different states, after a login and a seat at a Classic
 * table. Every stop goes through openAtTable, which returns the open menu, and then changes that
 * menu, the notices or the server's answers. Stops about the timed box hand over its steps as JSON
 * and wait for the award tips to show before they go on.
 */
#include "activity/rewards/FreeChipMenu.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerNotices.h"
#include "server/World.h"
#include "support/TablePlayer.h"
#include "tour/Stops.h"

using namespace engine;

// The free chips at the table, opened from the chest in the corner.

namespace {

// The box steps go to the server before the player sits down, so the table has them from the
// start. Empty steps leave the server's content as it is.
FreeChipMenu& openAtTable(Harness& game, const std::string& boxSteps = {}) {
    game.logIn();
    if (!boxSteps.empty())
        game.onServer([&](server::World& world) { world.content.set("timed_box", boxSteps); });
    TablePlayer player(game);
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    game.run(1);
    game.tap("FreeChipBtn");
    game.run(0.5f);
    return *FreeChipMenu::create();
}

// The summary goes out as an event and the activity flag is set apart from it. Call this with the
// menu open, as its only caller does.
void lightEveryDot() {
    FreeChipDatas summary;
    summary.loginAward = 1;
    summary.signAward = 1;
    summary.activityCenter = 2;
    summary.registerAward = 1;
    summary.boxAward = 1;
    playerHub().notify_event(summary);
    playerNotices().set_activity_flag(Activity_Flag::New);
}

const tour::Stops kStops{
    {"freechip-menu",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game);
         RegisterAwardInfo award;
         award.dayIndex = 1;
         award.isAward = 1;
         menu.setRegisterBtnResponse(award);
         lightEveryDot();
         game.run(0.5f);
     }},
    {"freechip-menu-without-register",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game);
         RegisterAwardInfo award;
         award.dayIndex = 4;
         menu.setRegisterBtnResponse(award);
         game.run(0.5f);
     }},
    {"freechip-menu-box-ready",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game, R"([{"time": 1, "amount": 1500}, {"time": 600, "amount": 2500}])");
         // The first step's time of 1 soon runs out, while the second, at 600, is still far off
         // when the stop ends.
         game.waitUntil([&] { return menu.find("Button_box/award_tips")->isVisible(); }, "an open box");
     }},
    {"freechip-menu-box-paid",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game, R"([{"time": 1, "amount": 1250000}])");
         game.waitUntil([&] { return menu.find("Button_box/award_tips")->isVisible(); }, "an open box");
         game.tap(menu.find("Button_box"));
         game.waitUntil([&] { return menu.find("box_amount"); }, "the chips that the box paid");
         game.run(0.4f);
     }},
    {"freechip-menu-box-waiting",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game, R"([{"time": 1, "amount": 500}])");
         game.waitUntil([&] { return menu.find("Button_box/award_tips")->isVisible(); }, "an open box");
         // The stall is set only once the box is open. Set any earlier, it could hold up the very
         // state that the line above waits for.
         game.spoil("Box.main", server::Fault::stall());
         game.tap(menu.find("Button_box"));
         game.run(0.3f);
     }},
    {"freechip-menu-no-activity",
     [](Harness& game) {
         FreeChipMenu& menu = openAtTable(game);
         // The flag must be cleared before the tap, since the button's answer is what the stop
         // shows.
         playerNotices().set_activity_flag(Activity_Flag::None);
         game.tap(menu.find("Button_activity"));
         game.run(0.5f);
     }},
};

} // namespace
