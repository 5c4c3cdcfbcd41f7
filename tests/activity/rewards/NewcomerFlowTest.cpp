#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RegisterAwardItem.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "engine/scene/Sprite.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "server/World.h"
#include "support/Harness.h"
#include "support/Tutorial.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ShowAwardModelDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/ButtonEx.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr float kDay = 24 * 60 * 60;
// The first days of content/awards.json on the server.
constexpr std::int64_t kRegisterChips[] = {2000, 3000};

class NewcomerFlow : public testing::Test, public Harness {
protected:
    RegisterAwardDlg& awaitGifts() {
        waitUntil(
            [this] {
                const auto* gifts = topmost<RegisterAwardDlg>();
                return gifts && !gifts->isBusy() && gifts->claimButton()->isEnabled() &&
                       !LoadingHelper::getInstance().parent();
            },
            "the welcome gifts");
        return *topmost<RegisterAwardDlg>();
    }

    template <class Dialog>
    Dialog& await() {
        waitUntil([this] { return topmost<Dialog>() && !topmost<Dialog>()->isBusy(); }, typeid(Dialog).name());
        return *topmost<Dialog>();
    }

    void close(CommonPopupDlgBase& dialog) {
        const RefPtr<CommonPopupDlgBase> kept(&dialog);
        waitUntil([&] { return !dialog.isBusy() && !LoadingHelper::getInstance().parent(); }, "a settled dialog");
        tap(dialog.closeButton);
        waitUntil([&] { return !kept->parent(); }, "the dialog to close");
    }

    void closeTopDialog() { close(await<CommonPopupDlgBase>()); }

    /// The same player, some days later by the clocks of the client and the server.
    void comeBack(int days) {
        restartClient();
        advanceTime(kDay * static_cast<float>(days));
        step();
        tap(waitFor("Button_visitor"));
    }

    bool isLit(const std::string& button) const { return find(button + "/Arm_shine") != nullptr; }

    /// Signs in for the day in the daily sign-in, which then stamps it.
    void signIn() {
        tap("Button_sign");
        waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
        answerDialog(tr("common.common_confirm_btn_label"));
        closeTopDialog();
    }

    void claimLoginAward() {
        tap("Button_login");
        auto& award = await<LoginAwardDlg>();
        waitUntil([this] { return !LoadingHelper::getInstance().parent(); });
        tap("Button_ok");
        waitUntil([&] { return award.award().outTime > 0; }, "the next login award");
        waitUntil([this] { return !topmost<CoinsFalling>(); }, "the end of the coins");
        close(award);
    }
};

} // namespace

TEST_F(NewcomerFlow, ANewAccountIsWelcomedGuidedThroughTheLobbyAndComesBackOnTheFollowingDays) {
    // The first login: the register award's first day, then its guide.
    tap(waitFor("Button_visitor"));
    RegisterAwardDlg& gifts = awaitGifts();
    const std::int64_t start = serverChips();
    EXPECT_TRUE(isLit("Button_sign"));
    EXPECT_TRUE(isLit("Button_login"));
    tap(gifts.claimButton());
    waitUntil([this] { return topmost<RookieHelperLayer3>(); }, "the guide after the first day", 15);
    EXPECT_EQ(serverChips(), start + kRegisterChips[0]);
    EXPECT_FALSE(topmost<WizardTips>()) << "the tutorial waits for the gifts to close";
    tapAt({10, 10});
    run(0.5f);
    EXPECT_FALSE(topmost<RegisterAwardDlg>());
    EXPECT_FALSE(topmost<SystemAwardNoticeDlg>()) << "no notices at the very first login";

    // The lobby's tutorial: each press of the button that the bubble points at moves it on, and the server keeps it.
    run(1.1f);
    const std::vector<std::pair<std::string, std::function<void()>>> presses{
        {"Panel_user", [this] { closeTopDialog(); }},     {"Button_store", [this] { closeTopDialog(); }},
        {"Button_rank", [this] { closeTopDialog(); }},    {"Button_friend", [this] { closeTopDialog(); }},
        {"Button_setting", [this] { closeTopDialog(); }}, {"Button_msg", [this] { closeTopDialog(); }},
    };
    for (int step = 0; step < std::ssize(presses); ++step) {
        const auto& [button, closeIt] = presses[static_cast<std::size_t>(step)];
        ASSERT_EQ(tutorial::pointedAt(*this), button) << step;
        tap(button);
        EXPECT_EQ(tutorial::serverProgress(*this).h_step, step + 1);
        closeIt();
        run(1.1f);
    }
    // The daily sign-in and the login award are claimed on the way.
    ASSERT_EQ(tutorial::pointedAt(*this), "Button_sign");
    signIn();
    EXPECT_FALSE(isLit("Button_sign"));
    run(1.1f);
    ASSERT_EQ(tutorial::pointedAt(*this), "Button_login");
    claimLoginAward();
    EXPECT_FALSE(isLit("Button_login")) << "the next login award counts down";
    // The task center has no button: its step passes by itself.
    EXPECT_EQ(tutorial::serverProgress(*this).h_step, wizardStep::kTask);
    EXPECT_FALSE(topmost<WizardTips>());
    run(4 + 1.1f);
    ASSERT_EQ(tutorial::pointedAt(*this), "Button_invite");
    tap("Button_invite");
    closeTopDialog();
    EXPECT_EQ(tutorial::serverProgress(*this).h_step, WizardStatus::kDone);
    run(5);
    EXPECT_FALSE(topmost<WizardTips>());
    const std::int64_t afterFirstDay = serverChips();

    // The next day: the register award's second day, the notice board, the new day's sign-in and login award.
    comeBack(1);
    RegisterAwardDlg& secondDay = awaitGifts();
    EXPECT_TRUE(secondDay.cell(0)->gettedMark()->isVisible());
    EXPECT_EQ(secondDay.cell(1)->itemState(), RegisterAwardItem::ItemSate::Today);
    EXPECT_TRUE(isLit("Button_sign"));
    EXPECT_TRUE(isLit("Button_login"));
    tap(secondDay.claimButton());
    waitUntil([&] { return secondDay.closeButton->isVisible(); }, "the end of the coins", 15);
    EXPECT_FALSE(topmost<RookieHelperLayer3>()) << "the guide follows the first day only";
    EXPECT_EQ(serverChips(), afterFirstDay + kRegisterChips[1]);
    close(secondDay);
    close(await<SystemAwardNoticeDlg>());
    run(5);
    EXPECT_FALSE(topmost<WizardTips>()) << "the tutorial is over";
    signIn();
    EXPECT_FALSE(isLit("Button_sign"));
    EXPECT_EQ(playerAwards().get_sign_award_info().signedTimes, 2);
    claimLoginAward();
    EXPECT_FALSE(isLit("Button_login"));

    // A day missed: the third day's gift waits, and the dots are lit again.
    comeBack(2);
    RegisterAwardDlg& fourthDay = awaitGifts();
    EXPECT_TRUE(fourthDay.cell(2)->isCovered());
    EXPECT_EQ(fourthDay.cell(3)->itemState(), RegisterAwardItem::ItemSate::Today);
    EXPECT_TRUE(isLit("Button_sign"));
    EXPECT_TRUE(isLit("Button_login"));
}
