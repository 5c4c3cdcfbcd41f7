/*
 * Shows the lobby, the settings dialog and the room lists in the states a player can meet. Most
 * stops log in, set up data through the hub or the server, and then tap their way to the view.
 * Faults and server content are put in place before the login that may ask for them. The room
 * widgets are the exception: they stand on the bare felt, with no login at all.
 */
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerNotices.h"
#include "hall/settings/SettingDlg.h"
#include "roomlist/RoomListTopBtn.h"
#include "roomlist/RoomListView.h"
#include "roomlist/RoomSelectBtn.h"
#include "support/SettingsDialog.h"
#include "tour/Stops.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

namespace {

// Includes the login, so a stop that has already logged in calls settingsDialog::open itself.
void openSettings(Harness& game) {
    game.logIn();
    settingsDialog::open(game);
}

void showEveryMark(Harness& game) {
    // The terminal info is set before the login, while the marks are raised after it, when the
    // player's data is there to take them.
    game.script().terminalInfo = "imei:tour&model:Wilhelmina Montgomery-Featherstone";
    game.logIn();
    game.setChips(123'456'789);
    FreeChipDatas awards;
    awards.loginAward = awards.signAward = 1;
    playerHub().notify_event(awards);
    ActivityRankAwardAndConfigData ranking;
    ranking.blinds = {100};
    playerHub().notify_event(ranking);
    playerHub().notify_has_new_msg(true);
    playerNotices().set_activity_flag(Activity_Flag::New);
    playerNotices().setHasNewFeedBack(1);
    game.run(0.4f);
}

// The chips are set before the tap, so the list opens for a player of that wealth. The stops pass
// 20,000 and 250,000 to compare the two. The 3 s leave time for the rooms to load and settle.
void openRooms(Harness& game, const std::string& button, std::int64_t chips) {
    game.logIn();
    game.setChips(chips);
    game.tap(button);
    game.run(3);
}

void showBadges(Harness& game) {
    game.onServer([](server::World& world) {
        // Doubled braces come out of fmt as single ones, and {0} is the picture's address in both
        // places. The result is an object whose "pic" has the keys 200 and 500, with a small icon
        // of "2" and "1".
        world.content.set("room_badges", fmt::format(R"({{"pic": {{"200": [{{"ico": "{0}", "smallico": "2"}}],
                                                                   "500": [{{"ico": "{0}", "smallico": "1"}}]}}}})",
                                                     world.pictureUrl("room_badge_race@2x.png")));
    });
    openRooms(game, "Button_tamo_roomlist", 20'000);
}

void showRoomWidgets(Harness& game) {
    game.showFelt();
    auto* heading = game.add(create<RoomListTopBtn>("room_list_top_btn.png"), {.at = {200, 400}});
    heading->SetBtnText("Blind");
    heading->SetBtnStateDown();
    // The four buttons cover the pairs of the third argument and the selection: i = 0 and 1 pass
    // true, 2 and 3 pass false, and the even ones are selected. They stand 60 apart, at heights of
    // 460, 400, 340 and 280.
    for (int i = 0; i < 4; ++i)
        game.add(create<RoomSelectBtn>(i, "Full tables", i < 2, nullptr), {.at = {400, 460 - 60 * i}})
            ->SetBtnSelect(i % 2 == 0);
}

const tour::Stops kStops{
    {"lobby", [](Harness& game) { game.logIn(); }},
    {"lobby-marks", showEveryMark},
    {"lobby-back-to-table",
     [](Harness& game) {
         game.logIn();
         events().raise(kShowBackTableDlgEvent, 7);
         game.run(0.3f);
     }},
    {"settings", openSettings},
    {"settings-bottom",
     [](Harness& game) {
         // This logs in by itself, hence the direct call below instead of openSettings.
         showEveryMark(game);
         settingsDialog::open(game);
     }},
    {"settings-help-waiting",
     [](Harness& game) {
         game.logIn();
         settingsDialog::openAtTheBottom(game);
         game.tap("bt_help");
         game.run(0.1f);
     }},
    {"settings-fan-page",
     [](Harness& game) {
         openSettings(game);
         game.tap("bt_fans");
         game.run(0.3f);
     }},
    {"settings-gift-code",
     [](Harness& game) {
         openSettings(game);
         SettingDlg::redeemCode("WELCOME1", nullptr);
         game.run(0.5f);
     }},
    {"settings-logout",
     [](Harness& game) {
         openSettings(game);
         game.answerDialog("Log Out");
     }},
    {"rooms-classic", [](Harness& game) { openRooms(game, "Button_tamo_roomlist", 20'000); }},
    {"rooms-classic-skilled", [](Harness& game) { openRooms(game, "Button_tamo_roomlist", 250'000); }},
    {"rooms-new-ways", [](Harness& game) { openRooms(game, "Button_new_roomlist", 250'000); }},
    {"rooms-badges", showBadges},
    {"rooms-timeout",
     [](Harness& game) {
         // With the room request stalled, the list has no rooms when it opens. The timeout text is
         // then switched on by hand and the loading sign hidden, without waiting for a real
         // timeout.
         game.spoil("Roomlist.getroominfo", server::Fault::stall());
         game.logIn();
         game.tap("Button_tamo_roomlist");
         game.run(0.5f);
         game.topmost<RoomListView>()->showTimeoutText(true);
         LoadingHelper::getInstance().HideLoading();
         game.run(0.3f);
     }},
    {"rooms-widgets", showRoomWidgets},
};

} // namespace
