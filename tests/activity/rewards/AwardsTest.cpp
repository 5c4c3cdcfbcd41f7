/*
 * Drives the daily-reward dialogs through a real client against a test server: the first-days
 * register gifts, the monthly sign-in and the login award. The fixture logs in, opens a dialog and
 * waits until it is neither busy nor covered by the loading spinner; a test then claims and
 * compares the cells on screen with the server's chips and the client's stored award data. Days
 * pass by restarting the client and moving the clocks, and awkward replies are put in with spoil
 * before the call that should meet them. Parameterized suites cover replies with no gift for the
 * day, notices that suit their gift, and dialogs closed while a call is pending.
 */
#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/DailySignGift.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RegisterAwardItem.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/share/ShareEntryDlg.h"
#include "server/World.h"
#include "support/Harness.h"
#include "ui/dialogs/DlgBase.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ShowAwardModelDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/ButtonEx.h"

#include <gmock/gmock.h>

using namespace engine;
using server::Fault;
using State = RegisterAwardItem::ItemSate;
using Day = DailySignGift::DailySignGiftType;

namespace {

// In seconds, the unit of the fixture's time helpers. The value 86400 and the half day less two
// minutes, 43080, are both whole numbers that a float holds exactly.
constexpr float kDay = 24 * 60 * 60;
// The first days of content/awards.json on the server.
constexpr std::int64_t kFirstRegisterChips = 2000;
// Added to the first day's chips when both days are claimed: 2000 + 3000 puts the player 5000
// above the starting balance.
constexpr std::int64_t kSecondRegisterChips = 3000;

// Holds the steps that the suites below share. The parameterized fixtures derive from it, so a
// change to a wait here changes the timing of their tests too.
class Awards : public testing::Test, public Harness {
protected:
    /// A guest who has never played, up to the lobby and the welcome gifts over it.
    RegisterAwardDlg& enterAsNewPlayer() {
        tap(waitFor("Button_visitor"));
        return awaitRegisterAward();
    }

    RegisterAwardDlg& awaitRegisterAward() {
        // Being on screen is not enough: the dialog must have its data, its claim button must be
        // enabled and the spinner must be gone. A tap sent earlier could miss the button, and the
        // tests that follow claim straight away.
        waitUntil([this] {
            const auto* gifts = topmost<RegisterAwardDlg>();
            return gifts && !gifts->isBusy() && gifts->claimButton()->isEnabled() &&
                   !LoadingHelper::getInstance().parent();
        });
        return *topmost<RegisterAwardDlg>();
    }

    /// The same guest, the next day by the clocks of the client and the server.
    void comeBackTomorrow(int days = 1) { comeBackAfter(kDay * static_cast<float>(days)); }

    void comeBackAfter(float seconds) {
        // The client restarts before the clocks move, so no dialog of the old session lives
        // through the jump. One step then lets the new client run before its login button is
        // looked for.
        restartClient();
        advanceTime(seconds);
        step();
        tap(waitFor("Button_visitor"));
    }

    /// Once the coins have fallen, the gifts can be closed; after a guest's first day, the guide over them closes them.
    void claim(RegisterAwardDlg& gifts) {
        tap(gifts.claimButton());
        // Two endings count, because on a guest's first day the close button stays hidden and the
        // guide appears in its place. Waiting for the button alone would hang on that day.
        waitUntil([&] { return gifts.closeButton->isVisible() || guide(gifts); }, "the end of the coins");
    }

    RookieHelperLayer3* guide(const RegisterAwardDlg& gifts) const {
        // Gives the guide layer that lies over exactly these gifts, or null when there is none, so
        // claim can use the result as a condition.
        return topmost<RookieHelperLayer3>([&](RookieHelperLayer3& layer) { return layer.isBelow(&gifts); });
    }

    template <class Dialog>
    Dialog& open(const std::string& button) {
        tap(button);
        // Asks for the dialog anew on each poll, since it may not exist yet right after the tap.
        // With a stalled server this wait would not end, so the tests of pending calls click and
        // take the dialog directly.
        waitUntil([this] {
            return topmost<Dialog>() && !topmost<Dialog>()->isBusy() && !LoadingHelper::getInstance().parent();
        });
        return *topmost<Dialog>();
    }

    // The pointer from find serves as the answer: a node means lit, null means out.
    bool isSignDotLit() const { return find("Button_sign/Arm_shine"); }
};

TEST_F(Awards, ANewPlayerClaimsADayAtATimeAndClosesTheGiftsOnlyOnceClaimed) {
    int closings = 0;
    // The counter is declared before the subscription, so it is destroyed after it and the
    // callback cannot write to a dead local.
    const Subscription heard = events().listen(kRegisterAwardDestroyedEvent, [&] { ++closings; });
    RegisterAwardDlg& gifts = enterAsNewPlayer();
    // Read once the gifts are up, so that whatever the login itself pays is already in the balance
    // and the later differences are the register award alone.
    const std::int64_t before = serverChips();
    EXPECT_FALSE(gifts.closeButton->isVisible());
    EXPECT_EQ(gifts.cell(0)->itemState(), State::Today);
    EXPECT_EQ(gifts.cell(1)->itemState(), State::Future);
    // The back key must not dismiss unclaimed gifts. Comparing addresses also shows that the same
    // dialog stayed, not that a second one replaced it.
    goBack();
    EXPECT_EQ(topmost<RegisterAwardDlg>(), &gifts);

    claim(gifts);
    EXPECT_TRUE(gifts.cell(0)->gettedMark()->isVisible());
    EXPECT_FALSE(gifts.claimButton()->isEnabled());
    EXPECT_EQ(serverChips(), before + kFirstRegisterChips);
    EXPECT_EQ(playerAwards().get_free_chip_datas().registerAward, 0);

    // After the first day the guide lights the last day's gift, and a touch anywhere closes the gifts.
    RookieHelperLayer3* lastDay = guide(gifts);
    // An assertion rather than an expectation, because the next checks dereference the guide.
    ASSERT_TRUE(lastDay);
    EXPECT_FALSE(gifts.closeButton->isVisible());
    EXPECT_EQ(lastDay->z(), 1000);
    // The guide's first child is the lit area. Its centre must fall within 0.01 of the centre of
    // cell 4, the fifth day when counting from 0.
    const auto* light = dynamic_cast<const Layout*>(lastDay->children().front().get());
    ASSERT_TRUE(light);
    EXPECT_LT((light->worldBox().center() - gifts.cell(4)->worldBox().center()).length(), 0.01f);
    // A corner far from the lit gift, to show that the place of the touch does not matter. The
    // half second that follows covers the closing.
    tapAt({10, 10});
    run(0.5f);
    EXPECT_FALSE(topmost<RegisterAwardDlg>());
    // Exactly one event for one closing; a second would make listeners react twice.
    EXPECT_EQ(closings, 1);

    // A returning player sees the notice board once the gifts close.
    comeBackTomorrow();
    RegisterAwardDlg& secondDay = awaitRegisterAward();
    EXPECT_EQ(secondDay.cell(0)->itemState(), State::Past);
    EXPECT_TRUE(secondDay.cell(0)->gettedMark()->isVisible());
    EXPECT_EQ(secondDay.cell(1)->itemState(), State::Today);
    claim(secondDay);
    EXPECT_TRUE(secondDay.cell(1)->gettedMark()->isVisible());
    EXPECT_EQ(serverChips(), before + kFirstRegisterChips + kSecondRegisterChips);
    tap(secondDay.closeButton);
    waitUntil([this] { return topmost<SystemAwardNoticeDlg>(); }, "the notice board");

    // A missed day stays covered, and after the fifth day the gifts no longer come.
    comeBackTomorrow(2);
    // Days one and two are claimed and two more days have passed, so this is day four: index 2 was
    // missed and index 3 is today.
    RegisterAwardDlg& fourthDay = awaitRegisterAward();
    EXPECT_TRUE(fourthDay.cell(2)->isCovered());
    EXPECT_EQ(fourthDay.cell(3)->itemState(), State::Today);
    // Day four plus two is day six, past the five gifts, so the login goes straight to the notice
    // board.
    comeBackTomorrow(2);
    waitUntil([this] { return topmost<SystemAwardNoticeDlg>(); }, "the notice board");
    EXPECT_FALSE(topmost<RegisterAwardDlg>());
}

TEST_F(Awards, AFacebookPlayerInvitedByAFriendHearsWhoAfterTheFirstDay) {
    // The platform's answer holds one app request, which stands for the friend's invitation. It is
    // scripted before the login.
    script().appRequests = platform::Script::Answer{platform::kSucceeded, R"([{"id": "1"}])"};
    tap(waitFor("Button_facebook"));
    RegisterAwardDlg& gifts = awaitRegisterAward();
    // Set before the claim, because the text that follows the claim carries this name.
    playerAwards().setInviteFriendName("Ann Rivers");
    tap(gifts.claimButton());
    waitForText(tr("login.fb_invited_content", "Ann Rivers"));
    // While the notice about the friend is open the gifts cannot be closed; answering it is what
    // brings the close button.
    EXPECT_FALSE(gifts.closeButton->isVisible());
    answerDialog(tr("common.common_confirm_btn_label"));
    EXPECT_TRUE(gifts.closeButton->isVisible());
}

// The free-chips menu keeps one dialog and shows it again and again.
TEST_F(Awards, AGiftsDialogShownASecondTimeStillFinishesItsClaim) {
    // The test holds its own reference, since removeFromParent takes the dialog out of the scene
    // and the same object has to be shown again below.
    const RefPtr<RegisterAwardDlg> gifts(&enterAsNewPlayer());
    gifts->removeFromParent();
    run(0.2f);
    gifts->showOnScene();
    // Showing the dialog again starts its loading again, so the claim has to wait as it did the
    // first time.
    awaitRegisterAward();
    claim(*gifts);
    EXPECT_TRUE(gifts->cell(0)->gettedMark()->isVisible());
}

TEST_F(Awards, AClaimThatFailsCanBeTriedAgainAndOneThatConfirmsNoDayEndsTheGifts) {
    RegisterAwardDlg& gifts = enterAsNewPlayer();
    const std::int64_t before = serverChips();
    // A refused claim leaves the day open: the button stays enabled and no mark is stamped, so the
    // next tap is a true second try. The count of 1 spends this fault on the first tap.
    spoil("Regaward.getregaward", Fault::refuse(), 1);
    tap(gifts.claimButton());
    waitForText(tr("common.common_network_err_tips"));
    EXPECT_TRUE(gifts.closeButton->isVisible());
    EXPECT_TRUE(gifts.claimButton()->isEnabled());
    EXPECT_FALSE(gifts.cell(0)->gettedMark()->isVisible());

    // The reply itself succeeds but its is_award is 0. Unlike the refusal above this is final: the
    // claim button goes dead, yet nothing is stamped or paid.
    spoil("Regaward.getregaward", Fault::answer(R"({"flag": 1, "success": {"is_award": 0}})"), 1);
    tap(gifts.claimButton());
    waitForText(tr("freechip.active_reg_award_outdate"));
    EXPECT_TRUE(gifts.closeButton->isVisible());
    EXPECT_FALSE(gifts.claimButton()->isEnabled());
    EXPECT_FALSE(gifts.cell(0)->gettedMark()->isVisible());
    // The end of the gifts is kept in two places, the day index and the free-chips summary, and
    // both must agree or an entry or dot would still offer them.
    EXPECT_EQ(playerAwards().get_register_awardInfo().dayIndex, RegisterAwardInfo::kDays);
    EXPECT_EQ(playerAwards().get_free_chip_datas().registerAward, 0);
    EXPECT_EQ(serverChips(), before);
}

// The info text is a run of JSON members without outer braces, as the test puts it inside an
// object. The claimed text is a whole object, or null when the case makes no claim.
struct MissingDay {
    const char* name;
    /// What the server says of the register award.
    const char* info;
    /// What it answers to the claim.
    const char* claimed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const MissingDay& missing, std::ostream* out) {
    *out << missing.name;
}

// Has entries for days 1 to 4 only, so a reply that speaks of day 5 points past the gifts.
constexpr auto kFourDays = R"({"1": {"1000": 100, "8000": 1}, "2": {"1000": 200, "8000": 1},
                               "3": {"1000": 300, "8000": 1}, "4": {"1000": 400, "8000": 1}})";

// The first case starts on day 5 and so has no gift from the outset. The second starts on day 4
// with a gift to claim, and the reply to the claim then names day 5.
const MissingDay kMissingDays[] = {
    {"Today", R"("is_award": 1, "award_day": 5, "award_cont": [2, 2, 2, 2])", nullptr},
    {"Claimed", R"("is_award": 1, "award_day": 4, "award_cont": [2, 2, 2, 0])", R"({"is_award": 1, "award_day": 5})"},
};

class RegisterAwardWithoutADay : public Awards, public testing::WithParamInterface<MissingDay> {};

TEST_P(RegisterAwardWithoutADay, StampsNothingAndCanBeClosed) {
    // Doubled braces are literal ones in fmt. For the first case the text becomes an object with
    // flag 1 and a success object holding is_award, award_day, award_cont and then award_array
    // with the four days.
    const std::string info =
        fmt::format(R"({{"flag": 1, "success": {{{}, "award_array": {}}}}})", GetParam().info, kFourDays);
    spoil("Regaward.getreginfo", Fault::answer(info));
    if (GetParam().claimed)
        spoil("Regaward.getregaward",
              Fault::answer(fmt::format(R"({{"flag": 1, "success": {}}})", GetParam().claimed)));
    RegisterAwardDlg* gifts = nullptr;
    tap(waitFor("Button_visitor"));
    // awaitRegisterAward would not do here: it waits for an enabled claim button, and without a
    // gift for the day the button stays disabled.
    waitUntil([&] {
        return (gifts = topmost<RegisterAwardDlg>()) && !gifts->isBusy() && !LoadingHelper::getInstance().parent();
    });
    if (GetParam().claimed) {
        tap(gifts->claimButton());
        // A fixed time, because the right outcome is that no mark appears and there is nothing to
        // wait for.
        run(3);
    }
    EXPECT_FALSE(gifts->cell(4)->gettedMark()->isVisible());
    EXPECT_FALSE(gifts->claimButton()->isEnabled());
    ASSERT_TRUE(gifts->closeButton->isVisible());
    click(gifts->closeButton);
    EXPECT_FALSE(topmost<RegisterAwardDlg>());
}

// The prefix is left empty, and the case name becomes the test's suffix, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, RegisterAwardWithoutADay, testing::ValuesIn(kMissingDays),
                         [](const auto& info) { return info.param.name; });

TEST_F(Awards, SigningInOnConsecutiveDaysStampsEachDayOnceAndPutsTheDotOut) {
    logIn();
    EXPECT_TRUE(isSignDotLit());
    auto& month = open<DailySignDlg>("Button_sign");
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    EXPECT_TRUE(month.cell(0)->isMarkShown());
    EXPECT_TRUE(showsText(tr("gift_store_dlg.prop_name_label_1000", "500")));
    answerDialog(tr("common.common_confirm_btn_label"));
    // The dot goes out, and today's cell stays today's when the month shows again.
    EXPECT_FALSE(isSignDotLit());
    // The stored data must change along with the cell, or the month would offer the same day again
    // at the next opening.
    EXPECT_EQ(playerAwards().get_sign_award_info().isAward, 0);
    click(month.closeButton);
    auto& again = open<DailySignDlg>("Button_sign");
    run(1);
    // The second opening on the same day must neither stamp nor announce anything. One second
    // gives a wrong notice time to appear.
    EXPECT_FALSE(topmost<ShowAwardModelDlg>());
    EXPECT_EQ(again.todayIndex(), 0);
    EXPECT_EQ(again.cell(1)->giftState(), Day::Future);
    // One day's award is told at a time.
    tap(again.cell(1));
    EXPECT_TRUE(showsText(tr("gift_store_dlg.prop_name_label_1000", "800")));
    tap(again.cell(2));
    EXPECT_FALSE(showsText(tr("gift_store_dlg.prop_name_label_1000", "800")));
    EXPECT_TRUE(showsText(tr("gift_store_dlg.prop_name_label_1000", "1K")));
    // The hint goes by itself within 2.1 seconds, without another touch.
    run(2.1f);
    EXPECT_FALSE(showsText(tr("gift_store_dlg.prop_name_label_1000", "1K")));
    tap(again.closeButton);

    comeBackTomorrow();
    waitForLobby();
    EXPECT_TRUE(isSignDotLit());
    auto& tomorrow = open<DailySignDlg>("Button_sign");
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    EXPECT_EQ(tomorrow.cell(0)->giftState(), Day::Past);
    EXPECT_TRUE(tomorrow.cell(1)->isMarkShown());
    // Two days signed give 2. If opening the month twice on the first day had counted twice, this
    // would be 3.
    EXPECT_EQ(playerAwards().get_sign_award_info().signedTimes, 2);
    EXPECT_FALSE(isSignDotLit());
}

TEST_F(Awards, ADaysCoinsStandClearOfItsCount) {
    // Two different pictures at the same scale and count, since the room left for the number
    // depends on the size of the picture.
    for (const char* coins : {"freechip_dailysign_coin1000.png", "freechip_dailysign_coin5.png"}) {
        auto& cell = *add(create<DailySignGift>(coins));
        cell.setGiftDetail(12000, "", "");
        cell.setGiftImgScale(0.7f);
        EXPECT_FALSE(cell.find("picture")->worldBox().intersects(cell.find("count")->worldBox())) << coins;
    }
}

// The free-chips menu keeps its month and shows it again.
// On purpose: faded only once it has left the scene, the kept month would come back with its dimming gone.
TEST_F(Awards, TheMonthsDimmingFadesAsItClosesAndIsBackWhenItShowsAgain) {
    logIn();
    // The reference keeps the month alive between its two showings, as the free-chips menu does.
    const RefPtr month = create<DailySignDlg>();
    month->showOnScene();
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    answerDialog(tr("common.common_confirm_btn_label"));
    tap(month->closeButton);
    // Looks into the middle of the closing: after 0.1 seconds the month is still in the scene but
    // its dimming is already at 0, and by 0.3 seconds it has left.
    run(0.1f);
    EXPECT_TRUE(month->isRunning());
    EXPECT_EQ(month->opacity(), 0);
    run(0.2f);
    ASSERT_FALSE(month->isRunning());

    month->showOnScene();
    EXPECT_EQ(month->opacity(), kMaskColor.a);
    // The full dimming right after showing could still be undone by a fade left over from the
    // closing, so it is checked again half a second later.
    run(0.5f);
    EXPECT_EQ(month->opacity(), kMaskColor.a);
}

// The clocks start at noon.
TEST_F(Awards, ASignInDayEndsAtMidnight) {
    logIn();
    open<DailySignDlg>("Button_sign");
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    // Noon plus 43080 seconds is 23:58, still the signed day. The 240 seconds below lead to 00:02
    // of the next. Two minutes on either side leave room for the time that the logins take.
    comeBackAfter(kDay / 2 - 120);
    waitForLobby();
    EXPECT_FALSE(isSignDotLit());
    comeBackAfter(240);
    waitForLobby();
    EXPECT_TRUE(isSignDotLit());
}

TEST_F(Awards, ASignInPastTheMonthsGiftsStampsNothing) {
    // Three sign-ins against a list of two gifts, with the award still marked as due. The second
    // gift also lacks most of its fields, so the cells have to cope with both.
    spoil("Signinaward.signininfoAPP", Fault::answer(R"({"flag": 1, "success": {"is_award": 1,
        "signin_times_this_month": 3, "signin_awards_this_month": [{"propid": 1000, "count": 500, "proptype": 1,
        "imgId": 1}, {"count": 800}]}})"));
    logIn();
    auto& month = open<DailySignDlg>("Button_sign");
    run(2);
    EXPECT_FALSE(topmost<ShowAwardModelDlg>());
    EXPECT_EQ(month.cell(1)->giftState(), Day::Past);
    EXPECT_FALSE(isSignDotLit());
    click(month.closeButton);
    EXPECT_FALSE(topmost<DailySignDlg>());
}

TEST_F(Awards, APropThatTheGameHasNoNameForShowsItsCount) {
    // With propid 0 there is no name to show and the text falls back to the bare count, 5 giving
    // x5. The share field of 1 is why the notice can be answered with the share button below.
    spoil("Signinaward.signininfoAPP", Fault::answer(R"({"flag": 1, "success": {"is_award": 1,
        "signin_times_this_month": 0, "signin_awards_this_month": [{"propid": 0, "count": 5, "proptype": 2,
        "imgId": 1, "share": 1}, {"propid": 1000, "count": 800}]}})"));
    logIn();
    open<DailySignDlg>("Button_sign");
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    EXPECT_TRUE(showsText("x5"));
    answerDialog(tr("common.share"));
    run(1);
}

TEST_F(Awards, ADayFarDownTheMonthComesIntoViewBeforeItIsStamped) {
    const std::vector<std::string> month(31, R"({"propid": 1000, "count": 500, "proptype": 1, "imgId": 1})");
    // The month is 31 equal gifts joined into one JSON array. Sign-in 26 belongs to cell 25, as
    // cells count from 0.
    spoil("Signinaward.signininfoAPP",
          Fault::answer(fmt::format(R"({{"flag": 1, "success": {{"is_award": 1, "signin_times_this_month": 26,
                                        "signin_awards_this_month": [{}]}}}})",
                                    fmt::join(month, ", "))));
    logIn();
    auto& signIn = open<DailySignDlg>("Button_sign");
    waitUntil([this] { return topmost<ShowAwardModelDlg>(); }, "the award of the day");
    const Rect shown = signIn.find("sign_grid")->worldBox();
    const Rect today = signIn.cell(25)->worldBox();
    // Testing two opposite corners is enough to show that the whole cell lies inside the grid's
    // upright rectangle.
    EXPECT_TRUE(shown.contains({today.x, today.y}) && shown.contains({today.maxX(), today.maxY()}))
        << "the 26th lies outside the grid's view";
    EXPECT_TRUE(signIn.cell(25)->isMarkShown());
    const Node* bar = signIn.find("sign_grid_bar");
    ASSERT_TRUE(bar && bar->isVisible()) << "nothing says that the month goes on below";
    // The y axis points up, so a thumb in the lower half of the bar has the smaller y.
    EXPECT_LT(bar->child("thumb")->worldBox().center().y, bar->worldBox().center().y)
        << "the bar's thumb stays at the top while the grid shows its end";
}

// The button is a translation key, not the text on screen, and hasOpened tells whether the dialog
// that the button leads to is there.
struct DayGift {
    const char* name;
    const char* gift;
    const char* button;
    std::function<bool(Awards&)> hasOpened;
};

void PrintTo(const DayGift& gift, std::ostream* out) {
    *out << gift.name;
}

const DayGift kDayGifts[] = {
    {"Shared", R"({"propid": 1000, "count": 5000, "proptype": 1, "imgId": 4, "share": 1})", "common.share",
     [](Awards& game) { return game.topmost<ShareEntryDlg>() != nullptr; }},
    {"LuckyBox", R"({"propid": 3000, "count": 1, "proptype": 5, "imgId": 3000, "share": 0})",
     "common.common_use_btn_label", [](Awards& game) { return game.topmost<TipDlg>() != nullptr; }},
};

// The callbacks of the cases take the fixture by reference, which is how this suite hands them the
// running game.
class SignInGift : public Awards, public testing::WithParamInterface<DayGift> {};

TEST_P(SignInGift, ItsNoticeOffersWhatSuitsIt) {
    logIn();
    // The gift is changed after the login and before the month is opened, and reaches the dialog
    // because each opening asks the server. The lambda needs no capture, as GetParam is static.
    onServer([](server::World& world) {
        world.content.set("awards", fmt::format(R"({{"register": [], "login": [], "sign": [{}]}})", GetParam().gift));
    });
    open<DailySignDlg>("Button_sign");
    answerDialog(tr(GetParam().button));
    waitUntil([this] { return GetParam().hasOpened(*this); }, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(, SignInGift, testing::ValuesIn(kDayGifts), [](const auto& info) { return info.param.name; });

TEST_F(Awards, TheLoginAwardRollsItsChipsAndCountsDownToTheNext) {
    logIn();
    const std::int64_t before = serverChips();
    auto& award = open<LoginAwardDlg>("Button_login");
    // This local hides the fixture's claim method for the rest of the test.
    auto& claim = get<Widget>("Button_ok");
    ASSERT_TRUE(claim.isEnabled());
    tap(&claim);
    // A positive outTime is the sign that the claim was answered, since it is the wait for the
    // following award.
    waitUntil([&] { return award.award().outTime > 0; }, "the next award");
    EXPECT_EQ(serverChips(), before + 1000);
    EXPECT_FALSE(claim.isEnabled());
    const std::int32_t waiting = award.award().outTime;
    EXPECT_TRUE(showsText(convertTimeToStr(waiting)));
    run(3);
    EXPECT_TRUE(showsText(convertTimeToStr(waiting - 3)));
    waitUntil([this] { return !topmost<CoinsFalling>(); }, "the end of the coins");
    // Keeps the dialog readable after it is closed, for the comparison with the stored countdown.
    const RefPtr<LoginAwardDlg> kept(&award);
    click(award.closeButton);
    // What the dialog counted down is where the next one starts.
    EXPECT_FALSE(topmost<LoginAwardDlg>());
    // Strictly less, because waiting for the coins took more time after the three seconds above.
    EXPECT_LT(kept->award().outTime, waiting - 3);
    EXPECT_EQ(playerAwards().get_login_award_info().outTime, kept->award().outTime);
}

TEST_F(Awards, TheLoginAwardOpensWhenItsCountdownEnds) {
    spoil("Loginaward.logininfo", Fault::answer(R"({"flag": 1, "success": {"step": 2, "chips": 2000, "outtime": 3}})"));
    logIn();
    open<LoginAwardDlg>("Button_login");
    auto& claim = get<Widget>("Button_ok");
    EXPECT_FALSE(claim.isEnabled());
    // Opening the dialog takes some time itself, so a countdown from 3 may already read 2.
    EXPECT_TRUE(showsText(convertTimeToStr(3)) || showsText(convertTimeToStr(2)));
    run(3.1f);
    EXPECT_TRUE(claim.isEnabled());
    EXPECT_FALSE(find("Text_countdown"));
}

// Names two server calls because they can differ: the one that stalls, and the one by which a new
// opening is recognised. For a login claim these are getaward and logininfo.
struct Pending {
    const char* name;
    const char* call;
    /// What each opening asks.
    const char* query;
    // Returns the dialog while its call is still unanswered, so it must not wait for the dialog to
    // be ready.
    std::function<DlgBase&(Awards&)> open;
};

void PrintTo(const Pending& pending, std::ostream* out) {
    *out << pending.name;
}

class ClosedWhilePending : public Awards, public testing::WithParamInterface<Pending> {
public:
    // Public and static, so that the table of cases outside the class can use it. It clicks and
    // takes the dialog at once, without the wait in open.
    static DlgBase& openLoginAward(Awards& game) {
        game.logIn();
        game.click("Button_login");
        return *game.topmost<LoginAwardDlg>();
    }
};

const Pending kPending[] = {
    {"LoginAward", "Loginaward.logininfo", "Loginaward.logininfo", &ClosedWhilePending::openLoginAward},
    {"LoginAwardClaim", "Loginaward.getaward", "Loginaward.logininfo",
     [](Awards& game) -> DlgBase& {
         DlgBase& award = ClosedWhilePending::openLoginAward(game);
         // Only the claim is stalled in this case, so the dialog first gets half a second to
         // receive its info. The step after the tap lets the claim go out.
         game.run(0.5f);
         game.tap("Button_ok");
         game.step();
         return award;
     }},
    {"SignIn", "Signinaward.signininfoAPP", "Signinaward.signininfoAPP",
     [](Awards& game) -> DlgBase& {
         game.logIn();
         game.click("Button_sign");
         return *game.topmost<DailySignDlg>();
     }},
    {"RegisterAward", "Regaward.getreginfo", "Regaward.getreginfo",
     [](Awards& game) -> DlgBase& {
         game.tap(game.waitFor("Button_visitor"));
         game.waitUntil([&] { return game.topmost<RegisterAwardDlg>(); });
         return *game.topmost<RegisterAwardDlg>();
     }},
};

TEST_P(ClosedWhilePending, IsHarmlessAndTheNextOpeningAsksAgain) {
    spoil(GetParam().call, Fault::stall());
    DlgBase& dialog = GetParam().open(*this);
    // Counted after the first opening, so that only a later request can raise the number.
    const std::size_t calls = callCount(GetParam().query);
    const RefPtr<DlgBase> kept(&dialog);
    // The test's reference keeps the dialog alive, so a late reply meets an object that exists but
    // is off the scene. The spinner must go along with it.
    dialog.removeFromParent();
    run(0.5f);
    EXPECT_FALSE(LoadingHelper::getInstance().parent());
    mendServer();
    // Six seconds outlast the five-second limit on an answer, so a timer left running by the
    // closed dialog would have shown its error by now.
    run(6);
    EXPECT_FALSE(showsText(tr("common.common_network_err_tips")));
    kept->showOnScene();
    run(1);
    EXPECT_GT(callCount(GetParam().query), calls);
}

INSTANTIATE_TEST_SUITE_P(, ClosedWhilePending, testing::ValuesIn(kPending),
                         [](const auto& info) { return info.param.name; });

TEST_F(Awards, AnUnansweredSignInEndsInAToastAfterFiveSeconds) {
    spoil("Signinaward.signininfoAPP", Fault::stall());
    logIn();
    tap("Button_sign");
    // 4.5 and then 5.5 seconds lie on either side of the limit, which pins it down without
    // depending on the exact frame.
    run(4.5f);
    EXPECT_FALSE(showsText(tr("common.common_network_err_tips")));
    run(1);
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    EXPECT_FALSE(LoadingHelper::getInstance().parent());
}

} // namespace
