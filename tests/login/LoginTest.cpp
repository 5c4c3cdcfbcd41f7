/*
 * Drives the login screen the way a player would: the tests press widgets by name, let simulated
 * time pass with run(), step() or a wait, and then look at the screen, the shared player data and
 * the calls that were made. Trouble comes in by three ways: script() sets what the device and the
 * social network answer, spoil() replaces the reply to one named call, and onServer() or
 * onPlayer() change the server's own state. Such a change has to be in place before the button
 * press it is meant to affect. Several tests log in twice, because what a session leaves behind
 * shows only in the next one.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "engine/core/FileIo.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "hall/settings/VersionUpdateDlg.h"
#include "hall/settings/WebDlg.h"
#include "login/LoginHelper.h"
#include "login/LoginLayer.h"
#include "login/LoginScene.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopDevice.h"
#include "server/api/Push.h"
#include "support/ExpectedProblems.h"
#include "support/Harness.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;
using server::Fault;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr char kGuestLogin[] = "Core.indexs";

class Login : public testing::Test, public Harness {
protected:
    bool isAtLogin() const { return topmost<LoginScene>() != nullptr; }
    // Returns while the attempt may still be under way. Tests that expect success must follow it
    // with waitForLobby(), and those that expect a failure look for the dialog.
    void pressGuest() {
        tap("Button_visitor");
        run(0.3f);
    }
    // The same caption serves time-outs, dead servers and malformed replies, so it is the general
    // sign that an attempt failed and may be repeated.
    bool offersRetry() const { return showsText(tr("login.connect_timeout")); }
    // Doubled braces are literal ones for fmt, and {:d} prints the bool as a digit inside quotes,
    // so forced = true reaches the client as the string "1".
    void offerVersion(const std::string& name, bool forced) {
        onServer([&](server::World& world) {
            world.content.set("release", fmt::format(R"({{"version_name": "{}", "is_must_update": "{:d}",
                "version_content": {{"add_function": ["New rooms"]}}}})",
                                                     name, forced));
        });
    }
    // Call it from the lobby only: on the login screen the same back key and button2 quit the
    // application. It returns once the guest button is there again, so a new login can follow
    // directly.
    void logOutByBackKey() {
        pressBack();
        run(0.3f);
        tap("button2");
        waitFor("Button_visitor");
    }
};

TEST_F(Login, WaitsForAButtonAndThenTakesAGuestToTheLobby) {
    // A full second without a call shows that the screen doesn't log in by itself.
    run(1);
    EXPECT_EQ(callCount(kGuestLogin), 0u);

    logIn();
    // One scene means that the lobby took the place of the login scene instead of being pushed on
    // top of it.
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(get<Label>("Text_name").text(), "Tester");
    EXPECT_EQ(get<Label>("Text_money").text(), "10K");
    EXPECT_EQ(playerRoom().get_user_status(), USER_STATUS::Hall);
    EXPECT_TRUE(onPlayer([](server::World& world, server::Player& me) {
        return me.account == "test-device" && world.dataCenter.isOnline(me.id);
    }));
}

TEST_F(Login, SendsTheSocialProfileAndEndsThatSessionOnLogout) {
    tap("Button_facebook");
    waitForLobby();
    // The lambda returns the player by value, so the checks below work on a copy taken at this
    // moment.
    const auto me = onPlayer([](server::World&, server::Player& player) { return player; });
    EXPECT_EQ(std::tie(me.account, me.name, me.sex, me.headUrl), std::tuple("900100", "Sam Social", 0, "about:blank"));
    EXPECT_EQ(get<Sprite>("Sprite_head").pictureName(), "user_head_img_default_male.png");

    logOutByBackKey();
    // Leaving the game has to end the social network's session as well, not just the one with the
    // game server.
    EXPECT_FALSE(platform::social().isLoggedIn());
}

TEST_F(Login, OffersARetryForOnlySomeSocialFailures) {
    // The same number means opposite things in the two steps: login code 1 gives no retry and 2
    // does, while profile code 1 does and 2 gives none. A zero lets the step pass, so {0, 1} fails
    // at the profile.
    const struct {
        int login, profile;
        bool retry;
    } cases[] = {{1, 0, false}, {2, 0, true}, {0, 1, true}, {0, 2, false}};
    for (const auto& [login, profile, retry] : cases) {
        script().login->code = login;
        script().profile->code = profile;
        tap("Button_facebook");
        run(0.6f);
        ASSERT_EQ(offersRetry(), retry) << login << ' ' << profile;
        EXPECT_FALSE(find("loading"));
        // An open dialog would be in the way of the next case's tap.
        if (retry)
            answerDialog("Cancel");
    }
    // Both steps come before the game server is asked, so none of the four failures may reach it.
    EXPECT_EQ(callCount("Core.facebooks"), 0u);
}

TEST_F(Login, SendsNothingWithoutANetwork) {
    script().networkReachable = false;
    pressGuest();
    EXPECT_TRUE(showsText(tr("common.no_network_tips")));
    EXPECT_EQ(callCount(kGuestLogin), 0u);
}

TEST_F(Login, ShowsTheServersRefusal) {
    logIn();
    // Banning comes after a successful login, so it is the second attempt that meets the refusal.
    // The text expected below is the server's own wording, not one of the client's translations.
    onPlayer([](server::World&, server::Player& me) { me.banned = true; });
    logOutByBackKey();
    pressGuest();
    EXPECT_TRUE(showsText("This account has been suspended."));
    EXPECT_TRUE(isAtLogin());
}

TEST_F(Login, RetriesOnceADeadServerIsBackAndThenReportsTheFailure) {
    stopServer();
    pressGuest();
    ASSERT_TRUE(offersRetry());

    startServer();
    onServer([](server::World& world) {
        std::string config = world.content["game_config"].dump();
        // Patches the value in the dumped text: "openPing" has 8 characters, then come the closing
        // quote and the colon, so an offset of 10 from its start lands on the first character of
        // the value. This relies on the dump having no space after the colon.
        config[config.find("openPing") + 10] = '1';
        world.content.set("game_config", config);
    });
    answerDialog("Try Again");
    waitForLobby();
    // The failure happened while no server could hear of it, so the client had to keep it and send
    // it with the later, successful attempt.
    const auto reports = onServer([](server::World& world) { return world.faults.calls("Other.debugLogin"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].dump(), R"([{"user_type":1,"user_account":"test-device","errorcode":"no answer"}])");
    // The kept failure has to be cleared once it is sent, or the next login could report it again.
    EXPECT_EQ(settings().getString("LOGIN_FAIL_SAVE_KEY"), "");
}

TEST_F(Login, PointsToTheFanPageFromTheFourthFailure) {
    spoil(kGuestLogin, Fault::rubbish());
    pressGuest();
    // The press is the first failure and the three retries are the second to the fourth. Each "Try
    // Again" also needs the retry dialog to be there, so the first three failures are checked on
    // the way.
    for (int retry = 0; retry < 3; ++retry)
        answerDialog("Try Again");
    EXPECT_FALSE(offersRetry());
    answerDialog("Feedback");
    EXPECT_TRUE(topmost<FansWebDlg>());
}

TEST_F(Login, FailsAtAReplysFirstMissingMemberAndKeepsWhatCameBeforeIt) {
    const auto profile = [](int id) {
        return fmt::format(R"("baseInfo": {{"user_id": "{}", "user_name": "Spoiled"}})", id);
    };
    // Members are read in a fixed order, and reading stops at the first bad one. Case 7 lacks only
    // fbReturn, so id and token are kept; case 8 has a number for a token, so just the id is; case
    // 9 lacks version, so its valid token is never reached.
    const struct {
        std::string members;
        int id;
        std::string token;
    } cases[] = {
        {profile(7) + R"(, "version": {}, "initinfo": {}, "qb_token": "t")", 7, "t"},
        {profile(8) + R"(, "version": {}, "initinfo": {}, "qb_token": 7, "fbReturn": {})", 8, ""},
        {profile(9) + R"(, "initinfo": {}, "qb_token": "t", "fbReturn": {})", 9, ""},
    };
    for (const auto& [members, id, token] : cases) {
        // Without this the "t" of the first case would still be there when the next ones expect an
        // empty token.
        playerProfile().set_user_token("");
        // In the format string {{{}}}}} stands for an opening brace, the members and two closing
        // braces. The members' own braces are an argument and need no doubling.
        spoil(kGuestLogin, Fault::answer(fmt::format(R"({{"flag": 1, "success": {{{}}}}})", members)));
        pressGuest();
        ASSERT_TRUE(offersRetry()) << members;
        EXPECT_EQ(playerProfile().get_user_id(), id) << members;
        EXPECT_EQ(playerProfile().get_user_token(), token) << members;
        answerDialog("Cancel");
    }
    EXPECT_EQ(callCount("Client.getgameinfo"), 0u);
}

TEST_F(Login, FailsOnAwardsThatLackOneAndHandsOnThoseBeforeIt) {
    // The sign-in award comes before the gap and is stored even though the login fails. The reply
    // does say isbankrupt 1, so a reader that skipped the gap would turn the discount on.
    spoil("Core.loginReward", Fault::answer(R"({"flag": 1, "success": {"loginReward": {
        "signAwardInfo": {"signin_times_this_month": 5}, "registerAwardInfo": {"award_array": []},
        "freechipsTipInfo": {}, "isbankrupt": 1}}})"));
    pressGuest();
    EXPECT_TRUE(offersRetry());
    EXPECT_EQ(playerAwards().get_sign_award_info().signedTimes, 5);
    EXPECT_FALSE(playerAwards().getIsBankRuptcyDiscount()) << "nothing after the missing award is read";
}

TEST_F(Login, FailsWhenTheConfigurationOrTheAwardsDo) {
    for (const char* call : {"Client.getgameinfo", "Core.loginReward"}) {
        // The count of 1 spoils a single call. The second round therefore gets its configuration
        // as usual and fails at the awards alone.
        spoil(call, Fault::refuse(), 1);
        pressGuest();
        ASSERT_TRUE(offersRetry()) << call;
        answerDialog("Cancel");
    }
}

TEST_F(Login, TakesAReplyWithStatusZeroAsAFailure) {
    // Replaces the responder for every request, and the reply has neither a status nor a body.
    http().setResponder([](const HttpRequest&) { return HttpResponse{0}; });
    pressGuest();
    EXPECT_TRUE(offersRetry());
}

TEST_F(Login, TimesOutWhenTheSocialNetworkNeverAnswers) {
    // With no scripted result the social login stays pending, so only the client's own time-out
    // can end the attempt.
    script().login.reset();
    tap("Button_facebook");
    // Pins the time-out from both sides: nothing after 34 steps of one second, then the dialog
    // within the short wait that follows.
    for (int second = 0; second < 34; ++second)
        step(1);
    EXPECT_FALSE(offersRetry());
    waitForText(tr("login.connect_timeout"), 2);
}

TEST_F(Login, DropsTheReplyOfAnAbandonedAttempt) {
    spoil(kGuestLogin, Fault::stall());
    pressGuest();
    // Tapping here gives up the attempt. That is the player's choice and not a failure, so no
    // retry may be offered.
    tap(topmost<Widget>([this](Widget& widget) { return widget.isBelow(find("loading")); }));
    run(0.3f);
    EXPECT_FALSE(offersRetry());
    pressGuest();

    mendServer();
    waitForLobby();
    // Both logins reached the server, but the configuration was asked for once: the reply to the
    // abandoned attempt started nothing.
    EXPECT_EQ(callCount(kGuestLogin), 2u);
    EXPECT_EQ(callCount("Client.getgameinfo"), 1u);
}

TEST_F(Login, GoesOnWithoutAnOptionalUpdateAndCanBeSparedIt) {
    offerVersion("1.1.0", false);
    pressGuest();
    run(0.2f);
    EXPECT_TRUE(showsText("Version 1.1.0"));
    tap("not_prompt");
    tap("not_update");
    waitForLobby();

    // The server still offers 1.1.0, so this login gets through without a dialog only if
    // not_prompt was remembered.
    logOutByBackKey();
    logIn();
}

TEST_F(Login, StaysOutWhenALaterUpdateIsForced) {
    offerVersion("1.1.0", false);
    pressGuest();
    answerDialog("Update");
    EXPECT_THAT(script().calls, Contains(HasSubstr("https://tamo.example/download")));

    // A higher version, now forced. Neither not_prompt nor not_update may let the player in, and
    // the next press has to bring the dialog back.
    offerVersion("2.0.0", true);
    pressGuest();
    EXPECT_TRUE(showsText("Version 2.0.0"));
    run(0.2f);
    tap("not_prompt");
    tap("not_update");
    run(1);
    EXPECT_TRUE(isAtLogin());
    pressGuest();
    EXPECT_TRUE(topmost<VersionUpdateDlg>());
}

TEST_F(Login, ShowsASecondAccountNothingOfTheFirst) {
    logIn();
    // Makes the first account's chips differ from the 10K that a new account shows, so a leftover
    // would be seen.
    setChips(77'000);
    const int first = playerProfile().get_user_id();
    // Both marks live in the shared player data, which outlasts the session. Unless it is reset,
    // they would light the two hints looked for at the end.
    playerNotices().setHasNewFeedBack(1);
    playerNotices().set_activity_flag(Activity_Flag::New);
    logOutByBackKey();
    run(0.1f);
    EXPECT_EQ(onServer([=](server::World& world) { return world.players.find(first)->tokenDigest; }), "");

    // The guest account follows the device id, so another id makes another player, and the model
    // becomes that player's name.
    script().terminalInfo = "imei:other-device&model:Second";
    // Activities would be new to the second account too.
    onServer([](server::World& world) { world.content.set("activities", "[]"); });
    logIn();
    EXPECT_NE(playerProfile().get_user_id(), first);
    EXPECT_EQ(get<Label>("Text_name").text(), "Second");
    EXPECT_EQ(get<Label>("Text_money").text(), "10K");
    EXPECT_FALSE(find("Button_setting/sp_tip"));
    EXPECT_FALSE(find("Sprite_activity_shine"));
}

TEST_F(Login, HandsTheServerThePushRegistrationThatTheDeviceGivesAfterwards) {
    const auto kept = [&] {
        return onPlayer([](server::World&, server::Player& me) { return me.areas.get<server::PushRegistration>().id; });
    };
    logIn();
    EXPECT_THAT(script().calls, Contains("registerForPush"));
    // The device was asked but hasn't answered yet, so the login must not wait for a registration.
    EXPECT_EQ(kept(), "");
    events().raise(platform::kPushRegistered, "made-up-1");
    waitUntil([&] { return kept() == "made-up-1"; }, "the registration");

    // The desktop's own, on the desktop's account.
    logOutByBackKey();
    platform::services().device = std::make_unique<platform::DesktopDevice>();
    logIn();
    waitUntil([&] { return kept() == platform::pushRegistrationId(); }, "the desktop's registration");
    // Needed because two empty strings would also have satisfied the comparison above.
    EXPECT_NE(kept(), "");
}

TEST_F(Login, RefusesBothLoginsAtOnceWhenTheDeviceIdCantBeKeptOrReadAndSaysWhere) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    // Root writes and reads past any permission, but nobody makes a folder under a file or reads a folder as one.
    writeFileAtomically(folder.path() / "file", "");
    fs::create_directories(folder.path() / "unreadable" / "device-id");
    // In the first case a file stands where a parent folder is needed, in the second device-id is
    // itself a folder, and in the third there is no path at all.
    const std::pair<fs::path, const char*> starts[] = {
        {folder.path() / "file" / "data", "login.device_id_unwritable"},
        {folder.path() / "unreadable", "login.device_id_unreadable"},
        {fs::path(), "login.device_id_no_folder"},
    };
    // The device is made last, after the data folder is set, so that it works with the folder of
    // this case.
    const auto startOnDesktop = [&](const fs::path& data) {
        restartClient();
        files().setDataFolder(data);
        platform::services().device = std::make_unique<platform::DesktopDevice>();
    };
    const auto players = [&] { return onServer([](server::World& world) { return world.players.all().size(); }); };
    const std::size_t before = players();
    for (const auto& [data, text] : starts) {
        startOnDesktop(data);
        const ExpectedProblems problems;
        pressGuest();
        waitForText(tr(text, data.string()));
        EXPECT_TRUE(isAtLogin());
        answerDialog(tr("common.common_confirm_btn_label"));
        tap("Button_facebook");
        run(0.6f); // well before the attempt's time-out
        EXPECT_TRUE(showsText(tr(text, data.string()))) << data;
        EXPECT_FALSE(find("loading"));
        answerDialog(tr("common.common_confirm_btn_label"));
    }
    EXPECT_EQ(callCount(kGuestLogin), 0u);
    EXPECT_EQ(callCount("Core.facebooks"), 0u);
    // The refusal happens on the client, so no nameless guest may appear among the server's
    // players.
    EXPECT_EQ(players(), before);

    // Once the folder takes the id, it names the guest.
    startOnDesktop(folder.path() / "data");
    logIn();
    EXPECT_EQ(onPlayer([](server::World&, server::Player& me) { return me.account; }),
              readFile(folder.path() / "data" / "device-id"));
}

TEST_F(Login, EndsTheSessionAndItsDialogsWhenTheAccountLogsInElsewhere) {
    logIn();
    // The dialog is left open on purpose: it must go with the session and not turn up again in the
    // next lobby.
    tap("Button_setting");
    run(0.3f);
    onPlayer([](server::World& world, server::Player& me) {
        world.dataCenter.push(me.id, QB_PlayerLoginElsewhere_Request());
    });
    waitForText(tr("common.common_account_login_repeat_tips"));
    EXPECT_TRUE(isAtLogin());

    answerDialog("OK");
    logIn();
    EXPECT_FALSE(find("SETTINGDLG"));
}

TEST_F(Login, AsksOnceBeforeQuitting) {
    pressBack();
    // The second press must not stack another dialog, which would still show its text after a
    // single "Stay".
    pressBack();
    answerDialog("Stay");
    EXPECT_FALSE(showsText(tr("login.quit_dlg_content")));

    pressBack();
    run(0.3f);
    EXPECT_FALSE(director().hasEnded());
    // Quitting wears the same green as staying: the captions tell the two apart.
    for (const char* button : {"button1", "button2"}) {
        EXPECT_EQ(get<ButtonEx>(button).normalLook()->pictureName(), "bt_bg_1.png") << button;
        EXPECT_EQ(get<ButtonEx>(button).pressedLook()->pictureName(), "bt_bg_1_s.png") << button;
    }
    tap("button2");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Login, TakesWhetherTheSocialLoginIsOpenAndWhyNotFromTheServer) {
    ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    const std::pair<const char*, bool> cases[] = {{R"({"fb": false, "reason": "Closed for today"})", false},
                                                  {R"({"reason": "Ignored"})", true},
                                                  {R"({"fb": true})", true}};
    for (const auto& [answer, open] : cases) {
        // Starts closed, so the check right after the request proves that the request itself opens
        // it while the answer is pending. Only an explicit false closes it; a missing "fb" leaves
        // it open.
        config.set_fb_open(false);
        spoil("Client.login", Fault::answer(fmt::format(R"({{"flag": 1, "success": {}}})", answer)));
        LoginLayer::requestFBLogConfig();
        EXPECT_TRUE(config.is_fb_open());
        step();
        EXPECT_EQ(config.is_fb_open(), open) << answer;
    }
    // The reason kept is that of the first case. The one sent without "fb" was dropped, and the
    // last answer didn't clear it.
    LoginLayer::showFBNotOpenDlg();
    EXPECT_TRUE(showsText("Closed for today"));
    EXPECT_FALSE(showsText("Ignored"));
}

TEST_F(Login, TellsWhetherThePlayerStillSitsAtATable) {
    logIn();
    // Only status 3 counts as seated. Status 1 comes with the same host and room, yet the room id
    // has to stay 0.
    const std::pair<const char*, bool> cases[] = {
        {R"({"online_status": "1", "game_host": "h:1", "playing_room_id": "5"})", false},
        {R"({"online_status": "2"})", false},
        {R"({"online_status": "3", "game_host": "h:1", "playing_room_id": "5"})", true}};
    for (const auto& [state, expected] : cases) {
        spoil("Userinfo.getuserstatus", Fault::answer(fmt::format(R"({{"flag": 1, "success": {}}})", state)));
        // Empty until a callback runs, so a call that reports nothing fails the comparison instead
        // of passing for "not seated".
        std::optional<bool> seated;
        LoginHelper::applyLoginState([&] { seated = false; }, [&] { seated = true; });
        step();
        EXPECT_EQ(seated, expected) << state;
        EXPECT_EQ(playerProfile().get_room_id(), expected ? 5 : 0);
    }
}

} // namespace
