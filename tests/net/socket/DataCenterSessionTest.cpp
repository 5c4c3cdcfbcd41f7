#include "app/Screens.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "net/socket/SocketFixture.h"
#include "support/WireNotation.h"

namespace {

struct RecordedScreens : Screens {
    void showTip(const std::string& text) override { tips.push_back(text); }
    void showLoginAfterLoginElsewhere() override { ++logins; }

    std::vector<std::string> tips;
    int logins = 0;
};

class DataCenterSession : public SocketFixture {
protected:
    DataCenterSession() {
        useSteppedTime();
        setScreens(std::make_unique<RecordedScreens>());
        playerProfile().set_user_token("tok");
        playerHub().init();
        startListening();
        proxy.open("127.0.0.1", port);
    }

    void expectLogin() {
        acceptLine();
        greet();
        EXPECT_EQ(readFrame().body, hexBytes("000007ea 0003 746f6b"));
    }

    void refuseAndExpectRetryAfter(double seconds) {
        acceptLine();
        greet(1);
        runUntil([] { return !socketsAwaitServer(); });
        settle();
        frame(seconds - 0.1);
        EXPECT_EQ(proxy.client().state(), SocketClient::State::Disconnected);
        frame(0.2);
        EXPECT_EQ(proxy.client().state(), SocketClient::State::Connecting);
    }

    static RecordedScreens& shown() { return static_cast<RecordedScreens&>(screens()); }

    QB_APP_DCenter_Proxy& proxy = QB_APP_DCenter_Proxy::instance();
};

// On purpose: doubled for ever and never brought back, the wait outgrows its count, and a player who once lost the
// line for a while would then wait many minutes for the data center after every later cut.
TEST_F(DataCenterSession, RetriesMoreSlowlyUpToAMinuteAndTellsThePlayerOnlyAwayFromTheTable) {
    refuseAndExpectRetryAfter(2);
    playerRoom().set_user_status(USER_STATUS::Table);
    refuseAndExpectRetryAfter(4);
    EXPECT_TRUE(shown().tips.empty());

    // A line that opened brings the wait back to its start.
    expectLogin();
    playerRoom().set_user_status(USER_STATUS::Hall);
    hangUp();
    for (const double seconds : {2, 4, 8, 16, 32, 60, 60})
        refuseAndExpectRetryAfter(seconds);
    EXPECT_THAT(shown().tips, testing::Each(tr("common.common_network_reconnect_tips")));
    EXPECT_EQ(shown().tips.size(), 7u);
}

TEST_F(DataCenterSession, ForgedSessionEventsNeitherLogInAgainNorSlowTheRetries) {
    expectLogin();
    std::string forged;
    for (int i = 0; i < 40; ++i)
        forged += QB_Message(QB_CMD_SESSION_FAIL).toFrame(FrameType::RequestAnswer, 100 + i)->bytes();
    QB_PlayerCoinsChange_Request coins;
    coins.coins = 77;
    write(forged + QB_Message(QB_CMD_SESSION_REOPEN).toFrame(FrameType::RequestAnswer, 200)->bytes() +
          coins.toFrame(FrameType::Request, 1)->bytes());
    runUntil([] { return playerProfile().get_user_coins() == 77; });
    EXPECT_EQ(readFrame().type, FrameType::RequestAnswer); // the coins' acknowledgement, and no login
    settle();
    EXPECT_LT(peek(), 0);

    // Framed as the client's own event it drops the line; the forged failures have not lengthened the wait.
    write(QB_Message(QB_CMD_SESSION_REOPEN).toFrame(FrameType::SessionEvent, -1)->bytes());
    refuseAndExpectRetryAfter(2);
    expectLogin();
    settle();
    EXPECT_LT(peek(), 0);
}

TEST_F(DataCenterSession, ForwardsNotificationsUntilALoginElsewhereEndsBothSessions) {
    expectLogin();
    playerRoom().set_user_status(USER_STATUS::Table);
    QB_APP_Game_Proxy::instance().client().close();
    QB_PlayerCoinsChange_Request coins;
    coins.coins = 77;
    write(coins, FrameType::Request, 1);
    write(QB_Request(QB_CMD_PLAYER_LOGIN_ELSEWHERE), FrameType::Notify, 2);
    runUntil([&] { return proxy.client().state() == SocketClient::State::ShutDown; });
    EXPECT_EQ(QB_APP_Game_Proxy::instance().client().state(), SocketClient::State::ShutDown);
    EXPECT_EQ(playerProfile().get_user_coins(), 77);
    frame(0.11);
    EXPECT_EQ(shown().logins, 1);
}

} // namespace
