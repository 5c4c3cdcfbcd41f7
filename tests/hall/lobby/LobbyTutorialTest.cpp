/*
 * Walks the lobby tutorial on a client and a test server and checks which button the bubble points
 * at, when the next step comes and which step the server has stored. A test that needs a running
 * tutorial begins with startAt, which puts the step on the server before the welcome gifts close,
 * and returns once the bubble has had time to open. WizardHelper's single instance holds the
 * client's progress, and tutorial::serverProgress reads the server's, so a step can be compared on
 * both sides. kBubbles is walked in order by one test, while kPresses gives one parameterized test
 * per entry.
 */
#include "activity/rewards/RookieHelperLayer2.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "hall/lobby/HallView.h"
#include "login/LoginHelper.h"
#include "support/Harness.h"
#include "support/Tutorial.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Each check of the walk comes kOpening into a step: step 0 at 1.1 s, step 1 at 5.1 s, step 9 at
// 37.1 s.
constexpr float kStepSeconds = 4;
/// Until a step's bubble has opened.
constexpr float kOpening = 1.1f;

// Harness is a public base because the presses in kPresses call tap and pressBack from outside the
// class.
class LobbyTutorial : public testing::Test, public Harness {
protected:
    /// A new player, whose tutorial the server has at that step, closes the welcome gifts.
    void startAt(int step) {
        claimFirstGift();
        // A new player is at step 0 already. Another step must be stored while the gifts are still
        // open, as the tap below lets the tutorial begin.
        if (step != 0)
            keepProgress(step);
        tapAt({10, 10});
        run(kOpening);
    }

    // Saves the step and then queries it, so that server and client both hold it. The other fields
    // of the status go out with their defaults.
    void keepProgress(int step) {
        WizardStatus status;
        status.h_step = step;
        WizardHelper::upLoadWizardInfo(status);
        WizardHelper::getInstance().queryWizardInfoFromServer();
        run(0.2f);
    }

    // Works for whichever popup is on top, since it destroys the dialog itself instead of looking
    // for a close button. A dialog that is still busy is waited for first.
    void closeDialog() {
        CommonPopupDlgBase* dialog = nullptr;
        waitUntil([&] { return (dialog = topmost<CommonPopupDlgBase>()) && !dialog->isBusy(); }, "a dialog");
        dialog->destroy();
        run(0.5f);
    }
};

// A null button marks a step without a bubble, and its textKey is not read. With a button box from
// y 600 to 660, below asks for a bubble that ends at 600 or less, otherwise for one that starts at
// 660 or more.
struct Bubble {
    int step;
    const char* button;
    const char* textKey;
    bool below;
};

// The order counts, for the walk expects the entries one after another. Step 8 shows nothing but
// still takes its four seconds.
const Bubble kBubbles[] = {
    {0, "Panel_user", "ui_wizard.hall_user_info", false},
    {1, "Button_store", "ui_wizard.hall_store", false},
    {2, "Button_rank", "ui_wizard.hall_fame", false},
    {3, "Button_friend", "ui_wizard.hall_friend", false},
    {4, "Button_setting", "ui_wizard.hall_setting", false},
    {5, "Button_msg", "ui_wizard.hall_message", false},
    {6, "Button_sign", "ui_wizard.hall_sign", true},
    {7, "Button_login", "ui_wizard.hall_login_award", true},
    {8, nullptr, nullptr, false},
    {9, "Button_invite", "ui_wizard.hall_invite", true},
};

} // namespace

TEST_F(LobbyTutorial, EachStepPointsAtItsButtonFromItsSideAndTheNextFollowsAfterFourSeconds) {
    startAt(0);
    for (const Bubble& expected : kBubbles) {
        SCOPED_TRACE(expected.step);
        EXPECT_EQ(WizardHelper::getInstance().getCurrentHallStep(), expected.step);
        if (!expected.button) {
            EXPECT_FALSE(topmost<WizardTips>()) << "the task center has no button";
        } else {
            // Stops the test when no bubble is up, because its box is read through the pointer
            // below.
            ASSERT_EQ(tutorial::pointedAt(*this), expected.button);
            EXPECT_TRUE(showsText(tr(expected.textKey)));
            const Rect tip = topmost<WizardTips>()->worldBox();
            const Rect button = get(expected.button).worldBox();
            if (expected.below)
                EXPECT_LE(tip.maxY(), button.y);
            else
                EXPECT_GE(tip.y, button.maxY());
        }
        run(kStepSeconds);
    }
    // The re-checks have ended, and the last step waits for its button.
    EXPECT_EQ(WizardHelper::getInstance().getCurrentHallStep(), wizardStep::kInvite);
    tap("Button_invite");
    EXPECT_TRUE(WizardHelper::getInstance().isHallWizardAllFinished());
    EXPECT_FALSE(topmost<WizardTips>());
    EXPECT_EQ(tutorial::serverProgress(*this).h_step, WizardStatus::kDone);
}

// The step in next is both what the server must hold while the dialog is open and the one whose
// button is pointed at afterwards.
struct Press {
    const char* name;
    int step;
    std::function<void(LobbyTutorial&)> press;
    /// What follows once the dialog that the press opened has gone.
    int next;
    const char* nextButton;
};

// GoogleTest finds this by argument lookup and names the case in its messages, where it would
// otherwise print the struct's bytes.
void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

// The settings button appears twice: at its own step it moves the tutorial on, at the ranks' step
// it leaves the step as it was. The task center is opened by a direct call, having no button to
// tap.
const Press kPresses[] = {
    {"SettingsAtItsStep", wizardStep::kSetting, [](LobbyTutorial& game) { game.tap("Button_setting"); },
     wizardStep::kMessage, "Button_msg"},
    {"SettingsAtTheRanksStep", wizardStep::kFame, [](LobbyTutorial& game) { game.tap("Button_setting"); },
     wizardStep::kFame, "Button_rank"},
    {"BackKey", wizardStep::kUserInfo, [](LobbyTutorial& game) { game.pressBack(); }, wizardStep::kUserInfo,
     "Panel_user"},
    {"TaskCenter", wizardStep::kTask, [](LobbyTutorial&) { HallView::onGoTaskCenter(); }, wizardStep::kInvite,
     "Button_invite"},
};

class APress : public LobbyTutorial, public testing::WithParamInterface<Press> {};

TEST_P(APress, EndsTheStepDoneOnlyAtItsOwnButtonAndTheDialogsGoingShowsWhatIsNext) {
    startAt(GetParam().step);
    GetParam().press(*this);
    EXPECT_FALSE(topmost<WizardTips>());
    EXPECT_FALSE(WizardHelper::getInstance().isHallWizardRunning());
    // While the dialog is open, nothing moves on by itself.
    run(kStepSeconds + 1);
    // Five seconds exceed one step, so a timer that outlived the press would have moved the server
    // past this step.
    EXPECT_EQ(tutorial::serverProgress(*this).h_step, GetParam().next);
    EXPECT_FALSE(topmost<WizardTips>());
    closeDialog();
    run(kOpening);
    EXPECT_EQ(tutorial::pointedAt(*this), GetParam().nextButton);
}

INSTANTIATE_TEST_SUITE_P(, APress, testing::ValuesIn(kPresses), [](const auto& info) { return info.param.name; });

TEST_F(LobbyTutorial, OnceFinishedThePressesOnlyOpenTheirDialogs) {
    startAt(WizardStatus::kDone);
    // Counted after the start, so that only calls caused by the presses could raise it.
    const std::size_t saves = callCount("Userinfo.getguide");
    for (const char* button : {"Button_setting", "Panel_user", "Button_msg"}) {
        tap(button);
        closeDialog();
    }
    run(kStepSeconds + 1);
    EXPECT_FALSE(topmost<WizardTips>());
    EXPECT_EQ(callCount("Userinfo.getguide"), saves);
}

TEST_F(LobbyTutorial, APlayerWhoNeverClosedTheGiftsGetsNone) {
    logIn();
    ASSERT_EQ(WizardHelper::getInstance().getCurrentHallStep(), 0);
    // This is the button of step 0, so its press would end that step if the tutorial had begun.
    tap("Panel_user");
    closeDialog();
    run(kStepSeconds + 1);
    EXPECT_FALSE(topmost<WizardTips>());
    EXPECT_EQ(WizardHelper::getInstance().getCurrentHallStep(), 0);
}

TEST_F(LobbyTutorial, LeavingTheLobbyCutsTheStepShortAndItComesAgainAfterTheNextDialog) {
    startAt(wizardStep::kStore);
    tap("Button_tamo_roomlist");
    waitFor("Button_menu");
    EXPECT_FALSE(WizardHelper::getInstance().isHallWizardRunning());
    EXPECT_EQ(tutorial::serverProgress(*this).h_count, 1);
    pressBack();
    waitForLobby();
    run(kStepSeconds + 1);
    EXPECT_FALSE(topmost<WizardTips>());
    // The friends' button belongs to another step, so the store's step is still open when this
    // dialog goes.
    tap("Button_friend");
    closeDialog();
    run(kOpening);
    EXPECT_EQ(tutorial::pointedAt(*this), "Button_store");
}

TEST_F(LobbyTutorial, TheRegisterGuideDimsTheScreenOnlyWhileTodaysGiftWaits) {
    logIn();
    const RookieHelperLayer2* guide = HallView::addRegisterHelperLayer(runningScene());
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->z(), 20001);
    EXPECT_EQ(guide->tag(), 202);
    EXPECT_EQ(guide->position(), Vec2(0, 0));

    // Changes a copy and publishes it as an event. With the day index at kDays no gift is left,
    // and the call returns null.
    RegisterAwardInfo over = playerAwards().get_register_awardInfo();
    over.dayIndex = RegisterAwardInfo::kDays;
    playerHub().notify_event(over);
    EXPECT_FALSE(HallView::addRegisterHelperLayer(runningScene()));
}

TEST_F(LobbyTutorial, ABubbleUpWhenTheSessionEndsIsGoneInTheNext) {
    startAt(0);
    ASSERT_EQ(tutorial::pointedAt(*this), "Panel_user");
    LoginHelper::returnToLogin();
    logIn();
    run(kStepSeconds + 1);
    EXPECT_FALSE(topmost<WizardTips>());
}
