/*
 * Opens the activity center on a chosen tab, with the player's game count or the server's activity
 * list set up for the state to be shown. Activity content is replaced before login and game counts
 * are set after it, as they belong to a player, but both come before the center opens. Some stops
 * then tap a panel's button to show what follows.
 */
#include "activity/center/ActivityCenterDlg.h"
#include "server/api/Activities.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

// The record is held by reference, so the assignments change the server's own data and not a copy.
void setGames(Harness& game, int games, bool claimed = false) {
    game.onPlayer([&](server::World& world, server::Player& player) {
        server::DailyGames& record = server::gamesOf(world, player);
        record.games = games;
        record.claimed = claimed;
    });
}

void openCenter(Harness& game, int tab) {
    game.logIn();
    ActivityCenterDlg::open(tab);
    game.run(1.5f);
}

// Two games leave the prize out of reach, five make it claimable, and five with claimed set show
// it as already taken.
void openWithGames(Harness& game, int games, bool claimed = false) {
    game.logIn();
    setGames(game, games, claimed);
    ActivityCenterDlg::open(0);
    game.run(1.5f);
}

const tour::Stops kStops{
    {"activity-center-games", [](Harness& game) { openWithGames(game, 2); }},
    {"activity-center-race", [](Harness& game) { openCenter(game, 1); }},
    {"activity-center-wheel", [](Harness& game) { openCenter(game, 2); }},
    {"activity-center-empty",
     [](Harness& game) {
         game.onServer([](server::World& world) { world.content.set("activities", "[]"); });
         // The activity list is empty, so -1 is passed in place of a tab's number.
         openCenter(game, -1);
     }},
    {"activity-center-claimable", [](Harness& game) { openWithGames(game, 5); }},
    // Every tab's mark at once.
    {"activity-center-awards",
     [](Harness& game) {
         game.onServer([](server::World& world) {
             world.content.set("activities", R"([
                 {"a": 11, "n": 3, "f": "Weekend bonus", "h": "Collect your weekend chips.", "l": "Collect"},
                 {"a": 12, "n": 3, "f": "Lucky hours", "h": "Collect what the lucky hours brought.", "l": "Collect"},
                 {"a": 13, "n": 3, "f": "Friends week", "h": "Collect the prize for inviting friends.", "l": "Collect"}])");
         });
         openCenter(game, 1);
     }},
    {"activity-center-closed", [](Harness& game) { openWithGames(game, 5, true); }},
    // The wheel as its activity's button opens it, over the center.
    {"activity-center-wheel-open",
     [](Harness& game) {
         openCenter(game, 2);
         game.tap("Panel_act3/Button_1");
         // The tap only starts the opening; the half second that follows is counted from when the
         // wheel's start button is there.
         game.waitFor("wheel_start");
         game.run(0.5f);
     }},
    {"activity-center-claimed",
     [](Harness& game) {
         openWithGames(game, 5);
         game.tap("Panel_act1/Button_1");
         game.run(1.5f);
     }},
};

} // namespace
