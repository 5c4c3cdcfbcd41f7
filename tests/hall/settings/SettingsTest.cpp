/*
 * Runs the settings dialog from its switches to help, the fan page, logging out and gift codes.
 * Switches act at once and are written to a settings file, so the tests look at the running
 * client, at a restarted one and at the stored values. The other rows are judged by the dialog or
 * message they bring up and by the calls the server counts.
 */
#include "engine/storage/Settings.h"

#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "data/player/PlayerNotices.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "hall/feedback/FeedBackDlg.h"
#include "hall/help/HelpDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "support/ExpectedProblems.h"
#include "support/Harness.h"
#include "support/SettingsDialog.h"
#include "ui/widgets/Switch.h"

using namespace engine;

namespace {

class SettingsDialog : public testing::Test, public Harness {
protected:
    SettingsDialog() { logIn(); }

    void open() { settingsDialog::open(*this); }
};

TEST_F(SettingsDialog, SwitchesActAtOnceAndOutlastTheRun) {
    open();
    EXPECT_EQ(audio().music(), PlayAudioHelper::kLobbyMusic);
    tap("bt_music/switch");
    // An empty name means that no music is playing: the switch works at once, without closing the
    // dialog.
    EXPECT_EQ(audio().music(), "");
    tap("bt_notify/switch");

    // A restart makes the switches start from what was saved rather than from memory. The effect
    // switch wasn't touched and must still be on.
    restartClient();
    logIn();
    open();
    EXPECT_FALSE(get<Switch>("bt_music/switch").isOn());
    EXPECT_FALSE(get<Switch>("bt_notify/switch").isOn());
    EXPECT_TRUE(get<Switch>("bt_effect/switch").isOn());
    tap("bt_effect/switch");
    EXPECT_FALSE(PlayAudioHelper::getInstance().isEffectMusicOn());
}

TEST_F(SettingsDialog, ASwitchThatCantBeSavedSaysSoAndIsKeptByTheNextSaveThatCan) {
    namespace fs = std::filesystem;
    const fs::path file = files().dataFolder() / "settings.json";
    // Nothing is written over a folder, whoever writes.
    fs::remove(file);
    // The inner folder keeps the outer one from being empty, so a plain remove can't clear the way
    // either.
    fs::create_directories(file / "in the way");
    open();
    {
        // Lives for this block alone, so a problem reported by the later, successful save isn't
        // covered by it.
        const ExpectedProblems problems;
        tap("bt_music/switch");
        waitForText(tr("setting.not_saved", files().dataFolder().string()));
        EXPECT_EQ(problems.reports.size(), 1u);
    }
    EXPECT_FALSE(get<Switch>("bt_music/switch").isOn()) << "for this run";

    fs::remove_all(file);
    tap("bt_notify/switch");
    // The second tap changed the notify switch, but the save must carry the music switch too. The
    // default given is true, so false can only come from a stored value.
    EXPECT_FALSE(Settings().getBool("setting_BackgroundMusic", true));
    EXPECT_FALSE(Settings().getBool("setting_NOTIFY", true));
}

TEST_F(SettingsDialog, OpensAtTheFeedbackRowWhenAnAnswerWaits) {
    playerNotices().setHasNewFeedBack(2);
    open();
    EXPECT_FALSE(find("Button_setting/sp_tip"));
    const Node& dot = get("bt_feedback/sp_tip");
    // The dot's own place isn't clipped, which means the list has scrolled far enough to show the
    // feedback row.
    EXPECT_FALSE(dot.isClippedAt(dot.worldPosition()));
    playerNotices().setHasNewFeedBack(0);
    EXPECT_FALSE(dot.isVisible());
}

TEST_F(SettingsDialog, OffersOnlyAnotherVersionThatListsChanges) {
    settingsDialog::openAtTheBottom(*this);
    VersionData online;
    online.name = "1.0.1";
    // The changes are listed for both versions, so it is the version name alone that decides
    // whether they are offered.
    online.changes.lines = {"New rooms"};
    playerNotices().setOnlineVersionData(online);
    tap("bt_update");
    EXPECT_TRUE(showsText(tr("setting.no_version_update_tip")));
    EXPECT_FALSE(showsText("New rooms"));

    online.name = "1.2.0";
    playerNotices().setOnlineVersionData(online);
    tap("bt_update");
    EXPECT_TRUE(showsText("New rooms"));
}

TEST_F(SettingsDialog, HelpOpensAMomentAfterItsRowBehindASpinnerThatTheHelpTakesAway) {
    settingsDialog::openAtTheBottom(*this);
    tap("bt_help");
    EXPECT_TRUE(find("loading"));
    EXPECT_FALSE(topmost<HelpDlg>());
    // Taps a place and not the node, so whatever lies on top there receives the touch.
    tapAt(get("bt_feedback").worldBox().center());
    EXPECT_FALSE(topmost<FeedBackDlg>()) << "the spinner's mask takes the touches";
    // Together with the next run this sets the bounds: help must not be there after 0.1 seconds
    // and must be after 0.25.
    run(0.1f);
    EXPECT_FALSE(topmost<HelpDlg>());
    run(0.15f);
    EXPECT_TRUE(topmost<HelpDlg>());
    EXPECT_FALSE(find("loading"));
}

TEST_F(SettingsDialog, ShowsTheFanPageWhichTheBackKeyLeavesOpen) {
    open();
    tap("bt_fans");
    waitForText("Welcome to the Tamo fan page!");
    run(0.3f);
    pressBack();
    run(0.3f);
    EXPECT_TRUE(topmost<FansWebDlg>());
    EXPECT_FALSE(showsText(tr("setting.tip_dlg_tip_content")));
}

TEST_F(SettingsDialog, LogsOutOnlyWhenConfirmed) {
    open();
    answerDialog("Log Out");
    // The row and the confirming button share the label "Log Out", so logging out takes the same
    // answer twice. Staying must send nothing.
    answerDialog("Stay");
    EXPECT_EQ(callCount("Userinfo.onuserlogout"), 0u);

    answerDialog("Log Out");
    answerDialog("Log Out");
    EXPECT_TRUE(find("Button_visitor"));
    EXPECT_EQ(callCount("Userinfo.onuserlogout"), 1u);
}

TEST_F(SettingsDialog, SendsOnlyWellFormedGiftCodesAndShowsWhatCameOfThem) {
    // The first two have 7 and 9 characters, the third has 8 but with a hyphen. The last has 4
    // letters that take 8 bytes in UTF-8, so counting bytes wouldn't be enough to turn it away.
    for (const char* code : {"WELCOME", "WELCOME 1", "WELCOM-1", "ÄÖÜß"})
        SettingDlg::redeemCode(code, nullptr);
    step();
    EXPECT_EQ(callCount("Cdkeys.getaward"), 0u);

    // The order counts: the second WELCOME1 meets its limit because the first was accepted.
    const std::pair<const char*, std::string> cases[] = {{"LAUNCH25", tr("setting.timeerror")},
                                                         {"WELCOME1", "You received 5,000 chips!"},
                                                         {"WELCOME1", tr("setting.limiterror")}};
    for (const auto& [code, outcome] : cases) {
        SettingDlg::redeemCode(code, nullptr);
        waitForText(outcome);
    }
    // The 5,000 chips are added to the starting 10,000 once, in spite of the code being sent
    // twice.
    EXPECT_EQ(get<Label>("Text_money").text(), "15K");
}

} // namespace
