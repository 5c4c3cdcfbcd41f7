#include "app/ImageHelper.h"
#include "game/TableFixture.h"

namespace {

using SeatHeads = TableFixture;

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
        for (server::Player& player : world.players.allToChange())
            if (player.isBot())
                player.imageId = heads[index++ % heads.size()];
    });
    startRound();

    std::set<std::string> shown;
    for (int position = 0; position < 4; ++position)
        shown.insert(game.get<engine::Sprite>(fmt::format("SeatView{}/HeadImg", position)).pictureName());
    EXPECT_EQ(shown, (std::set{headFrame(heads[0]), headFrame(heads[1]), headFrame(heads[2]), headFrame(heads[3])}));
}

} // namespace
