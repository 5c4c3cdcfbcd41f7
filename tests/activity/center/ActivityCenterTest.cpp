/*
 * Drives the activity center dialog from the outside: a test puts a JSON list of activities on the
 * local server, opens the dialog, taps nodes by their path, then checks the texts on screen, the
 * calls the server received and the player's own data. The fixture has logged in before a test
 * body starts, so a list offered later reaches the client when the center is opened or loads its
 * data again. Runs and waits between an action and its check give the server's answer and the
 * animations time to come through. A table of action cases feeds one parameterized test, which
 * follows an activity's button to the place its number stands for.
 */
#include "activity/center/ActionMaker.h"
#include "activity/center/ActivityCenterDlg.h"
#include "activity/center/GameCountManager.h"
#include "activity/rank/ActivityRankSpecDlg.h"
#include "activity/wheel/WheelDlg.h"
#include "activity/wheel/WheelOfLove2016Dlg.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "engine/text/Label.h"
#include "game/table/GameScene.h"
#include "hall/feedback/FeedBackDlg.h"
#include "hall/friends/FriendDlg.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/messages/MessageDlg.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/profile/RechargeCardAwardDlg.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/WebDlg.h"
#include "hall/store/StoreBuyHistoryPage.h"
#include "hall/store/StoreChipPage.h"
#include "hall/store/StoreDlg.h"
#include "roomlist/RoomActView.h"
#include "roomlist/RoomListScene.h"
#include "server/api/Activities.h"
#include "support/Destinations.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/rewards/RewardAnimation.h"

using namespace engine;
using namespace destinations;

namespace {

/// An activity of the local server's content that counts nothing, with the members given.
std::string activity(int id, std::string_view members) {
    // Doubled braces come out as single ones, so id 7 gives "a": 7, "f": "A7" and "l": "Go 7". The
    // members are pasted in behind a comma: they need at least one entry, as an empty string would
    // leave a trailing comma and invalid JSON.
    return fmt::format(R"({{"a": {0}, "f": "A{0}", "l": "Go {0}", {1}}})", id, members);
}

// An empty vector gives "[]", which is still a valid list.
std::string listOf(const std::vector<std::string>& activities) {
    return fmt::format("[{}]", fmt::join(activities, ", "));
}

// GoogleTest builds a new fixture for each test, and the Harness base is complete before the
// constructor's body runs, so logging in there is possible and gives the test a player from its
// first line.
class ActivityCenter : public testing::Test, public Harness {
protected:
    ActivityCenter() { logIn(); }

    // Replaces the server's whole list. The tests follow it with open() or loadActivitiesData(),
    // since these ask the server for the list.
    void offer(const std::string& list) const {
        onServer([&](server::World& world) { world.content.set("activities", list); });
    }

    /// Opens the center, and waits until its panels are built and its tab chosen.
    ActivityCenterDlg& open(int tab = -1) {
        // A tab of -1 is no preset and leaves the choice to the center. Presets count from 0 while
        // panels count from 1, so open(0) shows Panel_act1.
        ActivityCenterDlg* center = ActivityCenterDlg::open(tab);
        run(1);
        return *center;
    }

    // The instance can be had while the dialog is closed, and tests load data through it in that
    // state, so whether it runs is what tells open from closed.
    static bool isOpen() { return ActivityCenterDlg::getInstance()->isRunning(); }

    /// From 1, or 0 when none shows.
    int shownPanel() const {
        for (int panel = 1; panel <= ActivityCenterDlg::kPanelCount; ++panel)
            if (find(fmt::format("Panel_act{}", panel)))
                return panel;
        return 0;
    }

    // Writes the count straight into the server's record of the player, without a round being
    // played. The server's own daily games want five, so setGames(5) makes their award ready to
    // collect.
    void setGames(int games) const {
        onPlayer(
            [games](server::World& world, server::Player& player) { server::gamesOf(world, player).games = games; });
    }
};

// With no preset, a status of 3 wins over 2, and the first of equals wins: statuses 2, 2, 3 lead
// to panel 3, and 3, 3 to panel 1. A preset is followed even where another activity has an award
// waiting.
TEST_F(ActivityCenter, OpensOnThePresetTabOrElseOnTheBestOfTheFirstThree) {
    // Each activity is new to the player, so an award that waits decides.
    const struct {
        // No id appears twice across the cases. The player has seen the activities of earlier
        // cases, and a repeated one would no longer be new, which could change the tab that is
        // chosen.
        std::vector<std::pair<int, int>> idsAndStatus;
        // Counted from 0, so 1 expects panel 2. The last case asks for 3, one more than the
        // highest tab, and ends at panel 3.
        int preset;
        int panel;
    } cases[] = {
        {{{1, 2}, {2, 2}, {3, 3}}, -1, 3},
        {{{4, 3}, {5, 3}}, -1, 1},
        {{{6, 2}, {7, 2}, {8, 2}}, 1, 2},
        // Beyond the list, and beyond the tabs, as the room list may ask.
        {{{9, 2}, {10, 3}}, 2, 2},
        {{{11, 2}, {12, 2}, {13, 3}, {14, 3}, {15, 3}}, 3, 3},
    };
    for (const auto& [idsAndStatus, preset, panel] : cases) {
        std::vector<std::string> activities;
        for (const auto& [id, status] : idsAndStatus)
            activities.push_back(activity(id, fmt::format(R"("n": {})", status)));
        offer(listOf(activities));
        ActivityCenterDlg& center = open(preset);
        EXPECT_EQ(shownPanel(), panel) << preset;
        EXPECT_EQ(center.getActivities().size(), activities.size());
        // The center keeps the complete list but gives tabs to the first kPanelCount. Of the five
        // in the last case, A11, A12 and A13 show, while A14 and A15 exist in the data alone.
        for (std::size_t i = 0; i < idsAndStatus.size(); ++i)
            EXPECT_EQ(showsText(fmt::format("A{}", idsAndStatus[i].first)), i < ActivityCenterDlg::kPanelCount) << i;
        // Closes the center, so that the next case's open() starts afresh with the new list.
        goBack();
    }
}

TEST_F(ActivityCenter, AnUpdateIsKeptAlsoForAnActivityWithoutATab) {
    offer(listOf({activity(1, R"("n": 2, "h": "As it was")"), activity(2, R"("n": 2)"), activity(3, R"("n": 2)"),
                  activity(4, R"("n": 2, "h": "Fourth")")}));
    ActivityCenterDlg& center = open(0);
    // Sends the text to the player as a notice and leaves the stored list alone, so a changed
    // description can only have come from the push.
    const auto push = [&](const std::string& update) {
        onPlayer([&](server::World& world, server::Player& player) {
            world.dataCenter.notify(player.id, server::DataCenter::Notice::ActivityUpdate, 0, update);
        });
        run(0.2f);
    };
    // The fourth activity has no tab, so its change can be seen only in getActivities(). Its new
    // "n" of 4 must read back as kClosed.
    push(activity(4, R"("n": 4, "h": "Fourth anew")"));
    push(activity(1, R"("n": 2, "h": "Changed")"));
    // An id that is not in the list must not be added, and text that can't be parsed must change
    // nothing: four activities remain after both.
    push(activity(9, R"("n": 2, "h": "Unknown")"));
    push("{not json");

    const std::vector<ActivitData> activities = center.getActivities();
    ASSERT_EQ(activities.size(), 4u);
    EXPECT_EQ(activities[3].description, "Fourth anew");
    EXPECT_EQ(activities[3].status, ActivitData::kClosed);
    // The first activity is on the open tab, so its new words must appear without the center being
    // opened again, and the tab must not change.
    EXPECT_TRUE(showsText("Changed"));
    EXPECT_FALSE(showsText("As it was"));
    EXPECT_EQ(shownPanel(), 1);
}

// The first activity fills every part of the panel that is checked here. The second leaves most of
// them out, so whatever still shows afterwards is a leftover.
TEST_F(ActivityCenter, APanelShowsNothingOfTheActivityThatHadItBefore) {
    offer(listOf(
        {activity(1, R"("n": 2, "c": 5, "m": 2, "e": "{pictures}/activity_games.png", "h": "Old words", "g": "May",
                             "q": 1, "s": "Ranking", "score_btn": 1, "scorebtn_desc": "Scores",
                             "score_desc": [{"blind": "100", "score": "Old score"}])")}));
    open();
    EXPECT_TRUE(showsText("Old words"));
    // Made of "m" over "c": with "m" 2 and "c" 5 the panel reads 2/5.
    EXPECT_TRUE(showsText("2/5"));
    EXPECT_TRUE(showsText("Ranking"));
    EXPECT_TRUE(find("Panel_act1/act_logo"));
    const auto x = [&](const std::string& button) { return get("Panel_act1/" + button).position().x; };
    // The buttons stand 180 apart in a row, with Button_1 rightmost, Button_2 in the middle and
    // Btn_Score_Detail on the left.
    EXPECT_EQ(x("Button_1") - x("Button_2"), 180);
    EXPECT_EQ(x("Button_2") - x("Btn_Score_Detail"), 180);
    EXPECT_TRUE(showsText("May") && find("Panel_act1/rule"));
    // Kept as a number, because the same panel is laid out anew for the second activity, which has
    // no date.
    const float datedHeight = get("Panel_act1/ScrollView_content").height();
    goBack();

    // The score button stays, with another table behind it, so that the dialog it opens can be
    // checked for rows of the first activity as well.
    offer(listOf({activity(2, R"("n": 1, "score_btn": 1, "scorebtn_desc": "Points",
                             "score_desc": [{"blind": "200", "score": "New score"}])")}));
    open();
    EXPECT_FALSE(showsText("Old words"));
    EXPECT_FALSE(showsText("2/5"));
    EXPECT_FALSE(showsText("Ranking"));
    EXPECT_FALSE(find("Panel_act1/act_logo"));
    // A status of 1 shows neither the button nor the mask that takes its place once an award is
    // collected.
    EXPECT_FALSE(find("Panel_act1/Button_1"));
    EXPECT_FALSE(find("Panel_act1/Sprite_mask"));
    EXPECT_FALSE(showsText("May") || find("Panel_act1/rule"));
    const Rect words = get("Panel_act1/ScrollView_content").worldBox();
    EXPECT_GT(words.height, datedHeight) << "the words take the empty date's line";
    // Growing into the date's line must not push the words past the top of the panel around them.
    EXPECT_LT(words.maxY(), get("Panel_act1/Panel_content").worldBox().maxY());
    tap("Panel_act1/Btn_Score_Detail");
    waitUntil([&] { return topmost<ActivityRankSpecDlg>(); }, "the scores");
    EXPECT_FALSE(showsText("Old score"));
}

// One row of the action table: the JSON that sets up the button, how to tell that its action has
// arrived, and whether the center must be gone by then.
struct ActionCase {
    const char* name;
    /// Of the activity.
    const char* members;
    // Polled with the running fixture until it returns true. It may advance the game itself, as
    // opensNothing does.
    std::function<bool(Harness&)> hasArrived;
    bool closesCenter = false;
    std::int64_t chips = 10'000;
};

// GoogleTest finds this function by its name and the argument's type, and prints the JSON in
// failure messages where it would otherwise dump the bytes of the struct.
void PrintTo(const ActionCase& action, std::ostream* out) {
    *out << action.members;
}

/// The store, on none of its pages.
bool showsBareStore(Harness& game) {
    return shows<StoreDlg>(game) && !shows<StoreChipPage>(game) && !shows<StoreBuyHistoryPage>(game);
}

/// Platform calls made so far.
std::function<bool(Harness&)> calls(const std::string& call) {
    // The returned function holds its own copy of the text, so it can live in the table. A
    // recorded call must match entirely, arguments included, which is why the app store case
    // spells out the address after openWebPage.
    return [call](Harness& game) { return std::ranges::count(game.script().calls, call) > 0; };
}

/// Nothing opens: the center stays on top.
bool opensNothing(Harness& game) {
    // The second comes first on purpose: right after the tap nothing could have opened yet, and
    // the check would pass too early.
    game.run(1);
    return game.topmost<DlgBase>() == ActivityCenterDlg::getInstance();
}

// "i" picks the action and "j" refines it for the store and the ranks. An unknown store page, 5,
// falls back to the chips as 1 does, and 3 and 4 both lead to the history. The table is filled
// during static initialization, so texts that need tr() are looked up inside the lambdas, when a
// test polls them.
const ActionCase kActions[] = {
    {"PlayNow", R"("n": 2, "i": 1)", shows<GameScene>, true},
    {"PlayNowToo", R"("n": 2, "i": 2)", shows<GameScene>, true},
    {"StoreChips", R"("n": 2, "i": 3, "j": 1)", shows<StoreChipPage>, true},
    {"StoreBare", R"("n": 2, "i": 3, "j": 2)", showsBareStore, true},
    {"StoreHistory", R"("n": 2, "i": 3, "j": 3)", shows<StoreBuyHistoryPage>, true},
    {"StoreHistoryToo", R"("n": 2, "i": 3, "j": 4)", shows<StoreBuyHistoryPage>, true},
    {"StoreUnknownTab", R"("n": 2, "i": 3, "j": 5)", shows<StoreChipPage>, true},
    {"RichRanks", R"("n": 2, "i": 4, "j": 2)", shows<FameDlg>},
    {"Invite", R"("n": 2, "i": 5)", calls("invite")},
    {"GiftStore", R"("n": 2, "i": 6)", shows<GiftStoreDlg>, true},
    {"RoomList", R"("n": 2, "i": 9)", shows<RoomListScene>, true},
    {"Messages", R"("n": 2, "i": 11)", shows<MessageDlg>, true},
    {"FanPage", R"("n": 2, "i": 12)", shows<FansWebDlg>},
    {"Feedback", R"("n": 2, "i": 13)", shows<FeedBackDlg>},
    {"AppStore", R"("n": 2, "i": 14)", calls("openWebPage https://tamo.example/download")},
    {"Friends", R"("n": 2, "i": 15)", shows<FriendDlg>},
    {"WebPage", R"("n": 2, "i": 16, "d": {"just_url": "{pictures}/fans.html"})", shows<WebDlg>},
    {"AppointedTable", R"("n": 2, "i": 17, "phbtz": {"can": 500})", isInRoomOf500, true},
    {"AppointedTooFewChips", R"("n": 2, "i": 17, "phbtz": {"small": 5000})", isSentToTheStore, true},
    {"AppointedNoMore", R"("n": 2, "i": 17)",
     [](Harness& game) { return game.showsText(tr("common.goto_specifyroomover_fail_tips")); }, true},
    // The wheel shows itself once the server has described it; the center stays under it.
    {"Wheel", R"("n": 2, "i": 100)",
     [](Harness& game) {
         // Null until the wheel is there, so the depth is compared only afterwards. The comparison
         // matters because the center is still running beneath it.
         const auto* wheel = game.topmost<WheelDlg>();
         return wheel && wheel->z() > ActivityCenterDlg::getInstance()->z();
     }},
    {"Euro", R"("n": 2, "i": 108)", opensNothing},
    {"Seven", R"("n": 2, "i": 7)", opensNothing},
    {"Eight", R"("n": 2, "i": 8)", opensNothing},
    {"Ten", R"("n": 2, "i": 10)", opensNothing},
    {"ClaimBeforeWebPage", R"("n": 3, "i": 16, "d": {"just_url": "{pictures}/fans.html"})",
     [](Harness& game) {
         // "n" 3 makes the button claim the award, although "i" 16 would open a page. The claim
         // gets the failure text, the server must have been asked exactly once, and the page must
         // stay closed.
         game.waitForText(tr("freechip.active_award_fail"));
         return !shows<WebDlg>(game) && game.callCount("Activitycenter.getreward") == 1;
     }},
};

// Adds the parameter to the same fixture, so the cases share its login and helpers.
class ActivityAction : public ActivityCenter, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActivityAction, LeadsWhereItsNumberSays) {
    setChips(GetParam().chips);
    offer(listOf({activity(7, GetParam().members)}));
    open();
    tap("Panel_act1/Button_1");
    waitUntil([&] { return GetParam().hasArrived(*this); });
    // Checked after the arrival, because a center that closes does so on the way there. Cases
    // without closesCenter demand that it still runs.
    EXPECT_EQ(isOpen(), !GetParam().closesCenter);
}

// The empty first argument means no prefix, so the case's name ends the test's name, as in
// LeadsWhereItsNumberSays/Invite. GoogleTest needs these names to be unique and made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(, ActivityAction, testing::ValuesIn(kActions),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActivityCenter, AWheelOverThePageLeavesOneTitleAndOneCloseButtonUntilItCloses) {
    offer(listOf({activity(7, R"("n": 2, "i": 100)")}));
    ActivityCenterDlg& center = open();
    // Looked up inside the center and kept as pointers, so the later checks concern the center's
    // own nodes, whatever the wheel calls its title and close button.
    Node* title = center.find("title");
    Node* close = center.find("Button_close");
    ASSERT_TRUE(title && close);
    tap("Panel_act1/Button_1");
    waitFor("wheel_start");
    run(0.5f);
    auto* wheel = topmost<WheelDlg>();
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(close->isVisible());
    EXPECT_TRUE(wheel->closeButton->isVisible());

    // Closes the wheel alone. The center must get its title and button back, and that button must
    // then close the center itself.
    tap(wheel->closeButton);
    run(1);
    EXPECT_FALSE(topmost<WheelDlg>());
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(close->isVisible());
    tap(close);
    run(1);
    EXPECT_FALSE(isOpen());
}

TEST_F(ActivityCenter, FollowingAPlayerFromTheRanksSeatsThePlayerAtThatTable) {
    // With "j" 1 the ranks open on top of the center, which is still there until the follow
    // succeeds.
    offer(listOf({activity(7, R"("n": 2, "i": 4, "j": 1)")}));
    open();
    tap("Panel_act1/Button_1");
    waitUntil([&] { return topmost<FameDlg>(); }, "the ranks");
    // Lets the server pick a Classic table in its first room, and hands out just the address and
    // the id that the callback takes.
    const auto [gameServer, tableId] = onServer([](server::World& world) {
        return std::pair(world.gameAddress(), world.tables.match(GAME_MODE::Classic, world.rooms[0]).id());
    });
    // Calls the dialog's callback directly, in place of a tap on a player in the ranks.
    topmost<FameDlg>()->traceCallback(gameServer, tableId);
    waitUntil(
        [&] {
            // The server decides whether the seat was taken. of() gives null while the player sits
            // nowhere, so that is tested before the ids are compared.
            return onPlayer([&](server::World& world, server::Player& player) {
                const server::Table* table = world.tables.of(player.id);
                return table && table->id() == tableId;
            });
        },
        "a seat at the followed table");
    EXPECT_TRUE(topmost<GameScene>());
    EXPECT_FALSE(isOpen());
}

TEST_F(ActivityCenter, ACollectedAwardPaysOnTheServerAndInTheLobby) {
    setGames(5);
    // Read before the claim, since the payment is checked as a difference: the daily games pay
    // 2000.
    const std::int64_t before = serverChips();
    open(0);
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 1);
    tap("Panel_act1/Button_1");
    waitFor("confirm");
    EXPECT_TRUE(showsText("2000"));
    // The server has paid by the time the presentation asks for confirmation. Confirming only ends
    // the presentation.
    EXPECT_EQ(serverChips(), before + 2000);
    click("confirm");

    // A collected award swaps the button for the mask and takes the waiting count from 1 to 0, all
    // without reopening the center.
    EXPECT_TRUE(find("Panel_act1/Sprite_mask"));
    EXPECT_FALSE(find("Panel_act1/Button_1"));
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 0);
    goBack();
    // Closing the center uncovers the lobby, whose label must show the new sum in its shortened
    // form.
    EXPECT_EQ(get<Label>("Text_money").text(), convertAmount2StrTran(before + 2000));
}

TEST_F(ActivityCenter, AClaimThatFailsCanBeTriedAgainButOneThatCantBeReadWaits) {
    setGames(5);
    open(0);
    auto& button = get<Widget>("Panel_act1/Button_1");
    // A refusal is a clear answer that nothing was paid, so the button must become usable again.
    spoil("Activitycenter.getreward", server::Fault::refuse(), 1);
    tap(&button);
    waitForText(tr("freechip.active_award_fail"));
    EXPECT_TRUE(button.isEnabled());

    // Here the flag reports success but the contents are broken JSON. Whether the award was paid
    // is unknown to the client, so the button stays disabled and no reward is presented.
    spoil("Activitycenter.getreward", server::Fault::answer(R"({"flag": 1, "success": "{no json"})"), 1);
    tap(&button);
    run(1);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(topmost<RewardAnimation>());
}

TEST_F(ActivityCenter, CardsOfAClaimOpenTheirDialogsAfterThePresentation) {
    setGames(5);
    open(0);
    // The two cards mix their types on purpose: one id is a number and the other a string, and the
    // second title is a number. Both must still produce a dialog.
    spoil("Activitycenter.getreward", server::Fault::answer(R"({"flag": 1, "success": {"gift": {"chips": 5000, "card": [
              {"id": 1, "title": "Card A", "cardnum": "1111"}, {"id": "2", "title": 7, "cardnum": "2222"}]}}})"));
    tap("Panel_act1/Button_1");
    waitFor("confirm");
    EXPECT_TRUE(showsText("5000"));
    // The cards must wait for the chips' presentation to be confirmed.
    EXPECT_FALSE(topmost<RechargeCardAwardDlg>());
    click("confirm");
    int cards = 0;
    // Counts through the whole tree, because topmost() would find one dialog and could not tell
    // one from two.
    runningScene()->forEachInTree([&](Node& node) { cards += dynamic_cast<RechargeCardAwardDlg*>(&node) != nullptr; });
    EXPECT_EQ(cards, 2);
    EXPECT_TRUE(showsText("1111"));
    EXPECT_TRUE(showsText("2222"));
}

// Four ways into the center are walked in one session, each leaving the center again before the
// next starts.
TEST_F(ActivityCenter, TheLobbyANoticeTheStoresBannerAndARoomsBadgeOpenItOnTheirTab) {
    tap("Button_actcenter");
    run(1);
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(script().calls, testing::Contains("logEvent ClickActivityInHall"));
    goBack();

    // The notice's button names its target with two numbers, and a "btn2" of 3 must end on panel
    // 3.
    onServer([](server::World& world) {
        world.content.set("notices", R"([{"dataid": 1, "noticeType": 1, "btn": 4, "btn2": 3}])");
    });
    create<SystemAwardNoticeDlg>()->showOnScene(0);
    run(0.3f);
    tap("_button");
    run(1);
    EXPECT_EQ(shownPanel(), 3);
    goBack();
    goBack();

    // The banner belongs to a payment channel. Its "ac_code2" of 1 leads to panel 2, just as a
    // preset of 1 does.
    onServer([](server::World& world) {
        world.content.set("store_channels", R"([{"pay_id": 0, "pay_type": 0, "pay_name": "App store", "image_id": 1,
                                                 "goods_type": 1, "model_type": 1, "ac_code": 1, "ac_code2": 1}])");
    });
    tap("Button_store");
    tap(waitFor("banner"));
    run(1);
    EXPECT_EQ(shownPanel(), 2);
    // The store must have given way, and the center must stand 100 above the usual depth of
    // dialogs.
    EXPECT_FALSE(StoreDlg::create()->isRunning());
    EXPECT_EQ(ActivityCenterDlg::getInstance()->z(), zOrder::dialog + 100);
    goBack();

    onServer([](server::World& world) {
        world.content.set("room_badges", R"({"pic": {"100": [{"ico": "", "taskid": 3}]}})");
    });
    tap("Button_tamo_roomlist");
    waitFor("Button_menu");
    run(0.8f);
    // The predicate passes over badges that are disabled, since a tap on one of those would lead
    // nowhere.
    tap(topmost<RoomActView>([](RoomActView& badge) { return badge.isEnabled(); }));
    run(1);
    EXPECT_EQ(shownPanel(), 3);
}

TEST_F(ActivityCenter, TheLoginListLightsTheLobbyForWhatIsNew) {
    ActivityCenterDlg& center = *ActivityCenterDlg::getInstance();
    // Loads the list without opening the center, as opening would mark the activities as seen and
    // spoil the New check.
    const auto load = [&](const std::string& list) {
        offer(list);
        center.loadActivitiesData();
        run(0.5f);
        return playerNotices().get_activity_flag();
    };
    EXPECT_EQ(load("[]"), Activity_Flag::None);
    EXPECT_FALSE(find("Sprite_activity_shine"));
    EXPECT_EQ(load(listOf({activity(7, R"("n": 2)")})), Activity_Flag::New);
    EXPECT_TRUE(find("Sprite_activity_shine"));
    // Opening and closing is what turns the activity from new to seen: the same list loaded again
    // now gives Seen.
    open();
    goBack();
    EXPECT_EQ(load(listOf({activity(7, R"("n": 2)")})), Activity_Flag::Seen);
}

TEST_F(ActivityCenter, AListThatFailsLeavesEveryTabEmptyAndOneThatCantBeReadKeepsTheLast) {
    ActivityCenterDlg& center = *ActivityCenterDlg::getInstance();
    // The server's own three activities, received at login. The checks below rely on this number
    // to show that a failed request leaves the data alone.
    ASSERT_EQ(center.getActivities().size(), 3u);
    const std::pair<server::Fault, const char*> failures[] = {
        {server::Fault::refuse(), "refused"},
        {server::Fault::answer(R"({"flag": 1, "success": "{no json"})"), "unreadable"}};
    for (const auto& [fault, what] : failures) {
        spoil("Activitycenter.getactivitylist", fault, 1);
        open();
        EXPECT_EQ(shownPanel(), 0) << what;
        // The three tabs carry the label for an empty tab, but the text for having no activities
        // stays away, since a failure says nothing about what the server offers.
        EXPECT_EQ(std::ranges::count(texts(), tr("freechip.no_activity_button_label")), 3) << what;
        EXPECT_FALSE(showsText(tr("activity.no_activity_now"))) << what;
        EXPECT_EQ(center.getActivities().size(), 3u) << what;
        goBack();
    }
}

TEST_F(ActivityCenter, ACountThatSeemsReachedAsksTheServerAndCountsAnAwardWaiting) {
    ActivityCenterDlg& center = *ActivityCenterDlg::getInstance();
    // An id is enough here, because the callback asks the server for the status and doesn't go by
    // the count in the record.
    StatisticsCountData record;
    record.activityId = 1;
    center.calcAvtivityGameCountCallback(record);
    run(0.5f);
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 0);

    // The same record now leads to an award, as the server has five games on file. The two
    // getstatus calls are one per callback.
    setGames(5);
    center.calcAvtivityGameCountCallback(record);
    run(0.5f);
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 1);
    EXPECT_EQ(callCount("Activitycenter.getstatus"), 2u);
}

TEST(CommomAward, SkipsValuesOfTheWrongType) {
    // A value of the wrong type falls back to 0 without spoiling the others. The amount is
    // expected as a string and holds 64 bits: "9000000000" survives, while the bare number 500 and
    // "many" give 0.
    const struct {
        const char* json;
        std::int32_t type, id;
        std::int64_t amount;
    } cases[] = {
        {R"({"prop_type": 3, "prop_id": 12, "prop_amount": "9000000000"})", 3, 12, 9'000'000'000},
        {R"({"prop_type": "3", "prop_id": 1.5, "prop_amount": 500})", 0, 0, 0},
        {R"({"prop_type": 10, "prop_amount": "many"})", 10, 0, 0},
    };
    for (const auto& [json, type, id, amount] : cases) {
        const auto award = decoded<CommomAward>(json);
        EXPECT_EQ(award.type, type) << json;
        EXPECT_EQ(award.id, id) << json;
        EXPECT_EQ(award.amount, amount) << json;
    }
}

TEST_F(ActivityCenter, AwardedPropsAreListedAndFetchedAgain) {
    const std::vector<CommomAward> awards = {decoded<CommomAward>(R"({"prop_type": 1, "prop_amount": "12345"})"),
                                             decoded<CommomAward>(R"({"prop_type": 9, "prop_amount": "2"})"),
                                             decoded<CommomAward>(R"({"prop_type": 10, "prop_amount": "1"})")};
    // Login may have made these calls already, so the counts are compared with those from before
    // the awards.
    const std::size_t props = callCount("Props.index");
    const std::size_t gifts = callCount("Gift.getusergifts");
    ActionMaker::showAward(awards);
    ActionMaker::notifyPropUpdate(awards);
    run(0.5f);
    // Types 1, 9 and 10 are listed as chips, interaction cards and gifts, a line for each. 12345
    // chips are shortened to 12.34K.
    EXPECT_TRUE(showsText(tr("freechip.award_dlg_content_begin") + "12.34K " + tr("common.common_chips") + "\r\n2 " +
                          tr("common.common_interact_card_name") + "\r\n1 " + tr("common.common_gift_label") + "\r\n"));
    // One further request of each kind is enough for all three awards together.
    EXPECT_EQ(callCount("Props.index"), props + 1);
    EXPECT_EQ(callCount("Gift.getusergifts"), gifts + 1);
}

// No activity number leads to these two, but they work when given a button.
TEST_F(ActivityCenter, TheTipsAndTheSecondWheelOpenFromTheirOwnMakers) {
    const auto custom = decoded<ActivitData>(
        R"({"a": 7, "w": {"title": "Summer fair", "con": "Come back in June", "tipsBtnDesc": "Fine", "tipsBtn": "1"}})");
    ActivityCenterDlg& center = open();
    // The maker merely returns the action. The second pair of parentheses runs it, with null in
    // place of a button.
    ActionMaker::makeGoTipsDlg(custom.id, 0, custom, &center)(nullptr);
    waitUntil([&] { return topmost<CommShowDlg1>(); }, "the tips");
    EXPECT_TRUE(showsText("Summer fair"));
    EXPECT_TRUE(showsText("Come back in June"));
    EXPECT_TRUE(showsText("Fine"));
    EXPECT_TRUE(isOpen());

    ActionMaker::goWheelOfLove2016Action(custom.id, 0, custom, &center)(nullptr);
    waitUntil([&] { return topmost<WheelOfLove2016Dlg>(); }, "the second wheel");
    EXPECT_EQ(topmost<WheelOfLove2016Dlg>()->z(), center.z() + 100);
}

} // namespace
