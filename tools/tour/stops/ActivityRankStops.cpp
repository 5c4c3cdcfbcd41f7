/*
 * Builds a table of named stops that each bring the activity ranking or one of its award dialogs
 * to a known state. A stop is a function on the harness: it logs a player in, prepares the
 * server's data or a canned answer, opens the dialog and lets game time pass. The order matters,
 * because data has to be in place before the dialog that shows it opens. The ranking stops go
 * through showRanking, while showAward skips the list and hands made-up award data to the dialog.
 */
#include "activity/rank/ActivityRankAwardChargeCardDlg.h"
#include "activity/rank/ActivityRankListDlg.h"
#include "activity/rank/ActivityRankSpecDlg.h"
#include "data/player/PlayerNotices.h"
#include "server/api/Winnings.h"
#include "support/Social.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// Where the activity center shows the ranking.
constexpr int kActivityCenterZ = 500;

/// A player who won most chips yesterday, and has a long way to go today.
void logInAsWinner(Harness& game) {
    // The winnings are written only after the ranking activity is known to the client, so this
    // login does not meet them as an award of its own.
    game.logIn();
    // The awards that wait at this login are the login stop's.
    game.waitUntil([] { return playerNotices().get_activity_config_data().hasRankAct(); });
    game.onPlayer([](server::World& world, server::Player& player) {
        player.name = "Tester with a rather long name";
        // The record carries today's day, so chips is today's sum and dayBefore yesterday's: 1,250
        // against 9,876,543.
        player.areas.get<server::DailyWinnings>() = {
            .day = world.agenda.today(), .chips = 1'250, .dayBefore = 9'876'543};
    });
}

// Tab 0 is shown without a tap. Any other number is tapped by name, so 1 becomes "tab1", after a
// second in which the list can appear.
void showRanking(Harness& game, int tab) {
    ActivityRankListDlg::create(1)->showOnScene(kActivityCenterZ);
    game.run(1);
    if (tab != 0) {
        game.tap("tab" + std::to_string(tab));
        game.run(1);
    }
}

void openRanking(Harness& game, int tab) {
    logInAsWinner(game);
    showRanking(game, tab);
}

// The award is taken by value because its picture address is filled in here, from the running
// server.
void showAward(Harness& game, ActivityRankAwardData award, const std::string& picture) {
    logInAsWinner(game);
    award.imageUrl = game.onServer([&](server::World& world) { return world.pictureUrl(picture); });
    ActivityRankAwardChargeCardDlg::create(award.rank, award, true)->showOnScene();
    game.run(1.5f);
}

ActivityRankAwardData chipsAward() {
    ActivityRankAwardData award;
    award.type = 1;
    award.rank = "2";
    award.desc1 = "9,876,543 chips won";
    award.desc2 = "Your 2nd place wins ";
    award.desc3 = "20,000 chips";
    award.buttonType = 1;
    award.buttonTitle = "OK";
    return award;
}

// Unlike chipsAward, this one leaves desc2 unset and fills desc4.
ActivityRankAwardData cardAward() {
    ActivityRankAwardData award;
    award.type = 2;
    award.rank = "12";
    award.desc1 = "Top-up card, 10K";
    award.desc3 = "4821 7730 1956 0042";
    award.desc4 = "Use the card's number in the store.";
    award.buttonType = 2;
    award.buttonTitle = "Copy";
    return award;
}

const tour::Stops kStops{
    {"activity-rank-today", [](Harness& game) { openRanking(game, 0); }},
    {"activity-rank-yesterday", [](Harness& game) { openRanking(game, 1); }},
    {"activity-rank-empty",
     [](Harness& game) {
         logInAsWinner(game);
         // The fault has to be set before the ranking opens and asks for its rows. The answer
         // itself reports success, with two tabs and no rows.
         game.spoil("Famerank.actrank",
                    server::Fault::answer(
                        R"({"flag": 1, "success": {"c": {"id": 2, "tab": ["Today", "Yesterday"]}, "d": []}})"));
         showRanking(game, 0);
     }},
    {"activity-rank-no-tabs",
     [](Harness& game) {
         logInAsWinner(game);
         // Here the rows are present and the tab list is empty, so tab 0 must be asked for: there
         // is no tab to tap.
         game.spoil("Famerank.actrank",
                    server::Fault::answer(R"({"flag": 1, "success": {"c": {"id": 2, "tab": []}, "d": [
                        [7, "1", 1, "", 2, "1,200", "Ada", 0, "", ""], [8, "2", 1, "", 2, "950", "Bo", 0, "", ""],
                        [9, "3", 1, "", 2, "700", "Cy", 0, "", ""], [10, "4", 1, "", 2, "20", "Di", 0, "", ""]]}})"));
         showRanking(game, 0);
     }},
    {"activity-rank-award", [](Harness& game) { showAward(game, chipsAward(), "rank_award_chips@2x.png"); }},
    {"activity-rank-award-card", [](Harness& game) { showAward(game, cardAward(), "rank_award_card@2x.png"); }},
    {"activity-rank-award-goods",
     [](Harness& game) {
         openRanking(game, 1);
         // The award button is looked up inside row 0, since other rows may have a child of the
         // same name.
         game.tap(social::row(game, "rankList", 0).find("getAward"));
         game.run(1.5f);
     }},
    {"activity-rank-award-login",
     [](Harness& game) {
         game.logIn();
         game.waitUntil([] { return playerNotices().get_activity_config_data().hasRankAct(); });
         social::placeYesterday(game, 2);
         // The server keeps yesterday's placing while the client restarts, so the second login is
         // the one that meets the award.
         game.restartClient();
         game.logIn();
         game.run(1.5f);
     }},
    {"activity-rank-scores",
     [](Harness& game) {
         game.logIn();
         // The second number of each pair is a hundredth of the first: 5,000 goes with 50.
         engine::create<ActivityRankSpecDlg>(
             std::vector<std::array<std::string, 2>>{
                 {"100", "1"}, {"200", "2"}, {"500", "5"}, {"1,000", "10"}, {"5,000", "50"}})
             ->showOnScene();
         game.run(0.5f);
     }},
};

} // namespace
