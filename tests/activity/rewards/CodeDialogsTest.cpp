/*
 * Types codes into the invitation and gift-code dialogs as a player would and checks which codes
 * are stopped on the client, which reach the server and who is paid. Each test starts logged in;
 * enter fills the field and presses the send button, while callCount tells a local refusal from
 * one by the server. Stalled calls show that a dialog closed early is freed and that its reply is
 * still told to the player.
 */
#include "activity/rewards/CDKeyInputDlg.h"
#include "activity/rewards/RegisterGuideDlg.h"
#include "activity/rewards/RegisterInvitationCodeInputDlg.h"
#include "activity/rewards/RegisterInvitationCodeTipsDlg.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextField.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/settings/WebDlg.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr char kInvite[] = "Friend.reginvite";
constexpr char kRedeem[] = "Cdkeys.getaward";

class CodeDialogs : public testing::Test, public Harness {
protected:
    CodeDialogs() { logIn(); }

    // Adds the dialog straight to the scene, past the code that normally opens it, so its
    // callbacks are unset until a test sets them. The 0.4 seconds let it finish appearing.
    template <class Dialog, class... Args>
    Dialog* open(const Args&... args) {
        auto* dialog = runningScene()->add(create<Dialog>(args...), {.z = zOrder::dialog});
        run(0.4f);
        return dialog;
    }
    RegisterInvitationCodeInputDlg* openInvitation() {
        return open<RegisterInvitationCodeInputDlg>("Invited?", "Your friend's id", "Send", "");
    }
    void enter(const std::string& code) {
        // Typing adds to what the field holds, so the text of the last attempt is removed first.
        get<TextField>("code").setText("");
        tap("code");
        type(code);
        click("button1");
    }
    /// Gives up waiting by the spinner's button, and closes the dialog under it.
    void closeDialog() {
        tap("loading/close");
        run(0.2f);
        tap("close");
        run(0.4f);
    }
    // Returns the id rather than a pointer, so nothing that belongs to the server's world is kept
    // outside onServer.
    server::PlayerId addPerson() {
        return onServer([](server::World& world) {
            server::Player person;
            person.type = server::Player::kGuest;
            return world.players.add(std::move(person))->id;
        });
    }
    std::int64_t chipsOf(server::PlayerId id) const {
        return onServer([id](server::World& world) { return world.players.find(id)->chips; });
    }
};

TEST_F(CodeDialogs, TheRegisterGuideIgnoresTheBackKey) {
    auto* board = create<SystemAwardNoticeDlg>();
    board->showOnScene(0);
    run(0.4f);
    open<RegisterGuideDlg>("Welcome", "Collect your award", "Collect", "freechip_bankruptcy.png");
    // Two dialogs are open, so the key could be swallowed by the guide or passed on to the board;
    // both must still be there.
    pressBack();
    run(0.4f);
    EXPECT_TRUE(topmost<RegisterGuideDlg>());
    EXPECT_TRUE(topmost<SystemAwardNoticeDlg>()) << "the key goes no further";
    tapText("Collect");
    run(0.4f);
    EXPECT_FALSE(topmost<RegisterGuideDlg>());

    int answers = 0;
    auto* tips = open<RegisterInvitationCodeTipsDlg>("Invited?", "Have a code?", "No", "Yes", "");
    tips->button2Callback = [&](Node*) { ++answers; };
    tapText("Yes");
    run(0.4f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(topmost<RegisterInvitationCodeTipsDlg>());
}

TEST_F(CodeDialogs, AnInvitationNamesAnotherPlayerWhoIsPaidForIt) {
    const server::PlayerId friendId = addPerson();
    const std::int64_t friendChips = chipsOf(friendId);
    auto* dialog = openInvitation();
    // Without a callback a valid id does nothing, and the same id is accepted at the end of the
    // test.
    enter(std::to_string(friendId));
    EXPECT_EQ(callCount(kInvite), 0u) << "the opener must ask for it";

    int asked = 0;
    dialog->button1Callback = [&](Node*) { ++asked; };
    // The player's own id is refused on the client: the callback runs, but no call is made.
    enter(std::to_string(currentUserId()));
    EXPECT_TRUE(showsText(tr("rookie_award.invitation_code_err")));
    EXPECT_EQ(callCount(kInvite), 0u);

    for (const std::string& code : {std::string(), std::string("4294967296999"), std::string("12ab")}) {
        // Four seconds let the last error message go, so that the next check sees a new one. Each
        // of these codes does reach the server, which makes three calls.
        run(4);
        enter(code);
        EXPECT_TRUE(showsText(tr("rookie_award.invitation_code_err"))) << code;
        EXPECT_TRUE(topmost<RegisterInvitationCodeInputDlg>());
        EXPECT_TRUE(get<Button>("button1").isEnabled());
    }
    EXPECT_EQ(callCount(kInvite), 3u);

    run(4);
    enter(std::to_string(friendId));
    EXPECT_TRUE(showsText(tr("rookie_award.invitation_code_ok")));
    EXPECT_FALSE(topmost<RegisterInvitationCodeInputDlg>());
    EXPECT_EQ(chipsOf(friendId), friendChips + 300);
    // One for the player's own id, three for the bad codes and one for the friend's; the very
    // first try had no callback.
    EXPECT_EQ(asked, 5);
}

TEST_F(CodeDialogs, ClosingWhileTheServerThinksIsHarmless) {
    auto* invitation = openInvitation();
    invitation->button1Callback = [](Node*) {};
    // Weak, so the test itself does not keep the dialog alive; once the reply has come nothing may
    // hold it any more.
    WeakPtr<RegisterInvitationCodeInputDlg> kept = invitation;
    spoil(kInvite, server::Fault::stall());
    enter(std::to_string(addPerson()));
    closeDialog();
    mendServer();
    run(0.5f);
    EXPECT_FALSE(kept.get());
    EXPECT_TRUE(showsText(tr("rookie_award.invitation_code_ok")));

    SettingDlg::onCDKey();
    run(0.4f);
    WeakPtr<CDKeyInputDlg> code = topmost<CDKeyInputDlg>();
    spoil(kRedeem, server::Fault::stall());
    enter("WELCOME1");
    closeDialog();
    EXPECT_FALSE(topmost<CDKeyInputDlg>());
    mendServer();
    run(0.5f);
    EXPECT_FALSE(code.get());
    EXPECT_TRUE(showsText("You received 5,000 chips!"));
}

TEST_F(CodeDialogs, TheCodeInputHandsOverWhatWasTyped) {
    auto* dialog = open<CDKeyInputDlg>("Code", "Type it", "Send", "Fans", "");
    dialog->show();
    run(0.4f);
    std::vector<std::string> sent;
    dialog->setSendCodeCallBack([&](const std::string& code) { sent.push_back(code); });
    // An empty field is handed over as an empty string, so checking the code is left to whoever
    // set the callback.
    tap("button1");
    enter("ABC");
    EXPECT_THAT(sent, testing::ElementsAre("", "ABC"));
    EXPECT_TRUE(topmost<CDKeyInputDlg>());

    auto* echoed = dialog->createEditBox({276, 46}, "common_editbox_bg.png");
    echoed->setText("XYZ");
    dialog->editBoxReturn(*echoed);
    EXPECT_EQ(echoed->text(), "");
    EXPECT_TRUE(std::ranges::any_of(echoed->children(), [](const RefPtr<Node>& child) {
        const auto* echo = dynamic_cast<const Label*>(child.get());
        return echo && echo->text() == "XYZ";
    }));

    tap("button2");
    run(0.4f);
    EXPECT_FALSE(topmost<CDKeyInputDlg>()) << "closes without a callback too";
}

TEST_F(CodeDialogs, TheSettingsAndTheNoticeBoardCheckCodesTheirWay) {
    SettingDlg::onCDKey();
    run(0.4f);
    // The first code has seven characters and the second has eight with a hyphen. Both are refused
    // before any call, whereas WELCOME1, eight letters and digits, is sent.
    for (const char* code : {"WELCOME", "WELCOM-1"}) {
        enter(code);
        EXPECT_TRUE(showsText(tr("setting.cdkeyerror"))) << code;
        run(4);
    }
    EXPECT_EQ(callCount(kRedeem), 0u);
    tap("button2");
    run(0.4f);
    tap("close");
    run(0.4f);

    // With lettersAndDigitsOnly off, the same hyphenated code goes to the server, and its refusal
    // leaves the button enabled for another try.
    SettingDlg::onCDKey({.lettersAndDigitsOnly = false, .picture = "free_chip_register_award_dlg_img.png"});
    run(0.4f);
    enter("WELCOM-1");
    EXPECT_EQ(callCount(kRedeem), 1u);
    EXPECT_TRUE(showsText(tr("setting.cdkeyerror")));
    EXPECT_TRUE(get<Button>("button1").isEnabled());
}

} // namespace
