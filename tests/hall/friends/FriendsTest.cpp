/*
 * Tests the friends dialog against the test server: listing, deleting, the messages tab and
 * opening it from a player's own info at the table. Friends are set up with befriend, or a whole
 * reply is replaced with answer, and spoil makes a request fail until mendServer. The list is
 * requested when the dialog opens, so a changed reply shows after closing and opening again.
 */
#include "app/Tr.h"
#include "data/PlayerInfoMgr.h"
#include "game/extras/players/MyselfInfoDlg.h"
#include "hall/friends/FriendDlg.h"
#include "hall/rank/FameFriendInfoDlg.h"
#include "support/Social.h"

using namespace engine;
using namespace social;
using server::Fault;

namespace {

struct Friends : testing::Test, Harness {
    Friends() { logIn(); }

    void startDeleting() {
        click("Button_friend");
        click("trash");
    }
    // The first row is looked up afresh, so a repeated call deletes the friend that has moved up.
    // The extra second covers the row's departure.
    void deleteFirst() {
        tap(row(*this, "friends", 0).find("delete"));
        run(1);
    }
    int rowCount() { return get<ListView>("friends").itemCount(); }
};

TEST_F(Friends, ADeletedFriendLeavesTheListAndTheServer) {
    const auto ids = befriend(*this, 3);
    // The id is copied into the lambda, which can be polled before the player's record has
    // arrived: a default record stands in until then.
    const auto isCachedFriend = [id = ids[0]] {
        return PlayerInfoMgr::instance().getPlayerInfo(id).value_or(UserBaseInfoS()).isFriend;
    };
    // As a table does for its players.
    const HandlerTarget table;
    // Registering brings the record into the cache. The handler is empty because the cached record
    // is what matters here.
    PlayerInfoMgr::instance().regesterBaseInfo(ids[0], table, [](const UserBaseInfoS&) {});
    // The friendship must be seen in the cache first, or the false expected after the deletion
    // would prove nothing.
    waitUntil(isCachedFriend);
    startDeleting();
    deleteFirst();
    EXPECT_FALSE(isCachedFriend()) << "a table met later must offer the friendship again";
    EXPECT_EQ(rowCount(), 2);
    EXPECT_FALSE(showsText("Maya"));
    EXPECT_THAT(onPlayer([](auto&, auto& player) { return player.friends; }), testing::ElementsAre(ids[1], ids[2]));

    tap(&row(*this, "friends", 0));
    run(0.3f);
    EXPECT_TRUE(topmost<MyFriendInfoDlg>());
    EXPECT_FALSE(find("addFriend"));
}

TEST_F(Friends, TheListSaysWhileItLoadsAndWhenItHoldsNobody) {
    const std::string loading = tr("friends.load_friends_data_tips"), nobody = tr("friends.no_friends_tips");
    // A stalled request keeps the dialog in its loading state, where an empty list must not yet be
    // called empty.
    spoil("Friend.getfriendlist", Fault::stall());
    click("Button_friend");
    EXPECT_TRUE(showsText(loading));
    EXPECT_FALSE(showsText(nobody));
    click("close");

    mendServer();
    click("Button_friend");
    EXPECT_FALSE(showsText(loading));
    EXPECT_TRUE(showsText(nobody));
    click("close");

    answer(*this, "Friend.getfriendlist", "[]"); // JSON, but no page of the list
    click("Button_friend");
    EXPECT_FALSE(showsText(loading));
    EXPECT_FALSE(showsText(nobody));
    click("close");
    mendServer();

    befriend(*this, 1);
    click("Button_friend");
    EXPECT_FALSE(showsText(nobody));
}

TEST_F(Friends, AFailedDeletionIsToldAndTheRowStaysAway) {
    befriend(*this, 2);
    startDeleting();
    // The server answers but reports failure with flag 0. The row goes all the same, and the
    // player is told.
    spoil("Friend.delfriend", Fault::answer(R"({"flag":0,"success":"no"})"));
    deleteFirst();
    EXPECT_TRUE(showsText("This friend could not be removed."));

    spoil("Friend.delfriend", Fault::stall());
    deleteFirst();
    // A second after the tap the stalled request has not timed out, so the network message is
    // still to come.
    EXPECT_FALSE(showsText(tr("common.common_network_err_tips")));
    waitForText(tr("common.common_network_err_tips"), 5);
    // Both deletions failed, yet neither of the two rows came back.
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(Friends, AFriendSentTwiceShowsOnceAndMessagesHaveTheirTab) {
    // The second entry for user 7 has no status or blind. It must neither add a row nor wipe the
    // details of the first, so "Blind 200" stays.
    answer(*this, "Friend.getfriendlist",
           R"({"money":25000,"list":[{"user_id":"7","online_status":"5","small_blind":"200"},{"user_id":"7"}]})");
    click("Button_friend");
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(showsText("Blind 200"));
    EXPECT_TRUE(showsText("Earn 25K chips for each friend who joins."));
    EXPECT_TRUE(find("mark1"));
    click("tab1");
    // Opening the messages tab clears its mark.
    EXPECT_FALSE(find("mark1"));
    EXPECT_EQ(get<ListView>("messages").itemCount(), 2);
}

TEST_F(Friends, TheOwnInfoAtTheTableOpensThemWithItsCallbacks) {
    auto* info = create<MyselfInfoDlg>();
    Node* opened = nullptr;
    info->traceCallback = [](const std::string&, std::int32_t) {};
    info->setFriendDlgCallback([&](Node* dialog) { opened = dialog; });
    info->showOnScene(600);
    run(0.3f);
    click("Button_2");
    const FriendDlg* dialog = topmost<FriendDlg>();
    // Stops the test before the null dialog would be used below.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(opened, dialog);
    // The trace callback was given to the info dialog, which has to hand it on to the friends
    // dialog it opens.
    EXPECT_TRUE(dialog->traceCallback);
}

} // namespace
