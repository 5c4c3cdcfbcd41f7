/*
 * Logs a player in, then checks that the lobby shows the data center's broadcasts and says so when
 * the server is gone.
 */
#include "app/Tr.h"
#include "hall/lobby/HallView.h"
#include "server/World.h"
#include "support/Harness.h"

namespace {

class ScreenRouterTest : public testing::Test, public Harness {
protected:
    ScreenRouterTest() { logIn(); }

    void notifyMe(server::DataCenter::Notice notice, const std::string& content) {
        onPlayer([&](server::World& world, server::Player& me) { world.dataCenter.notify(me.id, notice, 0, content); });
    }
};

TEST_F(ScreenRouterTest, TheDataCentersBroadcastScrollsAcrossTheLobby) {
    notifyMe(server::DataCenter::Notice::Broadcast, R"({"msg": "Sam won 2M at the big table"})");
    waitForText("Sam won 2M at the big table");
    notifyMe(server::DataCenter::Notice::Broadcast, R"({"text": "no message"})");
    // Long enough for the first message to scroll away, and for the second, which has no "msg", to
    // appear if it were wrongly accepted.
    run(40);
    EXPECT_FALSE(showsText("no message"));
    EXPECT_FALSE(showsText("Sam won 2M at the big table"));
}

TEST_F(ScreenRouterTest, AnUnreachableDataCenterIsToldInTheLobby) {
    stopServer();
    waitForText(tr("common.common_network_reconnect_tips"), 20);
    EXPECT_TRUE(topmost<HallView>());
}

} // namespace
