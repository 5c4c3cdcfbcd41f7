/*
 * Drives a client against a server world and checks the order of the first commands that open a
 * session, and that an overlong name still gets its player a seat. The order test reads the
 * server's own record of calls, so it clears that record before an opening and waits for the
 * service to be up to date before reading. The name tests change the player on the server, then
 * restart the client and log in.
 */
#include "data/player/PlayerProfile.h"
#include "game/TableFixture.h"
#include "game/table/GameScene.h"

#include <ranges>

namespace {

using testing::ElementsAre;

constexpr std::int32_t kFirstGameCommand = 1000;
constexpr std::int32_t kLastGameCommand = 1063;

/// Only digits name a socket command; an API call has a dot.
bool isCommand(const std::string& call) {
    // all_of is true for an empty range, so without the first check an empty call would pass and
    // std::stoi would throw on it.
    return !call.empty() && std::ranges::all_of(call, [](char c) { return c >= '0' && c <= '9'; });
}

struct SessionOpening : TableFixture {
    void forgetRequests() const {
        game.onServer([](server::World& world) { world.faults.forgetCalls(); });
    }

    /// The first of the game server's commands as they reached it, heartbeats and the data center's left out.
    std::vector<std::int32_t> firstGameRequests(std::size_t count) const {
        const auto calls = game.onServer([](server::World& world) { return world.faults.order(); });
        std::vector<std::int32_t> commands;
        for (const std::string& call : calls | std::views::filter(isCommand)) {
            const std::int32_t command = std::stoi(call);
            // Both ends of the range count. Fewer than count commands may come back, and
            // ElementsAre then fails on the length.
            if (command >= kFirstGameCommand && command <= kLastGameCommand && commands.size() < count)
                commands.push_back(command);
        }
        return commands;
    }
};

TEST_F(SessionOpening, EachNewLineLogsInEntersReadiesStopsTheRobotAndAsksForTheRoomInThatOrder) {
    // The order matters: the second opening raises its event at the table where the first one has
    // seated the player.
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"sitting down", [&] { player.sitDown(GAME_MODE::Classic); }},
        {"connecting anew at the table", [] { engine::events().raise(kMatchRoomDataComplete); }},
    };
    for (const auto& [name, open] : openings) {
        forgetRequests();
        open();
        game.waitUntil([&] { return service().isUpToDate(); }, "the room");
        EXPECT_THAT(firstGameRequests(5),
                    ElementsAre(QB_CMD_USER_TOKEN_LOGIN_GAMESVR, QB_CMD_ENTER_AREA, QB_CMD_APPLY_GAME_READY,
                                QB_CMD_APPLY_TRUSTEE_OFF, QB_CMD_APPLY_FLUSHROOM))
            << name;
    }
}

/// Longer than the request to enter counts (one byte), and then also longer than the room's state can (two).
struct OverlongName : TableFixture, testing::WithParamInterface<std::size_t> {};

TEST_P(OverlongName, StillEntersTheRoomAndTakesASeat) {
    const std::string name(GetParam(), 'n');
    game.onPlayer([&](server::World&, server::Player& me) { me.name = name; });
    game.restartClient();
    game.logIn();
    ASSERT_EQ(playerProfile().get_user_name(), name);

    player.sitDown(GAME_MODE::Classic);
    game.waitUntil([&] { return service().isUpToDate(); }, "the room");
    EXPECT_GT(requests(QB_CMD_ENTER_AREA), 0u);
    const auto& seats = view().getSeats();
    // The seat is found by user id, since the name it holds is cut to kLongestShortText.
    const auto mine = std::ranges::find_if(seats, [](const auto& box) { return box->getUserInfo().userId == myId(); });
    ASSERT_NE(mine, seats.end());
    EXPECT_EQ((*mine)->getUserInfo().name, name.substr(0, kLongestShortText));
}

// 6,001 is past the 255 that one byte can count but within the 65,535 of two; 70,000 is past both.
INSTANTIATE_TEST_SUITE_P(Bytes, OverlongName, testing::Values(6'001, 70'000));

} // namespace
