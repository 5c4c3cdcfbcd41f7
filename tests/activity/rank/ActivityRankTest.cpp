/*
 * Takes the activity ranking from the list with its tabs, through collecting an award, to the
 * awards offered at login. The pages, the awards and the login query all travel over one server
 * call, and a test lets the test server answer it, puts JSON in its place with answer, or breaks
 * it with spoil. It then clicks, runs the game for a moment so that the reply can arrive, and
 * reads the nodes on screen or the state the server keeps. The fixtures log in and, where the list
 * or the login query matters, wait for the ranking's configuration first; the icon, row and score
 * table tests need no login and build their nodes directly.
 */
#include "activity/rank/ActivityRankAwardChargeCardDlg.h"
#include "activity/rank/ActivityRankHelper.h"
#include "activity/rank/ActivityRankListDlg.h"
#include "activity/rank/ActivityRankListItem.h"
#include "activity/rank/ActivityRankSpecDlg.h"
#include "app/Tr.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "engine/widgets/ListView.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "server/api/Prizes.h"
#include "support/Social.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/SheetView.h"

using namespace engine;
using social::answer;
using testing::ElementsAre;

namespace {

// Pages, awards and the login query share this name, so an answer or a fault set on it meets
// whichever of them is asked next.
constexpr char kCall[] = "Famerank.actrank";

/// A row as the server writes it: [user, rank, image, url, kind, value, name, state, text, note].
std::string rowJson(std::int32_t userId, const std::string& rank, int state = 0, const std::string& text = "",
                    int kind = 1) {
    // A state of 1 with the text "Collect" gives a row whose award can be collected. The rank is a
    // string because places such as "20+" occur.
    return fmt::format(R"([{}, "{}", 1, "", {}, "1,000", "Ada", {}, "{}", ""])", userId, rank, kind, state, text);
}

std::string pageJson(int rows, const std::string& firstRow = {}, const std::string& tabs = R"("Today", "Yesterday")") {
    std::vector<std::string> items;
    if (!firstRow.empty())
        items.push_back(firstRow);
    // The first row is part of the total, and the others are numbered from 1 regardless of it. For
    // example, 3 rows with a first row of rank "7" give ranks 7, 1 and 2, the last two for users
    // 901 and 902.
    for (int place = 1; std::ssize(items) < rows; ++place)
        items.push_back(rowJson(900 + place, std::to_string(place)));
    // Doubled braces are fmt's way of writing a single one. The tabs go in as raw JSON, so an
    // empty string makes an empty list of tabs.
    return fmt::format(R"({{"c": {{"id": 2, "tab": [{}]}}, "d": [{}]}})", tabs, fmt::join(items, ","));
}

std::string awardJson(const std::string& rank, const std::string& desc3, int awardType = 0) {
    // An empty rank leaves the award without a place of its own. The award type decides which
    // dialog opens: kGoods leads to ShowOrSubmitAwardDlg, the default of 0 to
    // ActivityRankAwardChargeCardDlg.
    return fmt::format(R"({{"type": 1, "rankno": "{}", "desc1": "A lot", "desc2": "You win ", "desc3": "{}",
                           "btntype": 1, "btntitle": "OK", "awardinfo": {{"awardtype": {}, "grid": 7,
                           "goodsname": "A mug"}}}})",
                       rank, desc3, awardType);
}

std::int32_t ownId() {
    return static_cast<std::int32_t>(playerProfile().get_user_id());
}

/// What the server keeps of where the goods of yesterday's race go.
server::PrizeContact goodsContact(const Harness& game) {
    return game.onPlayer([](server::World& world, server::Player& player) {
        // Prizes are filed under the number of the race's day, so yesterday's is one less than
        // today's.
        return player.areas.get<server::PrizeContacts>().byPrize[std::to_string(world.agenda.today() - 1)];
    });
}

struct ActivityRanks : testing::Test, Harness {
    ActivityRanks() {
        logIn();
        waitUntil([] { return playerNotices().get_activity_config_data().hasRankAct(); }, "the ranking's blinds");
        // Recording starts once the configuration has arrived, so that the calls read later are
        // those the test itself caused.
        onServer([](server::World& world) { world.faults.startRecording(); });
    }

    /// Where the activity center would show it.
    void open() {
        constexpr int kActivityCenterZ = 500;
        ActivityRankListDlg::create(1)->showOnScene(kActivityCenterZ);
        // Gives the first page time to arrive, since the rows are made from the server's reply.
        run(0.8f);
    }
    ListView& list() { return get<ListView>("rankList"); }
    ActivityRankListItem& rankRow(int index) {
        return dynamic_cast<ActivityRankListItem&>(social::row(*this, "rankList", index));
    }
    bool isHighlighted(int index) {
        // A row without the node and a row with a hidden one both count as not highlighted.
        const Node* highlight = rankRow(index).child("highlight");
        return highlight && highlight->isVisible();
    }
    // Lists the tabs of the page requests in the order they were made. It does not clear the
    // recording, so the list grows through a test, and a request without a tab shows up as -1
    // instead of vanishing.
    std::vector<std::int64_t> tabsAsked() {
        std::vector<std::int64_t> tabs;
        for (const Json& param : onServer([](server::World& world) { return world.faults.calls(kCall); }))
            if (param["act"].asString() == "getInfo")
                tabs.push_back(param["tab"].asInt64().value_or(-1));
        return tabs;
    }
    /// Won most chips of all yesterday.
    void winYesterday() { social::placeYesterday(*this, 1); }
};

TEST(ActivityRankIcon, ShowsAMedalOrTheNumberOnAPlate) {
    Harness game;
    game.showFelt();
    EXPECT_EQ(ActivityRankHelper::makeRankIcon(""), nullptr);

    struct Case {
        std::string rank;
        std::string picture;
        bool showsNumber;
    };
    const Case cases[] = {{"1", "fame_gold.png", false},
                          {"2", "fame_silver.png", false},
                          {"3", "fame_bronze.png", false},
                          {"12", "fame_rank_bg.png", true},
                          {"1234567+", "fame_rank_bg.png", true}};
    // One icon goes through all the cases, so each update also has to undo the one before: the
    // number must disappear for a medal, and the plate must return to its own scale.
    Node* icon = game.add(ActivityRankHelper::makeRankIcon("12"));
    for (const Case& c : cases) {
        ActivityRankHelper::updateRankIcon(icon, c.rank);
        const auto* plate = icon->child<Sprite>(1);
        const auto* number = icon->child<Label>(2);
        EXPECT_EQ(plate->pictureName(), c.picture) << c.rank;
        EXPECT_EQ(number->isVisible(), c.showsNumber) << c.rank;
        EXPECT_EQ(icon->size(), plate->boundingBox().size()) << c.rank;
        EXPECT_EQ(plate->position(), icon->size().center()) << c.rank;
        if (c.showsNumber) {
            EXPECT_EQ(number->text(), c.rank);
            // The plate stretches when the number needs more room, with 4 to spare. A number 100
            // wide on a plate 60 wide gives 104, while a number 20 wide leaves the plate at 60.
            EXPECT_FLOAT_EQ(plate->boundingBox().width, std::max(number->width() + 4, plate->width())) << c.rank;
        } else {
            EXPECT_EQ(plate->scale(), 1) << c.rank;
        }
    }
    // makeRankIcon returns null for an empty rank, but an icon that already exists takes it and
    // shows the plain plate.
    ActivityRankHelper::updateRankIcon(icon, "");
    EXPECT_EQ(icon->child<Sprite>(1)->pictureName(), "fame_rank_bg.png");
    // A node without the plate and the number, and a null pointer, must both be accepted. There is
    // nothing to compare; getting past these lines is the test.
    ActivityRankHelper::updateRankIcon(game.add(create<Node>()), "2");
    ActivityRankHelper::updateRankIcon(nullptr, "2");
}

TEST_F(ActivityRanks, OpenWithTheFirstTabAndMarkTheOwnRowAtTheTop) {
    open();
    // Opening makes two requests for tab 0, and a click on a tab adds one more. A change in how
    // the dialog loads shows up here first.
    EXPECT_THAT(tabsAsked(), ElementsAre(0, 0));
    EXPECT_TRUE(showsText("Today"));
    EXPECT_TRUE(showsText("Yesterday"));
    EXPECT_EQ(rankRow(0).rank(), "20+");
    EXPECT_TRUE(showsText("In progress"));
    EXPECT_TRUE(isHighlighted(0));
    EXPECT_FALSE(isHighlighted(1));

    click("tab1");
    EXPECT_THAT(tabsAsked(), ElementsAre(0, 0, 1));
    EXPECT_TRUE(showsText("No award"));
}

TEST_F(ActivityRanks, TabsReuseTheirRowsAndAnEmptyTabHidesTheList) {
    answer(*this, kCall, pageJson(30));
    open();
    // Kept as a reference because find does not return a hidden node: once the empty tab hides the
    // list, it can no longer be looked up by name.
    ListView& rows = list();
    ASSERT_EQ(rows.itemCount(), 30);
    const Node* first = &rankRow(0);

    answer(*this, kCall, pageJson(10));
    click("tab1");
    EXPECT_EQ(list().itemCount(), 10);
    // The same address means the row node was filled again and not built anew when the list shrank
    // from 30 rows to 10.
    EXPECT_EQ(&rankRow(0), first);

    answer(*this, kCall, pageJson(30));
    click("tab0");
    EXPECT_EQ(list().itemCount(), 30);
    // After the list has shrunk to 10, the rows from index 10 on must come back with the data of
    // the new page.
    EXPECT_EQ(rankRow(29).rank(), "30");

    answer(*this, kCall, pageJson(0));
    click("tab1");
    EXPECT_FALSE(rows.isVisible());
    EXPECT_FALSE(find("rankList"));
    EXPECT_TRUE(showsText(tr("freechip.activity_rank_empty"))) << "an empty ranking says so";
    answer(*this, kCall, pageJson(3));
    click("tab0");
    EXPECT_TRUE(rows.isVisible());
    EXPECT_EQ(rows.itemCount(), 3);
    EXPECT_FALSE(showsText(tr("freechip.activity_rank_empty")));
}

TEST_F(ActivityRanks, OnlyTheFirstRowIsMarkedAsTheOwn) {
    answer(*this, kCall, pageJson(8, rowJson(ownId(), "1")));
    open();
    EXPECT_TRUE(isHighlighted(0));

    // The player's place further down is no own row.
    std::string rows = pageJson(8);
    // User 905 is the fifth row, so the player ends up at index 4 while the first row belongs to
    // someone else. Being the player's own row is therefore not enough for the highlight; it must
    // also be the first.
    rows.replace(rows.find("905"), 3, std::to_string(ownId()));
    answer(*this, kCall, rows);
    click("tab1");
    for (int index = 0; index < list().itemCount(); ++index)
        EXPECT_FALSE(isHighlighted(index)) << index;
}

TEST_F(ActivityRanks, ARankWithoutTabsStillShowsItsRows) {
    answer(*this, kCall, pageJson(5, {}, ""));
    open();
    // An empty list of tabs makes no tab control, yet the page for tab 0 is still requested and
    // shown.
    EXPECT_FALSE(topmost<CommonTabControl>());
    EXPECT_EQ(list().itemCount(), 5);
    EXPECT_THAT(tabsAsked(), ElementsAre(0, 0));
}

TEST_F(ActivityRanks, YesterdaysRunnerUpCollectsChipsOnce) {
    social::placeYesterday(*this, 2);
    open();
    click("tab1");
    // Read before the tap, because the prize is added as part of collecting it.
    const std::int64_t before = playerProfile().get_user_total_chips();
    tap(rankRow(0).find("getAward"));
    waitUntil([&] { return topmost<ActivityRankAwardChargeCardDlg>(); }, "the award");
    EXPECT_TRUE(showsText("Your 2nd place wins "));
    EXPECT_TRUE(showsText("20,000 chips"));
    waitUntil([&] { return playerProfile().get_user_total_chips() == before + 20'000; }, "the prize");
    const auto asked = onServer([](server::World& world) { return world.faults.calls(kCall); });
    EXPECT_EQ(asked.back()["act"].asString(), "getReward");
    EXPECT_EQ(asked.back()["tab"].asInt64(), 1);
    EXPECT_EQ(asked.back()["type"].asInt64(), 1);

    answerDialog("OK");
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
    tap(rankRow(0).find("getAward"));
    run(0.6f);
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
    // Asks the server, whose figure would show a second prize even if the client's own did not.
    EXPECT_EQ(onPlayer([](auto&, server::Player& player) { return player.chips; }), before + 20'000);

    // Changing tabs loads the page again, and only this new page has to show the award as
    // collected.
    click("tab0");
    click("tab1");
    EXPECT_TRUE(showsText("Collected"));
}

TEST_F(ActivityRanks, TheWinnersGoodsAskWhereToGoAndRememberTheAnswer) {
    winYesterday();
    // The fixture had already logged in before the win was placed, and goods are offered at login,
    // so the client has to start once more.
    restartClient();
    logIn();
    waitUntil([&] { return topmost<ShowOrSubmitAwardDlg>(); }, "the goods at login");
    EXPECT_TRUE(showsText("You have won: a pair of headphones"));
    enter("email", "sam@example.org");
    enter("phone", "+1 555 0100");
    answerDialog("Send");
    waitUntil([&] { return !topmost<ShowOrSubmitAwardDlg>(); }, "the saved address");
    EXPECT_TRUE(showsText(tr("christmas_activity.christmas_activity_get_award_success_tips")));
    EXPECT_EQ(goodsContact(*this).email, "sam@example.org");
    EXPECT_EQ(goodsContact(*this).tel, "+1 555 0100");

    const std::int64_t before = playerProfile().get_user_total_chips();
    // The second way to the same goods: the row's button opens the dialog again, now filled with
    // the contact the server kept, and its button confirms instead of sending.
    open();
    click("tab1");
    tap(rankRow(0).find("getAward"));
    waitUntil([&] { return topmost<ShowOrSubmitAwardDlg>(); }, "the goods");
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
    EXPECT_TRUE(showsText("sam@example.org"));
    EXPECT_TRUE(showsText("+1 555 0100"));
    answerDialog(tr("christmas_activity.christmas_activity_confirm_btn_label"));
    EXPECT_FALSE(topmost<ShowOrSubmitAwardDlg>());
    click("tab0");
    click("tab1");
    EXPECT_TRUE(showsText("Collected"));
    // Goods are not paid in chips, so the balance must not have moved.
    EXPECT_EQ(onPlayer([](auto&, server::Player& player) { return player.chips; }), before);
}

TEST_F(ActivityRanks, AnAwardReplyShowsItsFirstAward) {
    answer(*this, kCall, pageJson(3, rowJson(ownId(), "7", 1, "Collect")));
    open();
    // Replaces the page with a list of awards before the tap, since the tap's request is the one
    // that has to receive it.
    const auto collect = [&](const std::string& awards) {
        answer(*this, kCall, awards);
        tap(rankRow(0).find("getAward"));
        run(0.6f);
    };
    collect(fmt::format("[{}, {}]", awardJson("", "First prize"), awardJson("", "Second prize")));
    EXPECT_TRUE(showsText("First prize"));
    EXPECT_FALSE(showsText("Second prize"));
    // The award has no place of its own, so the row's shows.
    EXPECT_EQ(get<Node>("rankIcon").child<Label>(2)->text(), "7");
    answerDialog("OK");

    // The same button leads to the other dialog when the first award is goods.
    collect(fmt::format("[{}]", awardJson("2", "A mug", ActivityRankAwardData::kGoods)));
    EXPECT_TRUE(topmost<ShowOrSubmitAwardDlg>());
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
    EXPECT_TRUE(showsText("You have won: A mug"));
}

TEST_F(ActivityRanks, AFailedCallLeavesTheListAsItWas) {
    open();
    const int rows = list().itemCount();
    // A refusal, an HTTP error and a reply that can't be read must look the same to the player: a
    // message, with the rows left as they were.
    for (const server::Fault& fault : {server::Fault::refuse(), server::Fault::httpError(), server::Fault::rubbish()}) {
        spoil(kCall, fault);
        click("tab1");
        EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
        EXPECT_EQ(list().itemCount(), rows);
        // Gives the message time to go, or the next pass could find this one and succeed without a
        // message of its own.
        run(3.5f);
    }
    answer(*this, kCall, pageJson(2, rowJson(ownId(), "1", 1, "Collect")));
    click("tab0");
    // The page is in place again, so this fault meets the request for the award, which must give
    // the message and open no dialog.
    spoil(kCall, server::Fault::refuse());
    tap(rankRow(0).find("getAward"));
    run(0.6f);
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
}

TEST_F(ActivityRanks, ALateReplyFindsTheDialogGone) {
    // The request stays unanswered while the dialog is taken off the scene. Once the server is
    // mended the reply may arrive, and it must not bring back or touch the removed dialog.
    spoil(kCall, server::Fault::stall());
    open();
    get<ActivityRankListDlg>("GPOP").removeFromParent();
    mendServer();
    run(0.5f);
    EXPECT_FALSE(find("rankList"));
}

/// A row keeps nothing of the player it showed before.
TEST(ActivityRankRow, IsLaidOutByItsCurrentData) {
    Harness game;
    game.showFelt();
    const auto fill = [&](int state, int kind) {
        ActivityRankItemData data;
        data.rank = "5";
        data.name = "Ada";
        data.value = "12,345";
        data.valueKind = kind;
        data.awardState = state;
        data.awardText = state == 1 ? "Collect" : "Collected";
        return data;
    };
    // Turns visibility, position and width of each part into text, so that a mismatch names the
    // part that differs.
    const auto layoutOf = [](ActivityRankListItem& row) {
        std::vector<std::string> places;
        for (const char* name : {"name", "valueIcon", "value", "status", "getAward"}) {
            const Node* node = row.child(name);
            places.push_back(fmt::format("{} {} {} {} {}", name, node->isVisible(), node->boundingBox().x,
                                         node->boundingBox().y, node->boundingBox().width));
        }
        return places;
    };
    for (const int state : {1, 2})
        for (const int kind : {1, 2, 0}) {
            auto* fresh = game.add(create<ActivityRankListItem>(Size(857, 90)));
            fresh->setItemData(fill(state, kind));
            auto* reused = game.add(create<ActivityRankListItem>(Size(857, 90)));
            // Puts other data into the row first. The check on the value's position shows that
            // this layout places it far to the right, so the second filling has something to undo
            // before it can equal the fresh row.
            reused->setItemData(fill(0, 1));
            EXPECT_GT(reused->child("value")->position().x, 600);
            reused->setItemData(fill(state, kind));
            EXPECT_EQ(layoutOf(*reused), layoutOf(*fresh)) << state << " " << kind;
        }

    auto* row = game.add(create<ActivityRankListItem>(Size(857, 90)));
    ActivityRankItemData points = fill(0, 2);
    row->setItemData(points);
    EXPECT_EQ(row->child<Sprite>("valueIcon")->pictureName(), "act_item_score_icon.png");
    const Rect icon = row->child("valueIcon")->boundingBox();
    // The icon ends 22 before the row's right edge, at 857 - 22 = 835, and the value has to end to
    // the left of the icon.
    EXPECT_FLOAT_EQ(icon.maxX(), 857 - 22);
    EXPECT_LT(row->child("value")->boundingBox().maxX(), icon.x);
}

struct ActivityRankAward : testing::Test, Harness {
    ActivityRankAward() { logIn(); }

    ActivityRankAwardChargeCardDlg& open(const std::string& rank, ActivityRankAwardData award) {
        auto* dialog = ActivityRankAwardChargeCardDlg::create(rank, award, true);
        dialog->showOnScene();
        // Lets the dialog finish appearing and gives its picture time to load before the test
        // looks at either.
        run(1);
        return *dialog;
    }
    std::string pictureUrl(const std::string& name) const {
        return onServer([&](server::World& world) { return world.pictureUrl(name); });
    }
};

TEST_F(ActivityRankAward, ShowsTheAwardLineAndItsPicture) {
    ActivityRankAwardData award;
    award.type = 1;
    award.rank = "3";
    award.desc2 = "You win ";
    award.desc3 = "10,000 chips";
    award.imageUrl = pictureUrl("rank_award_chips.png");
    ActivityRankAwardChargeCardDlg& dialog = open("3", award);
    const Node& text = get("awardText");
    const Node& value = get("awardValue");
    // The value starts exactly where the text ends and at the same height, so that "You win " and
    // "10,000 chips" read as one line.
    EXPECT_FLOAT_EQ(value.boundingBox().x, text.boundingBox().maxX());
    EXPECT_EQ(value.position().y, text.position().y);
    EXPECT_EQ(get<Node>("rankIcon").child<Sprite>(1)->pictureName(), "fame_bronze.png");

    const Node& picture = get("awardPicture");
    EXPECT_EQ(picture.rotation(), -15);
    EXPECT_EQ(picture.scale(), 1);
    EXPECT_EQ(picture.opacity(), 255);
    EXPECT_TRUE(picture.isBelow(dialog.topLayer));
}

TEST_F(ActivityRankAward, WithoutItsFirstPartCentresTheAwardLine) {
    ActivityRankAwardData award;
    // With desc2 left empty there is no text node, and the value is centred alone. The empty rank
    // and the picture that can't be loaded leave out their nodes too, without disturbing the rest.
    award.desc3 = "4821 7730";
    award.desc4 = "Use it in the store.";
    award.buttonType = 2;
    award.buttonTitle = "Copy";
    award.imageUrl = pictureUrl("no_such_picture.png");
    ActivityRankAwardChargeCardDlg& dialog = open("", award);
    EXPECT_FALSE(find("awardText"));
    const Node& value = get("awardValue");
    EXPECT_FLOAT_EQ(value.boundingBox().center().x, dialog.contentSize.width / 2);
    // Heights grow upwards, so the top of the note being less than the bottom of the value means
    // the note stands below it.
    EXPECT_LT(get("note").boundingBox().maxY(), value.boundingBox().y);
    EXPECT_FALSE(find("rankIcon"));
    EXPECT_FALSE(find("awardPicture"));

    tapText("Copy");
    run(0.2f);
    // Button type 2 copies desc3, the value shown, and leaves the dialog open so the player can
    // still read it.
    EXPECT_EQ(script().clipboard, "4821 7730");
    EXPECT_TRUE(showsText(tr("freechip.active_rank_award_copy_ok")));
    run(1);
    EXPECT_TRUE(topmost<ActivityRankAwardChargeCardDlg>());
}

TEST_F(ActivityRankAward, ClosesOnlyForItsCloseAction) {
    for (const int action : {0, 3, 1}) {
        ActivityRankAwardData award;
        award.buttonType = action;
        award.buttonTitle = "Fine";
        // Holds the dialog beyond its removal from the scene. Without this reference, closing it
        // could destroy it before its parent is read.
        const RefPtr dialog(&open("1", award));
        clickText("Fine");
        // Type 1 closes the dialog; 0 and 3 leave it standing and, like 1, copy nothing.
        EXPECT_EQ(dialog->parent() == nullptr, action == 1) << action;
        EXPECT_TRUE(script().clipboard.empty());
    }
}

TEST(ActivityRankScores, ATableWithoutRowsShowsItsHeader) {
    Harness game;
    game.showFelt();
    create<ActivityRankSpecDlg>(std::vector<std::array<std::string, 2>>{})->showOnScene();
    game.run(0.5f);
    EXPECT_TRUE(game.showsText(tr("freechip.activity_score_detail_header1")));
    EXPECT_TRUE(game.showsText(tr("freechip.activity_score_detail_header2")));
    EXPECT_EQ(game.get<ListView>("scoreSheet/rows").itemCount(), 0);

    create<ActivityRankSpecDlg>(std::vector<std::array<std::string, 2>>{{"100", "1"}, {"5,000", "50"}})->showOnScene();
    game.run(0.5f);
    // The first dialog is still open beneath, so these two rows also show that the lookup finds
    // the newer one.
    EXPECT_EQ(game.get<ListView>("scoreSheet/rows").itemCount(), 2);
    EXPECT_TRUE(game.showsText("5,000"));
}

struct ActivityRankLogin : testing::Test, Harness {
    ActivityRankLogin() {
        logIn();
        waitUntil([] { return playerNotices().get_activity_config_data().hasRankAct(); }, "the ranking's blinds");
    }
};

TEST_F(ActivityRankLogin, ShowsTheWaitingAwardOnceAndStoresWhereTheRankingCounts) {
    EXPECT_FALSE(topmost<ActivityRankAwardChargeCardDlg>());
    EXPECT_THAT(playerNotices().get_activity_config_data().types, ElementsAre(1));
    EXPECT_TRUE(get("Button_tamo_roomlist/rank_tag").isVisible());

    // Placed after the fixture's login, which is why no award was waiting above. The first login
    // after this shows it, and the second must not show it again.
    social::placeYesterday(*this, 3);
    for (const bool shown : {true, false}) {
        restartClient();
        logIn();
        run(0.6f);
        EXPECT_EQ(topmost<ActivityRankAwardChargeCardDlg>() != nullptr, shown);
        EXPECT_EQ(showsText("Collect them in the Activities."), shown);
    }
}

TEST_F(ActivityRankLogin, AwardsWaitWhileThePlayerIsAtATable) {
    // This one answer serves both queries below. The bare 7 among the blinds is not a string and
    // is dropped, which leaves 500 and 1000.
    answer(*this, kCall,
           fmt::format(R"({{"display": {{"blind": ["500", 7, "1000"], "type": [1]}}, "reward": [{}, {}]}})",
                       awardJson("1", "First prize"), awardJson("2", "A mug", ActivityRankAwardData::kGoods)));
    // At a table the reply is still taken in, with blinds and rewards stored, but no dialog may
    // cover the game.
    playerRoom().set_user_status(USER_STATUS::Table);
    ActivityRankHelper::queryActRankAwardOnLogin();
    run(0.6f);
    EXPECT_FALSE(topmost<DlgBase>([](DlgBase& dialog) {
        return dynamic_cast<ActivityRankAwardChargeCardDlg*>(&dialog) || dynamic_cast<ShowOrSubmitAwardDlg*>(&dialog);
    }));
    EXPECT_THAT(playerNotices().get_activity_config_data().blinds, ElementsAre(500, 1000));
    EXPECT_EQ(playerNotices().get_activity_config_data().rewards.size(), 2u);

    // Back in the hall the same query opens a dialog for each of the two rewards, so both kinds
    // are on the scene together.
    playerRoom().set_user_status(USER_STATUS::Hall);
    ActivityRankHelper::queryActRankAwardOnLogin();
    run(0.6f);
    EXPECT_TRUE(topmost<ShowOrSubmitAwardDlg>());
    EXPECT_TRUE(topmost<ActivityRankAwardChargeCardDlg>());
    EXPECT_TRUE(showsText("First prize"));
}

} // namespace
