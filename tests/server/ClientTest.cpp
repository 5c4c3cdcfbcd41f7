/*
 * Runs the client's network code against a local server in one process, from login through the
 * room list and matching to a finished round, once for each game mode. Everything moves through
 * one loop, which steps the client's sockets and scheduler and then the server until an awaited
 * condition holds. The order is fixed: login supplies the user id, token and configuration, the
 * data center then supplies the room and its address, and only with these can the game session be
 * opened.
 */
#include "app/ConfigFolder.h"
#include "app/ConfigHelpMgr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/Clock.h"
#include "net/http/HttpRequestHelper.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "net/socket/SocketStepping.h"
#include "server/Peers.h"

namespace {

using engine::Json;

/// The client's own HTTP layer, data-center session and proxies, without any screen.
class ClientLayers : public testing::TestWithParam<GAME_MODE> {
protected:
    // The server member is built before this body runs, so it can write the configuration. Client
    // and server start from the same test date. The folder object lives only until the constructor
    // ends.
    ClientLayers() {
        engine::clock().useSteppedTime(server::kTestDate);
        const engine::TemporaryFolder config;
        server.writeClientConfig(config.path());
        useConfigFolder(config.path());
    }

    /// Time passes only on the server, and only while the client has nothing to do.
    void runUntil(const std::function<bool()>& done) {
        // The limit is in real time, since the stepped time may stand still while the client is
        // waiting.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                throw std::runtime_error("the awaited condition never held");
            stepSockets();
            engine::scheduler().runPosted();
            engine::scheduler().update(0);
            // The whole chain of || is the condition: any pending work advances the server by 0
            // seconds, and only an idle client lets half a second go by. Otherwise a slow machine
            // could let the server's time limits run out.
            server.advance(socketsAwaitServer() || socketsHaveWork() || engine::http().isBusy() ? 0 : 0.5);
        }
    }

    HttpResponseData fetch(engine::HttpRequest request) {
        std::optional<HttpResponseData> reply;
        sendApiRequest(std::move(request), [&](const HttpResponseData& data) { reply = data; });
        // The callback writes to a local variable, so the loop must not end before the reply is
        // there.
        runUntil([&] { return reply.has_value(); });
        return *reply;
    }

    // The user record and token come first because later requests are built from them, and the
    // configuration comes before the data center because it holds its host name. The ASSERT ends
    // just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void logIn() {
        const ApiParam form{{"user_account", "device"}, {"user_name", "Ann"}};
        const Json login = fetch(HttpRequestHelper::makeHttpRequestApiS("", "Core", "indexs", form)).result();
        CurrentPlayerInfoMgr::getInstance().init();
        CurrentPlayerInfoMgr::getInstance().notify_event(decodeRecord<UserBaseInfo>(login["baseInfo"]));
        playerProfile().set_user_token(login["qb_token"].asString().value());

        auto& config = ConfigHelpMgr::getInstance();
        ASSERT_EQ(
            config.initFromServer(fetch(HttpRequestHelper::makeHttpRequestApi("", "Client", "getgameinfo")).success),
            0);
        QB_APP_DCenter_Proxy::instance().open(config.get_dcentersvr_hostname());
        // Opening the session only starts it. Requests wait until the server itself lists the
        // player as online.
        runUntil([&] {
            return server.with([&, id = myId()](server::World& world) { return world.dataCenter.isOnline(id); });
        });
    }

    template <class Answer>
    Answer askDataCenter(std::int32_t command) {
        // The same request type serves for listing and for matching. The command tells them apart.
        QB_GetRoomList_Request request(command);
        request.userId = myId();
        std::optional<Answer> answer;
        QB_APP_DCenter_Proxy::instance().send_rpc(
            request, [&](const SocketResponse& response) { EXPECT_TRUE(answer.emplace().fromFrame(response.frame)); });
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    // Adds the player and the table to a copy of the request. roomId must be set by then.
    template <class Request>
    Request forTable(Request request) const {
        request.userId = myId();
        request.roomId = roomId;
        return request;
    }

    // The token login goes first, as it tells the server who is speaking. Entering, getting ready
    // and asking for the table's state follow in that order.
    void enterTable() {
        QB_UserTokenLogin_Request login(QB_CMD_USER_TOKEN_LOGIN_GAMESVR);
        login.token = playerProfile().get_user_token();
        game().send_request_immediatly(login);
        game().send_request_immediatly(forTable(QB_EnterRoom_Request()));
        game().send_request_immediatly(forTable(QB_Game_Msg(QB_CMD_APPLY_GAME_READY)));
        game().send_request_immediatly(forTable(QB_ApplyFlushRoom_Request()));
    }

    /// Draws, and throws away what it drew.
    void playPlainly() {
        on(QB_CMD_SESSION_OPEN, [this] { enterTable(); });
        on(QB_CMD_PLAYER_TRUSTEE_ON, [] { ADD_FAILURE() << "a move came too late"; });
        // A turn without action flags asks nothing of this client, so it sends no move. The same
        // holds for a drawn card below.
        on(QB_CMD_ACTIVE_PLAYER, [this](const QB_ActivePlayer_Request& turn) {
            if (turn.actionFlags != 0)
                game().send_request(forTable(QB_Game_Msg(QB_CMD_APPLY_DIG_CARD)));
        });
        on(QB_CMD_PLAYER_DIG_CARD, [this](const QB_PlayerDigCard_Request& dig) {
            QB_ApplyDiscardCard_Request discard;
            discard.card = dig.card;
            if (dig.actionFlags != 0)
                game().send_request(forTable(discard));
        });
        // Adds 1 for a discard from seat 0 and nothing for the other seats.
        on(QB_CMD_PLAYER_DISCARD_CARD,
           [this](const QB_PlayerDiscardCard_Request& discard) { discards += discard.seat == 0; });
    }

    // The handlers capture the fixture, so their subscriptions are kept in it and go when it does.
    void on(std::int32_t command, auto handler) { handlers.keep(game().register_cmd_handler(command, handler)); }
    static QB_APP_Game_Proxy& game() { return QB_APP_Game_Proxy::instance(); }
    static std::int32_t myId() { return playerProfile().get_user_id(); }

    server::LocalServer server{{.seed = 3, .steppedTime = server::kTestDate}};
    engine::Subscriptions handlers;
    std::int32_t roomId = 0;
    int discards = 0;
};

TEST_P(ClientLayers, LogInListRoomsMatchAndPlayARound) {
    const bool classic = GetParam() == GAME_MODE::Classic;
    ASSERT_NO_FATAL_FAILURE(logIn());
    const auto list =
        askDataCenter<QB_GetRoomList_Response>(classic ? QB_CMD_GET_ROOM_LIST : QB_CMD_GET_SILENT_ROOM_LIST);
    EXPECT_EQ(list.groups.size(), 3u);
    for (const auto& group : list.groups)
        for (const auto& room : group.rooms)
            EXPECT_TRUE(ConfigHelpMgr::getInstance().get_room_prop_cost().contains(room.blind));

    const auto match = askDataCenter<QB_GetAutoMatchRoom_Response>(classic ? QB_CMD_GET_AUTO_MATCH_ROOM
                                                                           : QB_CMD_GET_AUTO_MATCH_SILENT_ROOM);
    // The room and the handlers must be in place before the session opens, since its opening sends
    // enterTable on its way.
    roomId = match.roomId;
    playPlainly();
    game().open(match.address);
    // The player starts with 10000 chips, so any other amount means that a round has been settled.
    runUntil([] { return playerProfile().get_user_total_chips() != 10000; });

    EXPECT_GT(discards, 0);
    // The client's amount is read before entering the server's world, then compared with the
    // server's own record.
    server.with([&, id = myId(), chips = playerProfile().get_user_total_chips()](server::World& world) {
        EXPECT_EQ(world.players.find(id)->chips, chips);
        EXPECT_EQ(world.tables.find(roomId)->mode(), GetParam());
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, ClientLayers, testing::Values(GAME_MODE::Classic, GAME_MODE::NewWays));

} // namespace
