/*
 * Walks through the gifts for new players, the login award and the daily sign-in, stopping at
 * successive moments of each. Several stops repeat the same taps and differ only in how long they
 * wait, or in what they wait for. Canned answers and replaced server content are set before the
 * tap that opens the dialog concerned. Fixed runs catch an animation midway, while waitUntil is
 * used where a dialog or effect has to have arrived.
 */
#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/DailySignGift.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "server/World.h"
#include "tour/Stops.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;

namespace {

// Logs in by tapping the given button, then waits until the gifts are on top and can be claimed.
// The pointer is tested first because it is null until the dialog appears. The reference returned
// is good only while that dialog exists.
RegisterAwardDlg& newPlayersGifts(Harness& game, const std::string& loginButton = "Button_visitor") {
    game.tap(game.waitFor(loginButton));
    game.waitUntil([&] {
        const auto* gifts = game.topmost<RegisterAwardDlg>();
        return gifts && gifts->claimButton()->isEnabled();
    });
    game.run(0.5f);
    return *game.topmost<RegisterAwardDlg>();
}

void openFromLobby(Harness& game, const std::string& button) {
    game.logIn();
    game.tap(button);
    game.run(1);
}

// Both waits are needed: without the first, the second would be satisfied at once, before any coin
// had appeared.
void waitForCoinsToEnd(Harness& game) {
    game.waitUntil([&] { return game.topmost<CoinsFalling>(); }, "the coins");
    game.waitUntil([&] { return !game.topmost<CoinsFalling>(); }, "the end of the coins");
    game.run(0.3f);
}

const tour::Stops kStops{
    {"awards-register", [](Harness& game) { newPlayersGifts(game); }},
    {"awards-register-guide",
     [](Harness& game) {
         game.tap(newPlayersGifts(game).claimButton());
         game.waitUntil([&] { return game.topmost<RookieHelperLayer3>(); }, "the guide after the first day");
         game.run(0.3f);
     }},
    {"awards-register-stamping",
     [](Harness& game) {
         // There is no wait for a result here, so the picture is taken 0.8 seconds into the claim,
         // before the guide of the previous stop is waited for.
         game.tap(newPlayersGifts(game).claimButton());
         game.run(0.8f);
     }},
    {"awards-register-invited",
     [](Harness& game) {
         // The app requests' answer is scripted before the login through Facebook, so that it is
         // ready whenever the login asks for it.
         game.script().appRequests = platform::Script::Answer{platform::kSucceeded, R"([{"id": "1"}])"};
         RegisterAwardDlg& gifts = newPlayersGifts(game, "Button_facebook");
         // The name goes in after the login and before the claim, which is what brings up the
         // dialog about the inviter.
         playerAwards().setInviteFriendName("Ann Rivers");
         game.tap(gifts.claimButton());
         game.waitUntil([&] { return game.topmost<CommShowDlg1>(); }, "who invited the player");
         game.run(0.5f);
     }},
    {"awards-login", [](Harness& game) { openFromLobby(game, "Button_login"); }},
    {"awards-login-extra",
     [](Harness& game) {
         // The answer adds an extra 500 in fbadd to the 1,500 chips. It is set before the claim
         // button is tapped.
         game.spoil("Loginaward.getaward", server::Fault::answer(
                                               R"({"flag": 1, "success": {"step": 2, "chips": 1500, "fbadd": 500,
                                                   "outtime": 600}})"));
         openFromLobby(game, "Button_login");
         game.tap("Button_ok");
         game.run(4);
     }},
    {"awards-login-rolling",
     [](Harness& game) {
         openFromLobby(game, "Button_login");
         game.tap("Button_ok");
         game.run(1.2f);
     }},
    {"awards-login-coins",
     [](Harness& game) {
         openFromLobby(game, "Button_login");
         game.tap("Button_ok");
         game.waitUntil([&] { return game.topmost<CoinsFalling>(); }, "the coins");
         game.run(0.5f);
     }},
    {"awards-login-countdown",
     [](Harness& game) {
         openFromLobby(game, "Button_login");
         game.tap("Button_ok");
         // The countdown is shown once the coins are gone, so they do not cover it.
         waitForCoinsToEnd(game);
     }},
    {"awards-login-over",
     [](Harness& game) {
         // Step 4 with no chips and no time left stands for a day on which nothing remains to be
         // claimed.
         game.spoil("Loginaward.logininfo",
                    server::Fault::answer(R"({"flag": 1, "success": {"step": 4, "chips": 0, "outtime": 0}})"));
         openFromLobby(game, "Button_login");
     }},
    {"awards-sign-notice",
     [](Harness& game) {
         openFromLobby(game, "Button_sign");
         game.run(1);
     }},
    {"awards-sign-share",
     [](Harness& game) {
         game.logIn();
         // The sign-in list is cut down to a single gift marked share, after the login but before
         // the sign-in dialog opens.
         game.onServer([](server::World& world) {
             world.content.set("awards", R"({"register": [], "login": [], "sign": [
                 {"propid": 1000, "count": 5000, "proptype": 1, "imgId": 4, "share": 1}]})");
         });
         game.tap("Button_sign");
         game.run(2);
     }},
    {"awards-sign-month",
     [](Harness& game) {
         openFromLobby(game, "Button_sign");
         // The notice shown by the stop awards-sign-notice lies over the calendar, so it is
         // confirmed before a day's cell is tapped.
         game.answerDialog(tr("common.common_confirm_btn_label"));
         game.tap(game.topmost<DailySignDlg>()->cell(3));
         game.run(0.3f);
     }},
};

} // namespace
