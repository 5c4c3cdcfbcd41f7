/*
 * Checks the ranking dialog and the player card it opens, with prepared rankings and faults from
 * the test server. The first player of a ranking is shown apart as the champion, so row 0 of the
 * list is second place. Several tests change tabs, rows or replies while a request is still open,
 * because an answer may belong to something no longer shown.
 */
#include "app/Tr.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/rank/FameDlg.h"
#include "hall/rank/FameFriendInfoDlg.h"
#include "hall/rank/FameListViewItem.h"
#include "support/Social.h"

using namespace engine;
using namespace social;
using server::Fault;

namespace {

struct Ranks : testing::Test, Harness {
    Ranks() { logIn(); }

    // The cast to a reference throws if the row has another type, so a wrong row ends the test
    // instead of yielding null.
    FameListViewItem& rankRow(int index) { return dynamic_cast<FameListViewItem&>(row(*this, "ranks", index)); }
    void openCard(int index) {
        tap(&rankRow(index));
        run(0.3f);
    }
};

TEST_F(Ranks, TheRichestPlayerLeadsAndCannotBefriendThemselves) {
    // Five billion doesn't fit into 32 bits, so this also shows that the amount survives the whole
    // way to the label "5B".
    setChips(5'000'000'000);
    click("Button_rank");
    EXPECT_TRUE(showsText("My rank: 20+"));
    click("tab1");
    EXPECT_TRUE(showsText("My rank: 1"));
    EXPECT_EQ(get<Label>("champion/fame/text").text(), "5B");
    EXPECT_EQ(rankRow(0).find<Sprite>("rank")->pictureName(), "fame_silver.png");

    click("champion/head");
    EXPECT_FALSE(get<Button>("addFriend").isEnabled());
}

TEST_F(Ranks, ACardMakesAFriendAfterAFailureAndLeadsToTheGifts) {
    click("Button_rank");
    // A copy, so the name and id stay at hand whatever happens to the row.
    const WorldRankFamous other = rankRow(0).entry();
    openCard(0);
    // Refuses one request; the second press on the same card must succeed.
    spoil("Friend.addfriend", Fault::refuse(), 1);
    click("addFriend");
    EXPECT_TRUE(showsText(other.name + " could not be added as a friend."));
    click("addFriend");
    EXPECT_THAT(onPlayer([](auto&, auto& player) { return player.friends; }), testing::ElementsAre(other.userId));

    click("close");
    openCard(0);
    EXPECT_FALSE(get<Button>("addFriend").isEnabled());
    click("sendGift");
    EXPECT_TRUE(topmost<GiftStoreDlg>());
}

TEST_F(Ranks, ACardsAnswerLeavesARowThatShowsSomebodyElse) {
    click("Button_rank");
    openCard(0);
    tap("addFriend");
    WorldRankFamous next;
    next.userId = 1;
    // The row is given another player while the request for the first one is open. The reply must
    // not mark this new entry as a friend.
    rankRow(0).setItemDate(next);
    run(0.3f);
    EXPECT_EQ(callCount("Friend.addfriend"), 1u);
    EXPECT_FALSE(rankRow(0).entry().isFriend);
}

TEST_F(Ranks, ListsOfAnyLengthReplaceEachOther) {
    answerRanking(*this, 200);
    click("Button_rank");
    // Of 200 players one is the champion, which leaves 199 rows. With a single player the list is
    // empty, yet no tip may appear.
    EXPECT_EQ(get<ListView>("ranks").itemCount(), 199);
    const Node& longNamed = rankRow(2);
    // The right edge of the long name must lie left of where the state begins.
    EXPECT_LT(longNamed.find("name")->boundingBox().maxX(), longNamed.find("state")->boundingBox().x);
    EXPECT_EQ(rankRow(2).find<Label>("state")->text(), "Playing");
    EXPECT_EQ(rankRow(3).find<Label>("state")->text(), "Offline");

    answerRanking(*this, 1);
    click("tab0");
    EXPECT_EQ(get<ListView>("ranks").itemCount(), 0);
    EXPECT_FALSE(find("tip"));

    answerRanking(*this, 0);
    click("tab0");
    EXPECT_FALSE(find("champion"));
    EXPECT_EQ(get<Label>("tip").text(), tr("friends.load_friends_data_tips"));
}

TEST_F(Ranks, AHiddenTabsLateReplyKeepsTheShownRank) {
    setChips(5'000'000'000);
    click("Button_rank");
    // Holds back the reply for tab1 alone, so tab0's answer arrives before it.
    spoil("Famerank.getrank", Fault::stall(), 1);
    click("tab1");
    click("tab0");
    onServer([](server::World& world) {
        world.faults.clear();
        world.faults.set("Famerank.getrank", Fault::refuse());
    });
    run(0.3f);
    // The three calls are the opening, tab1 and tab0. What comes late belongs to a hidden tab and
    // must not touch the rank on show.
    EXPECT_EQ(callCount("Famerank.getrank"), 3u);
    EXPECT_TRUE(showsText("My rank: 20+"));
}

TEST_F(Ranks, ACardLiesOverADialogThatWasOpenedHigh) {
    create<FameDlg>()->showOnScene();
    run(0.6f);
    click("champion/head");
    EXPECT_EQ(topmost<DlgBase>(), topmost<FameFriendInfoDlg>());
}

} // namespace
