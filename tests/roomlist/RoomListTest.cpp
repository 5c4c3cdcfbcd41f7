/*
 * Plays the room list screen against a test server: each test logs in, opens the list from the
 * lobby, taps rooms or tabs, and checks the texts, the scenes and the calls the server counted.
 * Faults and canned lists have to be set before the screen is opened, because they take the place
 * of the answer to its request. The last test builds a harness of its own for each screen width.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/table/GameScene.h"
#include "roomlist/RoomActView.h"
#include "roomlist/RoomItemView.h"
#include "roomlist/RoomListScene.h"
#include "roomlist/TableMatch.h"
#include "support/Harness.h"

using namespace engine;
using server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RoomList : public testing::Test, public Harness {
protected:
    RoomList() { logIn(); }

    // Waits for the menu button and then lets another 0.8 seconds pass, so the tests look at a
    // screen that has had time to fill.
    void open(const std::string& button = "Button_tamo_roomlist") {
        tap(button);
        waitFor("Button_menu");
        run(0.8f);
    }
    void leave() {
        tap("Button_menu");
        waitForLobby();
    }
    // Collects the blinds in the order of the scene tree. With shownOnly false, entries that are
    // hidden at the moment count as well.
    std::vector<std::int64_t> blinds(bool shownOnly = true) const {
        std::vector<std::int64_t> found;
        runningScene()->forEachInTree(
            [&](Node& node) {
                if (const auto* entry = dynamic_cast<RoomItemView*>(&node))
                    found.push_back(entry->getData().blind);
            },
            shownOnly);
        return found;
    }
    void pick(std::int64_t blind) {
        tap(topmost<RoomItemView>([=](RoomItemView& entry) { return entry.getData().blind == blind; }));
    }
    // Replaces the server's answer to the room list command. A later call in the same test sets
    // the answer for the next opening.
    void answerWith(const QB_GetRoomList_Response& list) { spoil(QB_CMD_GET_ROOM_LIST, Fault::answer(*list.encode())); }
};

TEST_F(RoomList, OpensOnTheTabThatSuitsTheChips) {
    const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    // Each pair is an amount of chips and the first blind expected. One chip below the primary
    // bound still opens on 100, while the bound itself already opens on 2000, so the bounds belong
    // to the higher tab.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{config.get_primary_room_chips() - 1, 100},
                                                           {config.get_primary_room_chips(), 2000},
                                                           {config.get_middle_room_chips(), 50'000}};
    for (const auto& [chips, firstBlind] : cases) {
        setChips(chips);
        open();
        EXPECT_EQ(blinds().at(0), firstBlind) << chips;
        leave();
    }
    // The chips are still those of the last case, so the screen doesn't open on tab0 and the tap
    // really has to change the list.
    open();
    tap("tab0");
    run(0.3f);
    EXPECT_THAT(blinds(), ElementsAre(100, 200, 500, 1000));
}

TEST_F(RoomList, CopesWithFewerGroupsThanUsual) {
    setChips(5'000'000);
    QB_GetRoomList_Response list;
    // A list without groups must leave neither tabs nor the loading sign behind.
    answerWith(list);
    open();
    EXPECT_FALSE(find("tab0"));
    EXPECT_FALSE(find("loading"));
    leave();

    // A single group is shown whatever the chips. An online count of -1 appears as "-", and level
    // 9 still gets a picture.
    list.groups = {{1, {{.blind = 300, .onlineCount = -1, .level = 9}}}};
    answerWith(list);
    open();
    EXPECT_THAT(blinds(), ElementsAre(300));
    EXPECT_EQ(get<Label>("Text_num").text(), "-");
    EXPECT_EQ(get<Sprite>("Sprite_icon").pictureName(), "advance2_button.png");
}

TEST_F(RoomList, APickLeadsToThatRoomAndSetsTheModeOfQuickMatches) {
    open("Button_new_roomlist");
    pick(500);
    // The pick is answered over the network, so the test waits until the server has seated the
    // player before it asks for the table.
    waitUntil([this] { return onPlayer([](auto& world, auto& me) { return world.tables.of(me.id) != nullptr; }); });
    EXPECT_EQ(onPlayer([](auto& world, auto& me) {
                  return std::pair(world.tables.of(me.id)->mode(), world.tables.of(me.id)->room().blind);
              }),
              std::pair(GAME_MODE::NewWays, std::int64_t{500}));
    // The lobby alone counts as one scene, so two leave room for the table but not for the list
    // beneath it.
    EXPECT_EQ(director().sceneCount(), 2u);
    EXPECT_EQ(lastGameMode(), GAME_MODE::NewWays);
}

TEST_F(RoomList, KeepsThePlayerOutOfRoomsThatDoNotSuitTheChips) {
    open();
    // The chips change while the list is open, so the check has to use the amount at the time of
    // the pick.
    setChips(9'999);
    pick(1000);
    EXPECT_TRUE(showsText(tr("room.table_not_enough_chips_to_game")));
    setChips(200'001);
    pick(100);
    EXPECT_TRUE(showsText(tr("room.table_the_novice_to_protect", 200'000)));
    // Both refusals came from the client itself: the server was never asked for a room.
    EXPECT_EQ(callCount(QB_CMD_GET_BLIND_MATCH_ROOM), 0u);

    // 200,001 was one chip too many for blind 100, while exactly 200,000 is let in.
    setChips(200'000);
    run(0.2f);
    pick(100);
    EXPECT_TRUE(topmost<GameScene>());
}

TEST_F(RoomList, ARefusedPickIsSentOnceMoreAndThenEndsInTheLobby) {
    spoil(QB_CMD_GET_BLIND_MATCH_ROOM, Fault::refuse(206));
    open();
    pick(100);
    waitForText(tr("room.room_forbidden"));
    waitForLobby(4);
    // Two calls are the first try and one repeat. A third would mean that the client goes on
    // asking.
    EXPECT_EQ(callCount(QB_CMD_GET_BLIND_MATCH_ROOM), 2u);
}

TEST_F(RoomList, AFailedListReturnsToTheLobbyAndNoFurther) {
    spoil(QB_CMD_GET_ROOM_LIST, Fault::refuse());
    open();
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    waitForLobby(3);

    open();
    leave();
    // This visit was left by the menu. If a return to the lobby were still pending, it would act
    // within these two seconds and take off a scene too many.
    run(2);
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(RoomList, SaysSoWhenTheListNeverComesAndStaysUntilLeft) {
    spoil(QB_CMD_GET_ROOM_LIST, Fault::stall());
    open();
    EXPECT_FALSE(find("TimeoutText"));
    // With the 0.8 seconds spent in open, a little over 30 seconds have passed since the menu
    // button appeared.
    run(29.5f);
    EXPECT_EQ(get<Label>("TimeoutText").text(), tr("common.common_network_err_tips"));
    EXPECT_TRUE(find("timeoutLogo"));
    EXPECT_FALSE(find("loading"));
    run(10);
    EXPECT_TRUE(find("TimeoutText"));
    leave();
}

TEST_F(RoomList, WorksAsBeforeOnceItHasBeenCovered) {
    open();
    const auto before = blinds(false);
    // A second list on top of the first covers it, and the back key uncovers it again.
    director().pushScene(create<RoomListScene>(GAME_MODE::NewWays));
    run(0.8f);
    pressBack();
    run(1.2f);
    EXPECT_EQ(blinds(false), before);
    pick(100);
    run(0.2f);
    // One pick must make one call, even though two list screens have been alive.
    EXPECT_EQ(callCount(QB_CMD_GET_BLIND_MATCH_ROOM), 1u);
}

TEST_F(RoomList, ASeatedPlayerIsOnlyOfferedTheWayBack) {
    QB_GetRoomList_Response list;
    list.groups = {{1, {{.blind = 100}}}};
    // The list does hold a room, but the seat flag outweighs it. The flag names the mode of the
    // seat, so the way back uses the silent command although the list was opened by the default
    // button.
    list.seatFlag = static_cast<std::uint8_t>(GAME_MODE::NewWays);
    answerWith(list);
    open();
    EXPECT_THAT(blinds(false), IsEmpty());
    EXPECT_FALSE(find("loading"));

    answerDialog("OK");
    EXPECT_TRUE(topmost<GameScene>());
    EXPECT_GE(callCount(QB_CMD_GET_BLIND_MATCH_SILENT_ROOM), 1u);
}

TEST_F(RoomList, RollsARoomsBadgesInTheirOrder) {
    onServer([](server::World& world) {
        // The string among the tasks and the number in place of a list are malformed on purpose:
        // the roll must go from 4 straight to 9.
        world.content.set("room_badges", R"({"pic": {"200": [{"taskid": 4}, "junk", {"taskid": 9}], "500": 1}})");
    });
    open();
    const auto current = [this] {
        return topmost<RoomActView>([](RoomActView& badge) { return badge.isEnabled(); })->activity().activityId;
    };
    EXPECT_EQ(current(), 4);
    run(2);
    EXPECT_EQ(current(), 9);
}

} // namespace

namespace {

// Four rooms fit at 1136 points wide, and three and a bit at 853.
TEST(RoomRow, ThatGoesPastTheScreenSaysSoAndMovesByArrows) {
    for (const float width : {853.f, 1136.f}) {
        Harness game({width, 640});
        game.logIn();
        game.setChips(20'000);
        game.tap("Button_tamo_roomlist");
        game.waitFor("Button_menu");
        game.run(0.8f);
        const auto shown = [&](const char* name) { return game.find(name) != nullptr; };
        EXPECT_FALSE(shown("moreLeft")) << width;
        if (width > 1000) {
            EXPECT_FALSE(shown("moreRight"));
            continue;
        }
        ASSERT_TRUE(shown("moreRight"));
        // At most four clicks, so an arrow that never disappears fails the check below instead of
        // looping forever.
        for (int tap = 0; tap < 4 && shown("moreRight"); ++tap) {
            game.click("moreRight");
        }
        EXPECT_FALSE(shown("moreRight"));
        EXPECT_TRUE(shown("moreLeft"));
        const Node& lastRoom =
            *game.topmost<RoomItemView>([](RoomItemView& entry) { return entry.getData().blind == 1000; });
        const Node& row = *lastRoom.parent()->parent();
        // At the end of the row the last room must lie fully inside it, with half a point allowed
        // for rounding.
        EXPECT_LE(lastRoom.worldBox().maxX(), row.worldBox().maxX() + 0.5f);
    }
}

} // namespace
