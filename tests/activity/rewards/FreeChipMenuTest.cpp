/*
 * Checks the free-chips menu: how its entries stack, which dots light, which dialog each entry
 * opens, and the box that pays after a countdown. The menu is shared, since FreeChipMenu::create
 * gives back the one that exists, and the static helpers lean on this to reach its entries at any
 * moment. Summaries sent through playerHub drive the dots, while the box takes its steps from
 * server content that must be set before the menu asks for them. The last tests reach the same
 * dialogs from notices, the store and a bankruptcy offer, and log out with the menu open.
 */
#include "activity/rewards/FreeChipMenu.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/rewards/CountBoxAward.h"
#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/FreechipMgr.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/table/GameScene.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/offers/BankruptcyDlg.h"
#include "hall/store/StoreDlg.h"
#include "login/LoginHelper.h"
#include "server/World.h"
#include "support/Harness.h"
#include "support/TablePlayer.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;

namespace {

// With the strip's margin below, this gives every expected position and height in the layout test:
// entry k sits at k times 80.
constexpr float kEntryHeight = 80;
constexpr float kStripMargin = 30;

// A struct, so its bases are public by default and other helpers can be handed the test itself as
// the harness.
struct FreeChipMenuTest : testing::Test, Harness {
    FreeChipMenuTest() { logIn(); }

    /// As the table shows it.
    FreeChipMenu& open() {
        // A closed menu comes back as the same object, which is why a test may keep using the
        // reference from its first open while the menu lives.
        FreeChipMenu* menu = FreeChipMenu::create();
        runningScene()->add(menu, {.z = 600});
        menu->show();
        run(0.3f);
        return *menu;
    }

    // Looks the entry up on each call and dereferences it unchecked, so the name must exist in the
    // menu.
    static Widget& entry(const std::string& name) { return *FreeChipMenu::create()->find<Widget>(name); }
    static bool isShown(const std::string& name) { return entry(name).isVisible(); }
    static bool dotOf(const std::string& name) { return entry(name).find("award_tips")->isVisible(); }
    static std::string boxLine() { return entry("Button_box").find<Label>("Text_dsp")->text(); }
    static float stripHeight() { return FreeChipMenu::create()->find<ScrollView>("ScrollView_menu")->height(); }

    void setBoxSteps(const std::string& steps) {
        // Only changes what the server will answer. A menu that has already asked keeps its old
        // steps, so tests call this before open.
        onServer([&](server::World& world) { world.content.set("timed_box", steps); });
    }

    static RegisterAwardInfo registerDay(std::int32_t day, std::int32_t isAward) {
        RegisterAwardInfo award;
        award.dayIndex = day;
        award.isAward = isAward;
        return award;
    }

    template <class Dialog>
    int countShown() {
        int count = 0;
        // Adds 1 for each node of the running scene whose type is Dialog or derives from it.
        // Dialogs that are kept but not shown are not counted.
        runningScene()->forEachInTree([&](Node& node) { count += dynamic_cast<Dialog*>(&node) != nullptr; });
        return count;
    }
};

} // namespace

TEST_F(FreeChipMenuTest, StacksItsEntriesFromTheBottomAndDropsTheRegisterEntryAfterTheGifts) {
    FreeChipMenu& menu = open();
    struct Case {
        RegisterAwardInfo award;
        bool registerShown;
    };
    // The entry stays through the last day, index 4, as long as its award is due. It goes once
    // that is claimed, and for the indices 5 and -1, which are no day at all.
    const Case cases[] = {{registerDay(0, 1), true},  {registerDay(3, 0), true},  {registerDay(4, 1), true},
                          {registerDay(4, 0), false}, {registerDay(5, 0), false}, {registerDay(-1, 1), false}};
    // The register entry holds the lowest place, so its position is the origin for the others even
    // when it is hidden.
    const Vec2 bottom = entry("Button_regist").position();
    for (const Case& test : cases) {
        menu.setRegisterBtnResponse(test.award);
        const std::string what = fmt::format("day {} award {}", test.award.dayIndex, test.award.isAward);
        EXPECT_EQ(isShown("Button_regist"), test.registerShown) << what;
        EXPECT_FALSE(isShown("Button_task")) << what;
        // Without the register entry the others move down by one place: Button_sign is at 80 above
        // the bottom with it and at 0 without.
        const float first = test.registerShown ? 1 : 0;
        std::vector<std::string> order = {"Button_sign", "Button_activity", "Button_login", "Button_box"};
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_TRUE(isShown(order[k])) << what;
            EXPECT_EQ(entry(order[k]).position(), bottom + Vec2(0, (first + static_cast<float>(k)) * kEntryHeight))
                << what << " " << order[k];
        }
        // With five entries this is 400, so the strip is 430 high and Image_2 is 402. With four it
        // is 320, giving 350 and 322.
        const float entries = (first + 4) * kEntryHeight;
        EXPECT_FLOAT_EQ(stripHeight(), entries + kStripMargin) << what;
        EXPECT_FLOAT_EQ(menu.find("Image_2_0")->height(), entries + kStripMargin) << what;
        EXPECT_FLOAT_EQ(menu.find("Image_2")->height(), entries + 2) << what;
    }
}

TEST_F(FreeChipMenuTest, LightsADotWhereSomethingWaitsAndTheNewMarkOfActivities) {
    open();
    FreeChipDatas summary;
    // Any count above zero lights the dot, so 2 is used instead of 1. The task count must light
    // none of the visible entries.
    summary.loginAward = 2;
    summary.task = 3;
    playerHub().notify_event(summary);
    EXPECT_TRUE(dotOf("Button_login"));
    for (const char* name : {"Button_sign", "Button_activity", "Button_regist", "Button_box"})
        EXPECT_FALSE(dotOf(name)) << name;

    // Cleared first, so the login dot has to go out by the new summary and not merely stay as it
    // was.
    summary = {};
    summary.signAward = 1;
    summary.activityCenter = 2;
    summary.registerAward = 1;
    summary.boxAward = 1;
    playerHub().notify_event(summary);
    EXPECT_FALSE(dotOf("Button_login"));
    for (const char* name : {"Button_sign", "Button_activity", "Button_regist", "Button_box"})
        EXPECT_TRUE(dotOf(name)) << name;

    // The new mark follows the activity flag and not the summary, and changes at once while the
    // menu is open.
    playerNotices().set_activity_flag(Activity_Flag::New);
    EXPECT_TRUE(entry("Button_activity").find("new_icon")->isVisible());
    playerNotices().set_activity_flag(Activity_Flag::Seen);
    EXPECT_FALSE(entry("Button_activity").find("new_icon")->isVisible());
}

TEST_F(FreeChipMenuTest, EachEntryClosesTheMenuAndOpensItsDialog) {
    FreeChipMenu& menu = open();
    // Forgets earlier platform calls, so the event found below can only come from this click.
    script().calls.clear();
    click(&entry("Button_login"));
    EXPECT_FALSE(menu.isRunning());
    ASSERT_TRUE(topmost<LoginAwardDlg>());
    EXPECT_EQ(topmost<LoginAwardDlg>()->z(), zOrder::dialog);
    EXPECT_THAT(script().calls, Contains("logEvent ClickLoginAward"));
    topmost<LoginAwardDlg>()->removeFromParent();

    open();
    click(&entry("Button_sign"));
    // Holding a reference also makes the later comparison of addresses sound: while it lives, no
    // new dialog can take the same address.
    const RefPtr<DailySignDlg> sign = topmost<DailySignDlg>();
    ASSERT_TRUE(sign);
    sign->removeFromParent();
    open();
    click(&entry("Button_sign"));
    EXPECT_EQ(topmost<DailySignDlg>(), sign.get()) << "the sign-in dialog is kept";
    sign->removeFromParent();

    // Day 1 with an award due, so that the register entry is visible and can be clicked.
    playerAwards().set_register_awardInfo(registerDay(1, 1));
    open();
    click(&entry("Button_regist"));
    ASSERT_TRUE(topmost<RegisterAwardDlg>());
    // Called directly, as the menu has closed and its entry can no longer be clicked while the
    // dialog is up.
    menu.createRegisterAwardDlg();
    run(0.3f);
    EXPECT_EQ(countShown<RegisterAwardDlg>(), 1) << "one already on screen stays alone";
}

TEST_F(FreeChipMenuTest, TheActivityEntryOpensTheCenterOnlyWhenThereAreActivities) {
    FreeChipMenu& menu = open();
    playerNotices().set_activity_flag(Activity_Flag::None);
    click(&entry("Button_activity"));
    // With nothing to show, the menu stays open and a message explains why.
    EXPECT_TRUE(menu.isRunning());
    EXPECT_TRUE(showsText(tr("freechip.no_activity_button_label")));
    EXPECT_FALSE(topmost<ActivityCenterDlg>());

    playerNotices().set_activity_flag(Activity_Flag::New);
    script().calls.clear();
    click(&entry("Button_activity"));
    EXPECT_FALSE(menu.isRunning());
    // Opening the center counts as seeing the activities, which is also what puts out the new
    // mark.
    EXPECT_EQ(playerNotices().get_activity_flag(), Activity_Flag::Seen);
    ASSERT_TRUE(topmost<ActivityCenterDlg>());
    EXPECT_EQ(topmost<ActivityCenterDlg>()->z(), 500);
    EXPECT_THAT(script().calls, Contains("logEvent ClickActivityInTable"));
}

TEST_F(FreeChipMenuTest, ATouchedEntryKeepsTheOthersAwayUntilItEnds) {
    open();
    // Sends only the start of a touch, so the state between press and release can be examined; a
    // tap would pass through it at once.
    const auto touchOn = [](const std::string& name) { input().touchBegan(entry(name).worldBox().center()); };
    const auto othersEnabled = [] {
        return entry("Button_sign").isEnabled() && entry("Button_activity").isEnabled() &&
               entry("Button_regist").isEnabled();
    };
    // The touched entry must stay enabled or it could not receive the end of its own touch. The
    // others are disabled so that a second finger cannot open a second dialog.
    touchOn("Button_login");
    step();
    EXPECT_TRUE(entry("Button_login").isEnabled());
    EXPECT_FALSE(entry("Button_sign").isEnabled());
    EXPECT_FALSE(entry("Button_activity").isEnabled());
    EXPECT_FALSE(entry("Button_regist").isEnabled());
    input().touchCancelled();
    step();
    EXPECT_TRUE(othersEnabled()) << "a cancelled touch gives them back";

    touchOn("Button_login");
    step();
    // The release has to do both things: give the other entries back and open the dialog.
    input().touchEnded(entry("Button_login").worldBox().center());
    step();
    EXPECT_TRUE(othersEnabled());
    EXPECT_TRUE(topmost<LoginAwardDlg>());
}

TEST_F(FreeChipMenuTest, TheBackKeyAndATouchOutsideCloseIt) {
    FreeChipMenu& menu = open();
    pressBack();
    run(0.3f);
    EXPECT_FALSE(menu.isRunning());
    open();
    // A point beside the strip, so the touch meets none of the entries.
    tapAt({10, 600});
    run(0.3f);
    EXPECT_FALSE(menu.isRunning());
    open();
    EXPECT_TRUE(menu.isRunning()) << "a closed menu opens again";
}

TEST_F(FreeChipMenuTest, AtTheTableATapOnTheStripOverTheChestGoesToTheEntryThere) {
    TablePlayer player(*this);
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    // Measured before the menu opens; the entries are compared with this box afterwards.
    const Rect chest = find("FreeChipBtn")->worldBox();
    tap("FreeChipBtn");
    run(0.3f);
    ASSERT_TRUE(FreeChipMenu::create()->isRunning());
    const std::vector<const char*> entries{"Button_sign", "Button_regist", "Button_activity"};
    // Which entry covers the chest depends on which ones are shown, so it is searched for and
    // hidden entries are passed over.
    const auto over = std::ranges::find_if(
        entries, [&](const char* name) { return isShown(name) && entry(name).worldBox().intersects(chest); });
    ASSERT_NE(over, entries.end()) << "the strip lies over the chest";

    // The centre of the overlap belongs to both the entry and the chest under it. Exactly one
    // dialog open afterwards means that the entry got the tap.
    tapAt(entry(*over).worldBox().intersection(chest).center());
    run(0.3f);
    EXPECT_EQ(countShown<DailySignDlg>() + countShown<RegisterAwardDlg>() + countShown<ActivityCenterDlg>() +
                  countShown<LoginAwardDlg>(),
              1);
}

TEST_F(FreeChipMenuTest, TheBoxCountsDownWhileShownAndPaysWhenOpened) {
    setBoxSteps(R"([{"time": 4, "amount": 1500}, {"time": 600, "amount": 2500}])");
    open();
    // The reply may come just before or just after a second has passed, so both readings are
    // right.
    waitUntil([] { return boxLine() == "00:03" || boxLine() == "00:04"; }, "the box's countdown");
    click(&entry("Button_box"));
    const auto tip = [](int seconds) {
        return formatPlaces(tr("freechip.box_award_not_enough_time"), convertAmount2StrNoTran(1500), 0, seconds);
    };
    EXPECT_TRUE(showsText(tip(4)) || showsText(tip(3))) << testing::PrintToString(texts());
    waitUntil([] { return boxLine() == tr("freechip.box_award_can_get"); }, "an open box");
    EXPECT_TRUE(dotOf("Button_box"));

    const std::int64_t before = clientChips();
    // The balance is read just before the tap. The floating amount is awaited first and the chips
    // after it, since the two need not arrive in the same frame.
    tap(&entry("Button_box"));
    waitUntil([&] { return FreeChipMenu::create()->find("box_amount"); }, "the chips that the box paid");
    waitUntil([&] { return clientChips() == before + 1500; }, "the chips");
    EXPECT_FALSE(entry("Button_box").find("box_wait"));
    // The second step is 600 seconds, shown as 10:00. After 2.1 seconds two whole seconds are
    // gone, hence 09:58.
    EXPECT_EQ(boxLine(), "10:00");
    run(2.1f);
    EXPECT_EQ(boxLine(), "09:58") << "the next step counts down";
    EXPECT_FALSE(FreeChipMenu::create()->find("box_amount"));
    EXPECT_FALSE(dotOf("Button_box"));
}

TEST_F(FreeChipMenuTest, AReturnToTheGameAsksAfterTheBox) {
    setBoxSteps(R"([{"time": 120, "amount": 500}])");
    open();
    // The first request has to be over before the calls are counted, or it could pass for the one
    // made on return.
    waitUntil([] { return !CountBoxAward::isBusy(); }, "the box's state");
    const std::size_t before = callCount("Box.main");
    // 125 seconds outlast the 120 of the step, so the box is ready on return, and the rise in
    // calls shows that the server was asked again.
    stayInBackground(125);
    waitUntil([] { return boxLine() == tr("freechip.box_award_can_get"); }, "the box's state after the return");
    EXPECT_GT(callCount("Box.main"), before);
    EXPECT_TRUE(dotOf("Button_box"));
}

TEST_F(FreeChipMenuTest, ABoxThatCannotBeOpenedOrDoesNotAnswerSaysSo) {
    // A single step, so the day is finished after one successful claim; the end of the test relies
    // on this.
    setBoxSteps(R"([{"time": 1, "amount": 500}])");
    FreeChipMenu& menu = open();
    waitUntil([] { return boxLine() == tr("freechip.box_award_can_get"); }, "an open box");

    spoil("Box.main", server::Fault::refuse(), 1);
    click(&entry("Button_box"));
    EXPECT_TRUE(showsText(tr("freechip.box_award_invalid_award")));

    spoil("Box.main", server::Fault::stall());
    click(&entry("Button_box"));
    // 4 and then 5.2 seconds lie on either side of the moment when the waiting mark gives way to
    // the error message.
    run(4);
    EXPECT_TRUE(entry("Button_box").find("box_wait"));
    run(1.2f);
    EXPECT_FALSE(entry("Button_box").find("box_wait"));
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    mendServer();
    // The held reply still arrives after the server is mended, and the box counts as busy until
    // then. Opening a new menu earlier would mix the two requests.
    waitUntil([] { return !CountBoxAward::isBusy(); }, "the stalled reply");

    menu.destroy();
    run(0.3f);
    open();
    waitUntil([] { return !CountBoxAward::isBusy(); }, "the box's state");
    click(&entry("Button_box"));
    waitUntil([] { return boxLine() == tr("freechip.box_award_today_all_get"); }, "the last box of the day");
    const std::int64_t after = clientChips();
    click(&entry("Button_box"));
    EXPECT_FALSE(entry("Button_box").find("box_wait")) << "nothing is left to claim";
    EXPECT_EQ(clientChips(), after);
}

TEST_F(FreeChipMenuTest, ClosingWhileTheBoxIsAskedIsHarmless) {
    setBoxSteps(R"([{"time": 1, "amount": 500}])");
    FreeChipMenu& menu = open();
    waitUntil([] { return boxLine() == tr("freechip.box_award_can_get"); }, "an open box");
    const std::int64_t before = clientChips();
    tap(&entry("Button_box"));
    // Closes the menu in the same moment as the claim leaves, so the reply finds no menu on
    // screen. The 500 chips must be paid all the same.
    menu.destroy();
    run(0.5f);
    EXPECT_FALSE(menu.isRunning());
    waitUntil([&] { return clientChips() == before + 500; }, "the chips");
    EXPECT_FALSE(menu.find("box_wait"));
    EXPECT_FALSE(FreechipMgr::getInstance().isBoxTimerKeepTiming()) << "no countdown runs for a closed menu";
}

TEST_F(FreeChipMenuTest, NoticesStoreAndBankruptcyReachTheMenusDialogs) {
    // Puts one notice on the server whose button carries the given action, then opens the board
    // and presses it. Action 1 leads to the login award and 3 to the sign-in. The doubled braces
    // are literal ones for fmt.
    const auto followNotice = [&](int action) {
        onServer([&](server::World& world) {
            world.content.set("notices", fmt::format(R"([{{"dataid": 1, "noticeType": 1, "btn": {}}}])", action));
        });
        create<SystemAwardNoticeDlg>()->showOnScene(0);
        run(0.3f);
        click("_button");
    };
    followNotice(1);
    ASSERT_TRUE(topmost<LoginAwardDlg>());
    topmost<LoginAwardDlg>()->removeFromParent();
    followNotice(3);
    EXPECT_TRUE(topmost<DailySignDlg>());
    // Compares with the menu's kept dialog, so a notice and the menu cannot each show a month of
    // their own.
    EXPECT_EQ(topmost<DailySignDlg>(), FreeChipMenu::create()->createDailySignDlg()) << "the menu's own";
    topmost<DailySignDlg>()->removeFromParent();

    onServer([](server::World& world) {
        world.content.set("store_channels", R"([{"pay_id": 0, "pay_type": 0, "pay_name": "App store", "image_id": 1,
                                                 "goods_type": 1, "model_type": 1, "ac_code": 1, "ac_code2": 1}])");
    });
    StoreDlg::create()->showOnScene();
    script().calls.clear();
    tap(waitFor("banner"));
    run(1);
    EXPECT_THAT(script().calls, Contains("logEvent ClickActivityInTable"));
    // Opened from the store, the center lies 100 above ordinary dialogs; from the menu it is at
    // 500.
    EXPECT_EQ(ActivityCenterDlg::getInstance()->z(), zOrder::dialog + 100);
    ActivityCenterDlg::getInstance()->removeFromParent();

    FreeChipMenu& menu = open();
    // Held by the test, so it can still be asked whether it is running after its button has closed
    // it.
    const RefPtr offer = create<BankruptcyDlg>(BankruptcyDlg::BankruptcyStep::LastRelief, 0);
    offer->showOnScene();
    run(0.3f);
    click(offer->find("operation"));
    EXPECT_FALSE(offer->isRunning());
    // The offer's button takes the menu off the scene as well, leaving it without a parent.
    EXPECT_FALSE(menu.parent());
    EXPECT_EQ(menu.position(), Vec2(0, 80));
}

TEST_F(FreeChipMenuTest, LoggingOutAtTheTableWithTheMenuShownLeavesNothingBehind) {
    TablePlayer player(*this);
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    tap("FreeChipBtn");
    run(0.3f);
    // A weak pointer, so the check after the logout shows whether anything else still keeps the
    // menu alive.
    const WeakPtr<FreeChipMenu> first = FreeChipMenu::create();
    ASSERT_TRUE(first->isRunning());
    EXPECT_EQ(first->z(), 600);
    // Leaves the sign-in dialog open over the table, so the logout has to clear both the menu and
    // the dialog that it keeps.
    click(&entry("Button_sign"));
    ASSERT_TRUE(topmost<DailySignDlg>());

    LoginHelper::logout();
    run(1);
    EXPECT_FALSE(first.get()) << "the menu has gone with its table";
    // Sent while no menu exists: a listener left over from the first one would touch a destroyed
    // object here.
    playerHub().notify_event(FreeChipDatas{});
    logIn();
    player.arrange({.firstSeat = 0});
    player.sitDown(GAME_MODE::Classic);
    tap("FreeChipBtn");
    run(0.3f);
    FreeChipMenu* second = FreeChipMenu::create();
    ASSERT_TRUE(second->isRunning());
    FreeChipDatas summary;
    summary.signAward = 1;
    // The new menu must have subscribed for itself, and the click below must show one sign-in
    // dialog with none remaining from the first session.
    playerHub().notify_event(summary);
    EXPECT_TRUE(dotOf("Button_sign"));
    click(&entry("Button_sign"));
    EXPECT_EQ(countShown<DailySignDlg>(), 1);
}
