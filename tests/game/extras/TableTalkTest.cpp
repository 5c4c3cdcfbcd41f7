/*
 * Covers what players say and send each other at a table: chat lines, faces, props, friend
 * requests and gifts. A line can start on the local screen and go out as a request, or come in
 * through push as if from another seat. The tests follow both ways to the bubbles, the chat record
 * and the seats. Limits on pace and price are checked by counting requests and comparing chips on
 * the server. Throttles and bubbles go by the clock, so how long each test runs it between steps
 * is part of what it checks.
 */
#include "app/PlayAudioHelper.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerBelongings.h"
#include "game/TableFixture.h"
#include "game/extras/ChatHelper.h"
#include "game/extras/ChatRecord.h"
#include "game/extras/ChatView.h"
#include "game/extras/RoomMenuView.h"
#include "game/service/Throttles.h"
#include "game/table/GameData.h"
#include "game/table/TableTimes.h"
#include "net/http/HttpServerMsgHandler.h"
#include "support/Listener.h"

using namespace engine;

namespace {

struct TableTalk : TableFixture {
    /// A panel pops up, or closes and the line that it sent pops up over its seat.
    static float panelOpens() { return tableTimes::kChatPanelPop + tableTimes::kShortestStep; }
    static float panelCloses() { return tableTimes::kChatPanelPop + tableTimes::kChatPop; }
    /// A line that fits its bubble waits as long as the shortest scroll, then as long as any line that has scrolled.
    static float shortLineStays() { return 2 * tableTimes::kChatReadSeconds; }

    TableTalk() { startRound(); }

    void open(const std::string& button) {
        game.tap(button);
        game.run(panelOpens());
    }

    // Delivers a line as a message to the table, without the local player's chat panel or its
    // throttle.
    void hear(int seat, const std::string& text) {
        QB_PlayerChat_Request chat;
        chat.seat = seat;
        chat.text = text;
        push(chat);
    }

    // Reads the text of each line in the chat record, oldest first. The record node must already
    // be in the scene.
    std::vector<std::string> record() {
        std::vector<std::string> lines;
        for (const Node* entry : runningScene()->find<ChatRecord>("ChatRecord")->content()->children())
            lines.push_back(entry->child<Label>("text")->text());
        return lines;
    }

    static GameData::Prices prices() { return GameData::getInstance().prices().value(); }

    std::int64_t chipsOnServer() {
        return game.onPlayer([](server::World&, server::Player& me) { return me.chips; });
    }
};

TEST_F(TableTalk, PhrasesAndTypedLinesReachTheTableTwoSecondsApart) {
    open("ChatBtn");
    game.tap("liaotian-1");
    game.run(tableTimes::kChatPop);
    EXPECT_FALSE(game.find("ChatPanel"));
    EXPECT_TRUE(game.showsText("Hello, everyone!"));
    open("ChatBtn");
    game.tap("liaotian-2");
    // The second phrase comes too soon after the first and is not sent, so the count stays at one.
    // It is missing from the record checked further down as well.
    EXPECT_EQ(requests(QB_CMD_APPLY_CHAT), 1u);

    game.run(MessageThrottle::kSecondsPerMessage);
    open("ChatBtn");
    game.tap("SendChat");
    game.tap("EDITBOX");
    game.type("nice one");
    game.press(Key::Enter);
    game.run(panelCloses());
    EXPECT_THAT(record(), testing::ElementsAre("Hello, everyone!", "nice one"));

    open("ChatBtn");
    game.tap("EDITBOX");
    game.type("never mind");
    // Back closes the panel only. If it also reached the table, the question about leaving the
    // room would show.
    game.pressBack();
    game.run(panelCloses());
    EXPECT_FALSE(game.find("ChatPanel"));
    EXPECT_FALSE(game.showsText(tr("room.tips_exit_room")));
}

TEST_F(TableTalk, PanelsTakeTurnsAndCloseOnATouchElsewhere) {
    open("ChatBtn");
    // Raising the event opens the faces while the chat panel is still up; the chat panel must give
    // way.
    events().raise(TableEvent::kOpenEmotion);
    game.run(panelOpens());
    EXPECT_FALSE(game.find("ChatPanel"));
    EXPECT_TRUE(game.find("EmotionPanel"));
    game.tapAt({700, 330});
    game.run(panelCloses());
    EXPECT_FALSE(game.find("EmotionPanel"));
}

TEST_F(TableTalk, RecordSkipsTheMutedAndDropsOldLinesWithoutAGap) {
    // Muting goes by user id, not by seat, so the seat is translated first.
    ChatHelper::getInstance().disablePlayerChatShow(service().getUseridBySeatid(2));
    hear(2, "muted");
    EXPECT_THAT(record(), testing::IsEmpty());

    for (int line = 1; line <= 36; ++line)
        hear(1, std::to_string(line));
    const std::string speaker = view().getSeats()[1]->getUserInfo().name;
    ASSERT_EQ(record().size(), 34u);
    EXPECT_EQ(record().front(), speaker + ": 3");
    // At 82 for each line, 34 lines make 2788. A greater height would mean that the dropped lines
    // left their space behind.
    EXPECT_EQ(runningScene()->find<ChatRecord>("ChatRecord")->content()->height(), 34 * 82);
}

TEST_F(TableTalk, ShortLineAfterAScrollingOneStaysInItsBubble) {
    Node* bubble = view().getSeats()[1]->getChatView().view();
    hear(1, std::string(120, 'w'));
    game.run(tableTimes::kChatPop + tableTimes::kChatScrollDelay); // the long line starts scrolling
    // Arrives while the long line is being rolled. An offset left over from that would push the
    // short text out of the bubble's visible part.
    hear(1, "hi");
    // The stay is split in two: at four fifths the text must still be readable, and after the last
    // fifth and the closing pop the bubble must be hidden.
    game.run(tableTimes::kChatPop + shortLineStays() * 4 / 5);
    const Label* text = game.topmost<Label>([&](Label& label) { return label.isBelow(bubble); });
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isClippedAt(text->worldBox().center()));
    game.run(tableTimes::kChatPop + shortLineStays() / 5);
    EXPECT_FALSE(bubble->isVisible());
}

/// Too long for its bubble, a line rolls up until its end shows, and stays there a while before the bubble closes.
TEST_F(TableTalk, LongLineShowsItsLastWordsBeforeItsBubbleCloses) {
    Node* bubble = view().getSeats()[2]->getChatView().view();
    hear(2, "I have been waiting for the seven of hearts since the deal and I will wait for it until the very end");
    const Label* text = game.topmost<Label>([&](Label& label) { return label.isBelow(bubble); });
    ASSERT_TRUE(text);
    // Looks at a point 4 above the lower edge of the text's box, in its last row. While that point
    // is clipped, the end has not rolled into view.
    const auto endInSight = [&] {
        const Rect box = text->worldBox();
        return !text->isClippedAt({box.center().x, box.y + 4});
    };
    EXPECT_FALSE(endInSight());
    constexpr float kLook = 0.05f;
    float shown = 0;
    // Samples every 0.05 seconds and gives up after 10, so a bubble that never closes fails the
    // check below instead of hanging the test.
    for (float waited = 0; bubble->isVisible() && waited < 10; waited += kLook) {
        game.run(kLook);
        // A bubble at any other scale is still popping up or closing, and that time does not count
        // as reading time.
        if (endInSight() && bubble->scale() == 1)
            shown += kLook;
    }
    EXPECT_FALSE(bubble->isVisible());
    // Half the reading time is enough, which leaves room for the coarse sampling.
    EXPECT_GE(shown, tableTimes::kChatReadSeconds / 2);
}

TEST_F(TableTalk, EveryFacePlaysAndOnlyThePremiumOnesCost) {
    const std::int64_t chips = chipsOnServer();
    open("ExpBtn");
    game.tap("face-3");
    EXPECT_EQ(requests(QB_CMD_APPLY_FACESHOW), 1u);
    EXPECT_TRUE(game.find("faceAni"));
    EXPECT_EQ(chipsOnServer(), chips);

    game.run(MessageThrottle::kSecondsPerMessage);
    open("ExpBtn");
    game.tap("table_bt_advanced");
    // Opening the premium faces already tells the price, before one is picked.
    EXPECT_TRUE(game.showsText(tr("room.tips_bearface_prop_not_enough", prices().face)));
    game.tap("ad_face-12");
    EXPECT_EQ(requests(QB_CMD_APPLY_TRANSMIT_MESSAGE), 1u);
    EXPECT_EQ(chipsOnServer(), chips - prices().face);

    // The clock does not move in this loop, so each face has to take over from one that is still
    // playing. For the common ones the name of the movement follows the id.
    for (int id = 1; id <= 20; ++id) {
        view().playCommonFaceAnimation(1, id);
        EXPECT_EQ(view().getSeats()[1]->view()->child<Armature>("faceAni")->movement(),
                  fmt::format("emotion-armature-{}", id));
        view().playAdvancedFaceAnimation(2, id);
    }
}

TEST_F(TableTalk, PropsArePaidForAndTheThirdMustWait) {
    const std::int64_t chips = chipsOnServer();
    // With no cards left, the throws are paid in chips.
    playerBelongings().set_user_interact_count(0);
    // Three throws in the same instant: two go out and are paid for, while the third is held back
    // with a tip and costs nothing.
    for (int i = 0; i < 3; ++i)
        service().applyInteractPropCallback("daoju-2", service().getUseridBySeatid(1));
    EXPECT_EQ(requests(QB_CMD_APPLY_USE_PROPS), 2u);
    EXPECT_EQ(chipsOnServer(), chips - 2 * prices().prop);
    EXPECT_TRUE(game.showsText(tr("room.tips_too_many_prop")));

    // Once the window has passed the throttle lets a throw through again, so what stops the next
    // one is the refused payment. The request count stays at 2, which shows that the throw goes
    // out only after it has been paid.
    game.run(PropThrottle::kWindowSeconds);
    game.spoil("Props.usepropbychips", server::Fault::refuse());
    service().applyInteractPropCallback("daoju-2", service().getUseridBySeatid(1));
    game.waitForText(tr("room.tips_chips_not_enough"));
    EXPECT_EQ(requests(QB_CMD_APPLY_USE_PROPS), 2u);

    // With a card in hand the throw goes out and the chips do not change.
    playerBelongings().set_user_interact_count(1);
    service().applyInteractPropCallback("daoju-2", service().getUseridBySeatid(1));
    EXPECT_EQ(requests(QB_CMD_APPLY_USE_PROPS), 3u);
    EXPECT_EQ(chipsOnServer(), chips - 2 * prices().prop);
}

TEST_F(TableTalk, NewFriendIsAnnounced) {
    const UserInfo other = view().getSeats()[1]->getUserInfo();
    service().addFriend(other.userId);
    game.waitForText(tr("message.addFriend_succuss_tips", other.name));
    EXPECT_TRUE(PlayerInfoMgr::instance().getPlayerInfo(other.userId)->isFriend);
    EXPECT_EQ(requests(QB_CMD_APPLY_TRANSMIT_MESSAGE), 1u);
}

TEST_F(TableTalk, GiftAddressCannotSpeakForAnotherPlayer) {
    const std::int32_t other = service().getUseridBySeatid(1);
    // The server accepts only JSON in the sender's own name.
    GiftData gift;
    // The address contains quotes and a second user_id. It has to be escaped on its way into the
    // JSON: pasted in as it stands, it would end its own string and name the other player.
    gift.pictureUrl = fmt::format(R"(x","user_id":"{})", other);
    // Empty until an answer comes, so a missing answer fails the comparison with 0 just as a
    // refusal does.
    std::optional<std::uint16_t> result;
    const auto answer = QB_APP_Game_Proxy::instance().register_cmd_handler(
        QB_CMD_APPLY_TRANSMIT_MESSAGE, [&](const QB_Response& response) { result = response.result; });
    events().raise(kMyselfBaseInfoChangeEvent, gift);
    game.run(2 * tableTimes::kSendSeconds); // there and back
    EXPECT_EQ(result, 0);

    QB_PlayerTransmitMessage_Request relayed;
    relayed.kind = TransmitKind::GiftChange;
    // The first body sets gift 7. The second has no gift_id and must leave 7 in place.
    for (const char* body :
         {R"({{"gift_id":"7","gift_url":"","user_id":"{}"}})", R"({{"gift_url":"","user_id":"{}"}})"}) {
        // The format is picked at run time, which fmt accepts only through fmt::runtime. The
        // doubled braces come out as the single ones of the JSON.
        relayed.content = fmt::format(fmt::runtime(body), other);
        push(relayed);
        EXPECT_EQ(PlayerInfoMgr::instance().getPlayerGiftInfo(other)->pictureId, 7);
    }
}

TEST_F(TableTalk, OtherPlayersGiftPicturesComeOnlyFromTheConfiguredHosts) {
    // Stands for a host that is not configured. It only listens, so a download attempt would show
    // up as a connection.
    const Listener elsewhere;
    const std::string png = game.picture().encodePng();
    const std::string own = game.onServer([&](server::World& world) {
        world.api.addPicture("gift.png", png);
        return world.pictureUrl("gift.png");
    });
    const auto userAt = [&](int position) { return view().getSeats()[position]->getUserInfo().userId; };
    const auto giftAt = [&](int position) {
        return view().getSeats()[position]->view()->child("GiftBtn")->child<Sprite>(1);
    };
    struct Case {
        std::string url;
        int presented, changed;
    };
    const std::string elsewhereUrl = "http://" + elsewhere.address + "/gift.png";
    // The configured host only seems to follow the "@": the download decodes the address first.
    const std::string disguisedUrl = "http://" + elsewhere.address + "%2F@" + own.substr(own.find("//") + 2);
    // Each address arrives in two ways, as a gift presented to seat 3 and as a change told by seat
    // 1. The four gift ids differ, so the second case cannot pass on pictures left by the first.
    for (const Case& c : {Case{elsewhereUrl, 10003, 10001}, Case{disguisedUrl, 10004, 10002}}) {
        QB_PlayerPresentGiftNewInter_Request present;
        present.senderUserId = userAt(2);
        present.giftId = c.presented;
        present.giftImageUrl = c.url;
        present.receiverUserIds = {userAt(3)};
        push(present);
        QB_PlayerTransmitMessage_Request relayed;
        relayed.kind = TransmitKind::GiftChange;
        relayed.content =
            fmt::format(R"({{"gift_id":"{}","gift_url":"{}","user_id":"{}"}})", c.changed, c.url, userAt(1));
        push(relayed);
        game.run(tableTimes::kGiftFlight + 0.4f);
        // The gift still shows, but with the picture named after its id instead of the one at the
        // address.
        EXPECT_EQ(giftAt(3)->pictureName(), fmt::format("gift_{}.png", c.presented)) << c.url;
        EXPECT_EQ(giftAt(1)->pictureName(), fmt::format("gift_{}.png", c.changed)) << c.url;
    }
    // A negative result means there was no connection to take up, so neither address was
    // contacted.
    EXPECT_LT(accept(elsewhere.descriptor, nullptr, nullptr), 0);

    QB_PlayerTransmitMessage_Request relayed;
    relayed.kind = TransmitKind::GiftChange;
    relayed.content = fmt::format(R"({{"gift_id":"10001","gift_url":"{}","user_id":"{}"}})", own, userAt(1));
    push(relayed);
    // A picture from the configured host is downloaded, which takes time, so the test waits until
    // the seat shows the texture stored under that address.
    game.waitUntil([&] { return giftAt(1)->frame().texture == textures().find(own); }, "the configured host's picture");
}

TEST_F(TableTalk, MenuSwitchesTheMusicAndStopsListeningWithItsTable) {
    chooseFromMenu("Btn1/switch");
    EXPECT_FALSE(PlayAudioHelper::getInstance().isBackgroundMusicOn());
    // Held weakly, so that the test does not keep the menu alive after its table.
    const WeakPtr menu(game.topmost<RoomMenuView>());
    ASSERT_TRUE(menu);

    director().popScene();
    game.run(Stage::kAnswer);
    EXPECT_FALSE(menu);
    // Raised after the menu is gone: a subscription it had left behind would now be called on a
    // destroyed object.
    events().raise(TableEvent::kGameStateChange, userStatesEnum::Idle);
}

} // namespace
