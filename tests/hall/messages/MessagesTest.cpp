/*
 * Tests the message dialog against the test server: claiming awards, marks and badges, row
 * pictures, deletion and reloading. Messages are put into the player's record on the server, and
 * the dialog then loads them as its list. Raising kMessageRefreshEvent makes an open dialog load
 * again, which shows whether a change on screen was also kept by the server. Faults set with spoil
 * stand until mendServer, unless a count limits them.
 */
#include "server/api/Messages.h"

#include "data/CurrentPlayerInfoMgr.h"
#include "engine/text/Label.h"
#include "hall/messages/MessageDlg.h"
#include "hall/messages/MessageEvents.h"
#include "support/Social.h"
#include "ui/rewards/CoinsFalling.h"

using namespace engine;
using namespace social;
using server::Fault;
using server::Message;

namespace {

struct Messages : testing::Test, Harness {
    Messages() { logIn(); }

    // Puts the message straight into the player's record, then runs briefly so that the client can
    // hear of it.
    void send(const Message& message) {
        onPlayer([&](server::World& world, server::Player& player) { sendMessage(world, player, message); });
        run(0.2f);
    }
    int rowCount() { return get<ListView>("messages").itemCount(); }
    Node* partOf(int index, const char* name) { return row(*this, "messages", index).find(name); }
};

TEST_F(Messages, ALargeAwardIsClaimedOnceAfterAFailure) {
    const std::int64_t before = serverChips();
    EXPECT_TRUE(find("Button_msg/sp_tip")) << "for the welcome chips";
    // Clears the tip of the welcome chips, so that the next one can only come from the message
    // sent below.
    playerHub().on_user_msg_has_read();
    // Five billion does not fit into 32 bits, whose unsigned limit is 4,294,967,295, so a narrowed
    // amount would show in the text or the balance.
    send({.type = Message::kInteraction, .text = "Jackpot", .award = 5'000'000'000});
    EXPECT_TRUE(find("Button_msg/sp_tip"));
    click("Button_msg");
    EXPECT_FALSE(find("Button_msg/sp_tip"));
    click("tab1");

    // The fault holds for one call: the first tap fails and leaves the button in place, and the
    // second collects.
    spoil("Message.getmessageaward", Fault::httpError(), 1);
    tap(partOf(0, "action"));
    waitForText("The chips could not be collected. Please try again.");
    tap(partOf(0, "action"));
    waitForText("You have collected 5000000000 chips.");
    EXPECT_TRUE(topmost<CoinsFalling>());
    EXPECT_EQ(serverChips(), before + 5'000'000'000);

    // The row is rebuilt from the server's answer, so the missing button shows that the claim is
    // remembered there.
    events().raise(kMessageRefreshEvent);
    run(0.2f);
    EXPECT_FALSE(partOf(0, "action")->isVisible());
    EXPECT_TRUE(partOf(0, "time")->isVisible());
}

TEST_F(Messages, TheNewBadgeEndsBeforeTheTextBegins) {
    const std::string text = "A message long enough to take two lines of its row, and more than that.";
    send({.type = Message::kInteraction, .text = text});
    click("Button_msg");
    click("tab1");
    const Label* label = topmost<Label>([&](Label& shown) { return shown.text() == text; });
    ASSERT_TRUE(label);
    EXPECT_LE(partOf(0, "new")->worldBox().maxX(), label->worldBox().x);
}

TEST_F(Messages, MarksAndBadgesGoAsTabsAreVisitedAndASenderBecomesAFriend) {
    click("Button_msg");
    EXPECT_TRUE(find("mark2"));
    EXPECT_TRUE(find("messages/new"));
    // Visiting a tab takes away its own mark only, and the mark of tab 1 stays.
    click("tab2");
    EXPECT_FALSE(find("mark2"));
    EXPECT_TRUE(find("mark1"));

    tap(partOf(0, "action"));
    run(0.2f);
    EXPECT_EQ(onPlayer([](auto& world, auto& player) { return world.players.find(player.friends.at(0))->name; }),
              "Maya");
    EXPECT_TRUE(partOf(0, "time")->isVisible());
    click("tab0");
    EXPECT_FALSE(find("messages/new"));
}

// The dialog chooses its first tab as it opens, by a slide of the tab bar that the list may come before or after.
TEST_F(Messages, ANewSystemMessageMarksTheOpenTabUntilItIsChosenAgain) {
    for (const bool listComesLast : {false, true}) {
        SCOPED_TRACE(listComesLast ? "the list comes last" : "the list comes first");
        send({.text = "Tables close tonight for an hour."});
        if (listComesLast)
            spoil("Message.getmessage", Fault::stall());
        click("Button_msg");
        if (listComesLast) {
            EXPECT_FALSE(find("mark0"));
            mendServer();
            run(0.2f);
        }
        EXPECT_TRUE(find("mark0"));
        click("tab1");
        EXPECT_TRUE(find("mark0"));
        click("tab0");
        EXPECT_FALSE(find("mark0"));
        // Closed so that the second pass opens a new dialog and goes through the choice of the
        // first tab again.
        click("close");
    }
}

TEST_F(Messages, ARowShowsTheSendersPictureOrTheIconOfItsKind) {
    const std::string wide = picture().encodePng();
    const std::string url = onServer([&](server::World& world) {
        world.api.addPicture("sender.png", wide);
        return world.pictureUrl("sender.png");
    });
    // Three rows of one type: a picture that loads, an address with nothing behind it and no
    // address. The second falls back to the friend icon, the third to the icon of its kind.
    const std::string list = fmt::format(R"([{{"msg_id": "1", "msg_type": "2", "img_url": "{0}"}},
        {{"msg_id": "2", "msg_type": "2", "img_url": "{0}-gone"}}, {{"msg_id": "3", "msg_type": "2"}}])",
                                         url);
    answer(*this, "Message.getmessage", list);
    click("Button_msg");
    click("tab1");
    run(0.5f);
    const auto& sent = dynamic_cast<Sprite&>(*partOf(0, "icon"));
    EXPECT_NE(sent.pictureName(), "message_interactive_icon.png");
    // The picture is scaled to the icon's width, whatever its own size.
    EXPECT_NEAR(sent.boundingBox().width, 66, 0.5f);
    EXPECT_EQ(dynamic_cast<Sprite&>(*partOf(1, "icon")).pictureName(), "message_friend_icon.png");
    EXPECT_EQ(dynamic_cast<Sprite&>(*partOf(2, "icon")).pictureName(), "message_interactive_icon.png");
}

TEST_F(Messages, RowsAreDeletedOnlyInDeleteModeAndOneAtATime) {
    click("Button_msg");
    // Outside delete mode this tap must do nothing, which the call count confirms.
    tap(partOf(1, "delete"));
    click("trash");
    EXPECT_EQ(callCount("Message.delmessage"), 0u);

    tap(partOf(1, "delete"));
    // Comes while the first deletion is still under way and is ignored, so two of the three rows
    // remain.
    tap(partOf(0, "delete"));
    run(1);
    EXPECT_EQ(rowCount(), 2);
    // The row that moved up into the gap has the background that belongs to its new place.
    EXPECT_EQ(row(*this, "messages", 1).find<Sprite>("BACK")->pictureName(), "dlgbg-d-002.png");
    events().raise(kMessageRefreshEvent);
    run(0.2f);
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(Messages, OverlappingLoadsShowEachMessageOnceAndAnOlderDialogLeavesTheListener) {
    auto* older = create<MessageDlg>();
    older->showOnScene();
    create<MessageDlg>()->showOnScene();
    older->removeFromParent();
    step();
    events().raise(kMessageRefreshEvent);
    events().raise(kMessageRefreshEvent);
    run(0.6f);
    // Two loads come from the opening dialogs and two from the refreshes. Had the older dialog
    // taken the newer one's listener along, the refreshes would have loaded nothing.
    EXPECT_EQ(callCount("Message.getmessage"), 4u);
    EXPECT_EQ(rowCount(), 3);

    // An unreadable answer must end like an empty list, with the loading sign gone.
    spoil("Message.getmessage", Fault::rubbish());
    events().raise(kMessageRefreshEvent);
    waitForText("No messages");
    EXPECT_FALSE(find("loading"));
}

} // namespace
