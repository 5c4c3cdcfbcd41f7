/*
 * Checks which picture stands for each player, from the server's list of bots to the seats and the
 * report. Head numbers are read or set on the server, while the client is asked for the picture it
 * really shows. Numbers must be changed before the player sits down, because the table then fills
 * with bots.
 */
#include "app/ImageHelper.h"
#include "game/TableFixture.h"
#include "game/report/FinalReportView.h"

namespace {

using SeatHeads = TableFixture;

// Builds the frame's name from the prefix and the number, so 7 gives the prefix followed by
// "7.png".
std::string headFrame(int imageId) {
    return fmt::format("{}{}.png", ImageHelper::kHeadPrefix, imageId);
}

TEST_F(SeatHeads, EveryBotHasAPictureOfItsOwn) {
    const auto heads = game.onServer([](server::World& world) {
        std::vector<int> heads;
        for (const server::Player& player : world.players.all())
            if (player.isBot())
                heads.push_back(player.imageId);
        return heads;
    });
    ASSERT_FALSE(heads.empty());
    // A set drops duplicates, so two bots with one head would make it smaller than the list.
    EXPECT_EQ(std::set(heads.begin(), heads.end()).size(), heads.size());
    for (const int head : heads)
        EXPECT_TRUE(engine::frames().find(headFrame(head))) << head;
}

TEST_F(SeatHeads, BotsSitDownWithHeadsThatNobodyAtTheTableHas) {
    // Four heads among all the bots and one of them the player's: only one choice of three bots tells them all apart.
    const int mine = game.onPlayer([](server::World&, server::Player& me) { return me.imageId; });
    const std::vector heads{mine, mine + 1, mine + 2, mine + 3};
    game.onServer([&](server::World& world) {
        std::size_t index = 0;
        // Deals the four heads out in turn, so bots 0, 4 and 8 all get the player's own.
        for (server::Player& player : world.players.allToChange())
            if (player.isBot())
                player.imageId = heads[index++ % heads.size()];
    });
    startRound();

    std::set<std::string> shown;
    for (int position = 0; position < 4; ++position)
        shown.insert(game.get<engine::Sprite>(fmt::format("SeatView{}/HeadImg", position)).pictureName());
    // Any head shown twice would leave three names in the set, and the comparison would fail.
    EXPECT_EQ(shown, (std::set{headFrame(heads[0]), headFrame(heads[1]), headFrame(heads[2]), headFrame(heads[3])}));
}

// The desktop's social network gives an address that leads to no picture, as a network that is down would.
TEST(SeatHead, AnOwnPhotoThatNeverComesLeavesTheDefaultOfTheSexAtTheSeatAndInTheReport) {
    // Starts its own client, since the fixture would already have logged in as a guest.
    Harness game;
    game.tap("Button_facebook");
    game.waitForLobby();
    const std::string standIn = "user_head_img_default_male.png";
    ASSERT_EQ(game.get<engine::Sprite>("Sprite_head").pictureName(), standIn);

    TablePlayer player(game);
    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.sitDown(GAME_MODE::Classic);
    EXPECT_EQ(game.get<engine::Sprite>("SeatView0/HeadImg").pictureName(), standIn);
    player.playRound();
    EXPECT_EQ(game.get<engine::Sprite>(fmt::format("{}/HeadImg_blue", FinalReportView::kName)).pictureName(), standIn);
}

} // namespace
